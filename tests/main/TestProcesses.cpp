/*
 * Runs each chosen test case in a fresh process of this same program and puts the results together
 * as one run. run() goes through the rounds; in each, runRound() starts as many processes as there
 * are cores, waits for whichever ends, and tells the results in the order of the run. A process
 * writes to a memory file of its own, from which judge() makes a verdict together with the exit
 * status. With an XML report asked for, each process also writes its own, and their suites are
 * joined into one file.
 */
#include "main/TestProcesses.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <set>
#include <string_view>

#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// In the environment of the processes started here, each of which runs its one case itself.
constexpr const char* kAloneVariable = "ORVELLE_TEST_ALONE";

// The framework's flags that the run here carries out. The processes that it starts are given their own at the end of
// their arguments, where they outweigh those of a flag file and of the environment.
constexpr std::string_view kTakenFlags[] = {
    "filter", "shuffle", "random_seed", "repeat", "output", "color", "brief", "fail_fast", "also_run_disabled_tests"};
constexpr std::string_view kFlagPrefix = "--gtest_";
constexpr std::string_view kHelpArguments[] = {"-h", "-?", "/?", "--help"};

// A run split over several machines: this process runs the cases whose place among those chosen, counted from 0, is
// the shard's index modulo the count. The processes that it starts run theirs whole.
constexpr const char* kShardCountVariable = "GTEST_TOTAL_SHARDS";
constexpr const char* kShardIndexVariable = "GTEST_SHARD_INDEX";
constexpr const char* kShardStatusVariable = "GTEST_SHARD_STATUS_FILE";

// Covers both places where the mark can stand: at the start of a name, and after the prefix of an
// instantiated suite, as in "Some/DISABLED_Suite".
constexpr std::string_view kDisabledPatterns = "DISABLED_*:*/DISABLED_*";
constexpr int kMostRandomSeed = 99999; // as the framework draws its seeds

// What the framework prints around a case. A process that runs one case says it all again; a run of many says it once.
constexpr std::string_view kFraming[] = {"[==========]",   "[----------]", "[  PASSED  ]",
                                         "[  FAILED  ]",   "[  SKIPPED ]", "Note: Google Test filter",
                                         " 1 FAILED TEST", "  YOU HAVE"};

constexpr std::string_view kRunMark = "[ RUN      ] ";
constexpr std::string_view kPassedMark = "[       OK ] ";
constexpr std::string_view kFailedMark = "[  FAILED  ] ";
constexpr std::string_view kSkippedMark = "[  SKIPPED ] ";

using Clock = std::chrono::steady_clock;

// "--gtest_repeat=3", "--gtest_shuffle": "repeat", "shuffle". Anything else: nothing.
std::string_view flagName(std::string_view argument) {
    if (!argument.starts_with(kFlagPrefix)) return {};
    argument.remove_prefix(kFlagPrefix.size());
    // Without a '=' find() gives npos, and the whole rest is the name.
    return argument.substr(0, argument.find('='));
}

// What the framework, having taken its flags out of the arguments, reads as a call for help: one of the help
// arguments, or what looks like a flag of its own but is none.
bool asksForHelp(std::string_view argument) {
    if (std::ranges::find(kHelpArguments, argument) != std::end(kHelpArguments)) return true;
    // The longest lead comes first: "--gtest_x" also starts with "-", and taking off just that
    // would leave "-gtest_x", which would not be recognised.
    for (const std::string_view lead : {"--", "-", "/"}) {
        if (!argument.starts_with(lead)) continue;
        const std::string_view flag = argument.substr(lead.size());
        return !flag.starts_with("gtest_internal_") && (flag.starts_with("gtest_") || flag.starts_with("gtest-"));
    }
    return false;
}

// The framework's patterns: '*' stands for any run of characters, '?' for any one.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Only the last star has to be tried again, since whatever an earlier one could still
            // take, the later one can take too.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so the pattern fits only if nothing but stars was left of it.
    return p == pattern.size();
}

bool matchesAny(std::string_view name, std::string_view patterns) {
    // The bound includes the size, so an empty list still yields one empty pattern, which fits
    // only an empty name. For "A:B" the pieces start at 0 and 2, and the next start, 4, ends the
    // loop.
    for (std::size_t start = 0; start <= patterns.size();) {
        const std::size_t end = std::min(patterns.find(':', start), patterns.size());
        if (matchesPattern(name, patterns.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

// "POSITIVE:PATTERNS-NEGATIVE:PATTERNS", as the framework reads its filter: an empty filter chooses nothing, and an
// empty positive part before a '-' chooses everything.
bool matchesFilter(std::string_view name, std::string_view filter) {
    const std::size_t dash = filter.find('-');
    if (dash == std::string_view::npos) return matchesAny(name, filter);
    const std::string_view positive = filter.substr(0, dash);
    return (positive.empty() || matchesAny(name, positive)) && !matchesAny(name, filter.substr(dash + 1));
}

// This process's shard of the run, or none: the count, then the index.
std::optional<std::pair<int, int>> shard() {
    const char* count = std::getenv(kShardCountVariable);
    const char* index = std::getenv(kShardIndexVariable);
    if (!count || !index) return std::nullopt;
    // atoi() turns text that is no number into 0, and a count of 0 means no sharding.
    const int total = std::atoi(count);
    const int mine = std::atoi(index);
    // An index outside 0 to count - 1 is ignored along with the count, and the process runs all
    // the chosen cases.
    if (total <= 0 || mine < 0 || mine >= total) return std::nullopt;
    return std::pair(total, mine);
}

// The cores that this process may run on.
std::size_t coreCount() {
    cpu_set_t cores;
    // The affinity mask counts rather than the machine's cores, so a run confined to two cores
    // keeps two processes going. If it can't be read, the cases run one at a time.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return static_cast<std::size_t>(std::max(CPU_COUNT(&cores), 1));
}

int firstSeed() {
    const int flag = GTEST_FLAG_GET(random_seed);
    // Brings a given seed into 1 to 99999 and leaves those already there alone: 99999 stays,
    // 100000 becomes 1. A flag of 0 means that the clock chooses.
    if (flag != 0) return (flag - 1) % kMostRandomSeed + 1;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % kMostRandomSeed) + 1;
}

std::size_t suiteCount(const std::vector<std::string>& names) {
    std::set<std::string_view> suites;
    // The set holds views into the names, which outlive it, and keeps each suite once however its
    // cases are spread by a shuffle.
    for (const std::string& name : names) suites.insert(std::string_view(name).substr(0, name.find('.')));
    return suites.size();
}

std::string counted(std::size_t count, std::string_view what) {
    return std::to_string(count) + ' ' + std::string(what) + (count == 1 ? "" : "s");
}

std::string readWhole(int file) {
    std::string text;
    char buffer[1 << 14];
    // The child's streams share this file's offset, which its writes have moved to the end.
    // pread() reads from a position of its own, so the text comes whole from the start without a
    // seek.
    for (ssize_t read = 0; (read = pread(file, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(read));
    }
    return text;
}

std::string escapedForXml(std::string_view text) {
    std::string escaped;
    // Goes over the source, not the result, so the '&' of an entity just written is not escaped
    // again.
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The file that "--gtest_output=xml[:PATH]" names, or nothing when no XML report is asked for.
std::string xmlReportPath(const std::string& program) {
    const std::string output = GTEST_FLAG_GET(output);
    if (output != "xml" && !output.starts_with("xml:")) return {};
    // A bare "xml:" has nothing after its four characters and falls back to the default name. A
    // path that ends in '/' is a directory: "xml:out/" with the program bin/tests gives
    // out/tests.xml.
    const std::string path = output.size() > 4 ? output.substr(4) : "test_detail.xml";
    if (!path.ends_with('/')) return path;
    return path + std::filesystem::path(program).filename().string() + ".xml";
}

std::string endingOf(int status) {
    // waitpid() is called without options, so a child is reported when it has exited or was
    // killed, not when it was merely stopped.
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

// Each line of a text, with its line break.
template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a break makes find() return npos; the minimum then puts the next
        // start at the end of the text, so that line is visited too.
        const std::size_t next = std::min(text.find('\n', at), text.size() - 1) + 1;
        visit(text.substr(at, next - at), at);
        at = next;
    }
}

// How one case went, from what its process printed and how it ended.
struct Verdict {
    // Starts as failed, so a verdict that nobody fills in counts against the run.
    enum Kind { passed, skipped, failed } kind = failed;
    std::string printed;
    std::string reason = {}; // of a failure that the case itself did not report
};

// A case passes or is skipped only if its process says so and also ends with status 0. The text is
// read twice: first to find the case's own lines, then, for a failure, to choose what to show.
Verdict judge(const std::string& name, std::string_view text, int status) {
    // Where the case's own lines begin and end, and what its last line says.
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    Verdict::Kind said = Verdict::failed;
    forEachLine(text, [&](std::string_view line, std::size_t at) {
        if (begin == std::string_view::npos) {
            // Compares the whole line, so that a case A.b is not taken for A.bc.
            if (line.substr(0, line.find('\n')) == std::string(kRunMark) + name) begin = at;
        } else if (end == std::string_view::npos) {
            const bool hasPassed = line.starts_with(kPassedMark);
            const bool isSkipped = line.starts_with(kSkippedMark);
            if (!hasPassed && !isSkipped && !line.starts_with(kFailedMark)) return;
            said = hasPassed ? Verdict::passed : isSkipped ? Verdict::skipped : Verdict::failed;
            end = at + line.size();
        }
    });

    // A process can fail after its case has passed, for instance while static objects are
    // destroyed. That makes the case a failure.
    const bool isClean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (end != std::string_view::npos && isClean && said != Verdict::failed) {
        return {.kind = said, .printed = std::string(text.substr(begin, end - begin))};
    }

    // A failure shows all that its process printed, whenever it printed it, but for the framework's framing.
    Verdict verdict;
    // The process ended before it announced its case, so the heading is added to show whose output
    // follows.
    if (begin == std::string_view::npos) verdict.printed = std::string(kRunMark) + name + '\n';
    forEachLine(text, [&](std::string_view line, std::size_t at) {
        // Between its first and last line the case keeps everything it printed, even empty lines
        // and those that look like framing.
        const bool isOwn = begin != std::string_view::npos && at >= begin && at < end;
        const std::string_view bare = line.substr(0, line.find('\n'));
        const bool isFraming = bare.empty() || std::ranges::any_of(kFraming, [bare](std::string_view mark) {
                                   return bare.starts_with(mark);
                               });
        if (isOwn || !isFraming) verdict.printed += line;
    });
    if (!verdict.printed.ends_with('\n')) verdict.printed += '\n';
    // The reason is given when the case itself reported no failure: it never finished, or it
    // passed and its process failed later. A case that calls abort() gets "its process was killed
    // by signal 6".
    if (end == std::string_view::npos || said != Verdict::failed) {
        verdict.reason = "its process " + endingOf(status);
        verdict.printed += std::string(kFailedMark) + name + " (" + verdict.reason + ")\n";
    }
    return verdict;
}

// The suites of a case's own report. A case that wrote none, or whose process failed after the report had it pass,
// gets one that tells why it failed.
std::string xmlSuitesOf(const std::string& name, const std::string& report, const Verdict& verdict) {
    std::ifstream file(report);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::size_t root = text.find("<testsuites");
    // Looks for the '>' that closes the opening tag, so the attributes, which count for one
    // process only, are left behind.
    const std::size_t begin = root == std::string::npos ? root : text.find('>', root);
    const std::size_t end = text.rfind("</testsuites>");
    const bool isWhole = begin != std::string::npos && end != std::string::npos && begin < end;
    // Even a whole report is passed over when there is a reason, because it would still show the
    // case as passed.
    if (isWhole && verdict.reason.empty()) return text.substr(begin + 1, end - begin - 1);

    const std::size_t dot = name.find('.');
    const std::string suite = escapedForXml(name.substr(0, dot));
    const std::string test = escapedForXml(name.substr(dot + 1));
    const std::string failure = "\n      <failure message=\"" + escapedForXml(verdict.reason) + "\" type=\"\"/>\n    ";
    return "\n  <testsuite name=\"" + suite + "\" tests=\"1\" failures=\"" + (verdict.reason.empty() ? "0" : "1") +
           "\" disabled=\"0\" errors=\"0\" time=\"0\">\n    <testcase name=\"" + test + "\" classname=\"" + suite +
           "\">" + (verdict.reason.empty() ? "" : failure) + "</testcase>\n  </testsuite>\n";
}

} // namespace

// One case from the time it is chosen until its result is told. One that could not be started has
// a startError and counts as ended at once.
struct TestProcesses::Case {
    std::string name;
    std::string report; // of its own, when an XML report is asked for
    // Stays 0 without a process. waitpid() returns no such id for a child, so the search by pid
    // can't hit this case.
    pid_t pid = 0;
    int output = -1; // both of its process's streams
    std::string startError;
    int status = 0;
    bool hasEnded = false;
};

// What a round leaves behind. The suites are counted from the chosen names, before any case has
// started, and the names are kept in the order in which they were told.
struct TestProcesses::Outcome {
    std::size_t suites = 0;
    std::vector<std::string> passed;
    std::vector<std::string> skipped;
    std::vector<std::string> failed;
    std::string xmlSuites; // those of the cases' reports, one after another
    std::chrono::milliseconds time{};
};

TestProcesses::TestProcesses(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

// True when the framework itself should do the work in this process: it is one of the started
// processes, or it only lists tests or shows help, or there is at most one case to run once.
// Repeating even a single case needs new processes, since a second round here would meet the state
// left by the first.
bool TestProcesses::runsHere(const std::vector<std::string>& leftOver) const {
    if (std::getenv(kAloneVariable) || GTEST_FLAG_GET(list_tests)) return true;
    if (std::ranges::any_of(leftOver, asksForHelp)) return true;
    return GTEST_FLAG_GET(repeat) == 1 && chosenCases().size() <= 1;
}

int TestProcesses::run() const {
    // Opening the file is enough to create it. By that the framework's sharding protocol learns
    // that this program heeds the shard variables.
    if (const char* status = std::getenv(kShardStatusVariable)) std::ofstream{status};
    const std::string output = GTEST_FLAG_GET(output);
    const std::string reportPath = xmlReportPath(arguments.front());
    if (!output.empty() && reportPath.empty()) {
        std::cerr << "Only an XML report is put together from the cases' own; no report is written for \"" << output
                  << "\".\n";
    }

    const int repeat = GTEST_FLAG_GET(repeat);
    int seed = firstSeed();
    bool isGood = true;
    // A negative count repeats without end, unless fail_fast breaks off. A count of 0 runs nothing
    // and succeeds.
    for (int round = 1; repeat < 0 || round <= repeat; ++round) {
        if (repeat != 1) std::cout << "\nRepeating all tests (iteration " << round << ") . . .\n\n";
        // Chosen anew for each round, so a shuffle starts from the registered order and the
        // printed seed alone is enough to repeat it.
        std::vector<std::string> names = chosenCases();
        if (GTEST_FLAG_GET(shuffle)) {
            std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " .\n";
            std::ranges::shuffle(names, std::mt19937(static_cast<std::uint32_t>(seed)));
            // The next round gets the next seed, and 99999 is followed by 1.
            seed = seed % kMostRandomSeed + 1;
        }
        const Outcome outcome = runRound(names, !reportPath.empty());
        printSummary(outcome);
        // As the framework does, the report tells of the last round.
        if (!reportPath.empty()) writeXmlReport(reportPath, outcome);
        // One bad round spoils the result for good, even if later ones pass.
        isGood = isGood && outcome.failed.empty();
        if (!isGood && GTEST_FLAG_GET(fail_fast)) break;
    }
    return isGood ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::vector<std::string> TestProcesses::chosenCases() {
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    const auto part = shard();
    std::vector<std::string> names;
    int runnable = 0;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const bool isDisabled =
                matchesAny(suite.name(), kDisabledPatterns) || matchesAny(test.name(), kDisabledPatterns);
            std::string name = std::string(suite.name()) + '.' + test.name();
            if ((isDisabled && !GTEST_FLAG_GET(also_run_disabled_tests)) || !matchesFilter(name, filter)) continue;
            // The place counts every case that passed the filter, taken or not, so the shards
            // share them out without gaps or doubles. With five cases and two shards, index 1
            // takes places 1 and 3.
            if (!part || runnable % part->first == part->second) names.push_back(std::move(name));
            ++runnable;
        }
    }
    return names;
}

// Keeps three numbers in step: cases before told have been printed, those before started have been
// started, and running counts the ones that still have a process to wait for.
TestProcesses::Outcome TestProcesses::runRound(const std::vector<std::string>& names, bool isReporting) const {
    const auto began = Clock::now();
    Outcome outcome{.suites = suiteCount(names)};
    const std::string filter = GTEST_FLAG_GET(filter);
    if (filter != "*") std::cout << "Note: Google Test filter = " << filter << '\n';
    std::cout << "[==========] Running " << counted(names.size(), "test") << " from "
              << counted(outcome.suites, "test suite") << ", each in a process of its own.\n"
              << std::flush;

    std::vector<Case> cases;
    for (const std::string& name : names) cases.push_back({.name = name});
    std::string reports;
    if (isReporting) {
        reports = (std::filesystem::temp_directory_path() / "test-reports-XXXXXX").string();
        // mkdtemp() replaces the X's in place. If it fails, the empty path makes the round go on
        // without reports of the cases.
        if (!mkdtemp(reports.data())) reports.clear();
        for (std::size_t i = 0; !reports.empty() && i < cases.size(); ++i) {
            cases[i].report = reports + '/' + std::to_string(i) + ".xml";
        }
    }

    const std::size_t jobs = coreCount();
    std::size_t started = 0;
    std::size_t running = 0;
    bool isStopping = false;
    // Goes on while a started case is still to be told or another may be started. After a stop
    // only the first part holds, so the processes already running are still waited for.
    for (std::size_t told = 0; told < started || (!isStopping && started < cases.size());) {
        for (; !isStopping && started < cases.size() && running < jobs; ++started) {
            start(cases[started]);
            // A case that failed to start has ended already and takes up no core.
            if (!cases[started].hasEnded) ++running;
        }
        // If every start failed, there is no child to wait for, but the failures still have to be
        // told below.
        if (running > 0) {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, 0);
            // A signal only interrupted the wait, and no child was taken off the count.
            if (pid < 0 && errno == EINTR) continue;
            if (pid < 0) {
                std::perror("waitpid");
                std::exit(EXIT_FAILURE);
            }
            const auto ended = std::ranges::find(cases, pid, &Case::pid);
            // A child that is not one of the cases, such as one inherited across an exec, is not
            // counted.
            if (ended == cases.end()) continue;
            ended->status = status;
            ended->hasEnded = true;
            --running;
        }

        // Told in the order of the run, whichever ends first.
        for (; told < started && cases[told].hasEnded; ++told) {
            Case& testCase = cases[told];
            Verdict verdict;
            if (testCase.startError.empty()) {
                // Read only now that the process has ended, so the text is complete.
                verdict = judge(testCase.name, readWhole(testCase.output), testCase.status);
            } else {
                verdict.reason = testCase.startError;
                verdict.printed = std::string(kRunMark) + testCase.name + '\n' + std::string(kFailedMark) +
                                  testCase.name + " (" + verdict.reason + ")\n";
            }
            if (testCase.output >= 0) close(testCase.output);
            // With the brief flag passes and skips stay silent, but failures are printed all the
            // same.
            if (verdict.kind == Verdict::failed || !GTEST_FLAG_GET(brief)) std::cout << verdict.printed << std::flush;
            switch (verdict.kind) {
                case Verdict::passed: outcome.passed.push_back(testCase.name); break;
                case Verdict::skipped: outcome.skipped.push_back(testCase.name); break;
                case Verdict::failed:
                    outcome.failed.push_back(testCase.name);
                    // Keeps further cases from starting; those already under way are finished and
                    // told as usual.
                    isStopping = isStopping || GTEST_FLAG_GET(fail_fast);
                    break;
            }
            if (!reports.empty()) outcome.xmlSuites += xmlSuitesOf(testCase.name, testCase.report, verdict);
        }
    }
    // What a failure kept from starting is skipped, as the framework does.
    for (std::size_t i = started; i < cases.size(); ++i) outcome.skipped.push_back(cases[i].name);
    // The cases' reports have been read into the outcome by now, so their directory can go.
    if (!reports.empty()) std::filesystem::remove_all(reports);
    outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
    return outcome;
}

// Leaves the case either with a running process or with a startError and hasEnded set, so the
// caller need not handle a failure itself.
void TestProcesses::start(Case& testCase) const {
    // Only the started process has the file as its own streams: its brothers and sisters don't inherit it.
    testCase.output = memfd_create("test-case-output", MFD_CLOEXEC);
    if (testCase.output < 0) {
        testCase.startError = std::string("it could not be started: ") + std::strerror(errno);
        testCase.hasEnded = true;
        return;
    }

    std::vector<std::string> given = argumentsFor(testCase);
    std::vector<char*> argv;
    // argv points into the strings of given, which therefore must not change or go away before the
    // spawn.
    for (std::string& argument : given) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables{std::string(kAloneVariable) + "=1"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        // A child must not see the shard variables: with index 1 of 2, its one case would have
        // place 0 and not be run.
        const bool isShard = name == kShardCountVariable || name == kShardIndexVariable || name == kShardStatusVariable;
        // An inherited copy of the mark is left out as well, since it has already been put first.
        if (!isShard && name != kAloneVariable) variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams get the same open file and so the same offset, which keeps their lines in the
    // order of writing. The copies made by dup2 stay open across the exec, although the original
    // closes.
    posix_spawn_file_actions_adddup2(&actions, testCase.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, testCase.output, STDERR_FILENO);
    // The link leads to the running program itself, whatever its first argument or the working
    // directory says. posix_spawn() returns the error instead of setting errno.
    const int error = posix_spawn(&testCase.pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        testCase.startError = std::string("it could not be started: ") + std::strerror(error);
        // After a failed spawn the value of pid is unspecified, so it is put back to the one that
        // means no process.
        testCase.pid = 0;
        testCase.hasEnded = true;
    }
}

// Passes on what the user gave, less the flags carried out here, and then adds the child's own.
std::vector<std::string> TestProcesses::argumentsFor(const Case& testCase) const {
    std::vector<std::string> given{arguments.front()};
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        // flagName() is empty for an argument that is no framework flag, and no taken flag is
        // empty, so such arguments are kept.
        if (std::ranges::find(kTakenFlags, flagName(*argument)) == std::end(kTakenFlags)) given.push_back(*argument);
    }
    given.push_back("--gtest_filter=" + testCase.name);
    // The case may be a disabled one that the user asked for, and the filter alone would not make
    // the child run it.
    given.emplace_back("--gtest_also_run_disabled_tests");
    for (const char* flag :
         {"--gtest_color=no", "--gtest_shuffle=0", "--gtest_repeat=1", "--gtest_brief=0", "--gtest_fail_fast=0"}) {
        given.emplace_back(flag);
    }
    // Without a report the flag is given empty, so that a child doesn't follow an output setting
    // from the environment and write to the shared path.
    given.push_back("--gtest_output=" + (testCase.report.empty() ? "" : "xml:" + testCase.report));
    return given;
}

void TestProcesses::printSummary(const Outcome& outcome) {
    // Cases that a failure kept from starting are among the skipped, so they count in this total.
    const std::size_t ran = outcome.passed.size() + outcome.skipped.size() + outcome.failed.size();
    std::cout << "[==========] " << counted(ran, "test") << " from " << counted(outcome.suites, "test suite")
              << " ran. (" << outcome.time.count() << " ms total)\n"
              << "[  PASSED  ] " << counted(outcome.passed.size(), "test") << ".\n";
    const auto list = [](std::string_view mark, const std::vector<std::string>& names) {
        if (names.empty()) return;
        std::cout << mark << counted(names.size(), "test") << ", listed below:\n";
        for (const std::string& name : names) std::cout << mark << name << '\n';
    };
    list(kSkippedMark, outcome.skipped);
    list(kFailedMark, outcome.failed);
    if (!outcome.failed.empty()) {
        const std::size_t count = outcome.failed.size();
        std::cout << '\n' << std::setw(2) << count << " FAILED TEST" << (count == 1 ? "" : "S") << '\n';
    }
    std::cout << std::flush;
}

// Wraps the collected suites in one root element with totals for the round. A write that fails is
// only reported on the error stream and doesn't change the result of the run.
void TestProcesses::writeXmlReport(const std::string& path, const Outcome& outcome) {
    const std::filesystem::path file(path);
    // A bare file name has no parent, and create_directories() would have no path to work on.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream report(file);
    const std::size_t ran = outcome.passed.size() + outcome.skipped.size() + outcome.failed.size();
    report << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << ran << "\" failures=\""
           << outcome.failed.size() << "\" disabled=\"0\" errors=\"0\" time=\""
           << static_cast<double>(outcome.time.count()) / 1000 << "\" name=\"AllTests\">" << outcome.xmlSuites
           << "</testsuites>\n";
    // A stream keeps its failed state, so this one check also covers a file that could not be
    // opened.
    if (!report) std::cerr << "Could not write the report " << path << '\n';
}
