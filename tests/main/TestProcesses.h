#pragma once

#include <string>
#include <vector>

// Runs the cases that a test program's flags choose each in a process of its own, as ctest does, so that the program
// gives one verdict however it is run: whole, with a filter, shuffled, repeated or one case at a time. The game's
// process-wide objects start fresh for every case, as they do when the game starts.
//
// The cases run side by side, one to a core that the program may use. Each case's output is printed whole and in the
// order of the run, in the framework's own words, and the run ends with the framework's summary. A case whose process
// crashes, or fails after the case has passed (a leak found at exit, say), is one failure among the others. An XML
// report is put together from those of the cases. A run split into shards runs this process's shard.
class TestProcesses {
public:
    // The program's arguments as it was started, before the framework took its own out of them.
    explicit TestProcesses(std::vector<std::string> arguments);

    // Whether this process runs the chosen cases itself: it was started here for one of them, it only lists them or
    // explains its flags, or it has a single case to run once. `leftOver` is what the framework left of the arguments.
    bool runsHere(const std::vector<std::string>& leftOver) const;
    // Answers the program's exit status.
    int run() const;

private:
    struct Case;
    struct Outcome;

    // The full names of the chosen cases, in the order of their definition.
    static std::vector<std::string> chosenCases();
    // One round of all the cases.
    Outcome runRound(const std::vector<std::string>& names, bool isReporting) const;
    void start(Case& testCase) const;
    std::vector<std::string> argumentsFor(const Case& testCase) const;
    static void printSummary(const Outcome& outcome);
    static void writeXmlReport(const std::string& path, const Outcome& outcome);

    std::vector<std::string> arguments;
};
