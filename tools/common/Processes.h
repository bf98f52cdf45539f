#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

struct Job {
    std::string name;
    std::function<void()> work;
};

// Runs each job in a process of its own, since a process can hold only one game, and some of them at a time. A job
// fails by throwing or dying, which gets a line on the standard error stream. Answers whether all succeeded.
inline bool runInProcesses(const std::vector<Job>& jobs, unsigned atOnce) {
    bool allSucceeded = true;
    unsigned running = 0;
    const auto reapOne = [&] {
        int status = 0;
        wait(&status);
        if (WIFSIGNALED(status)) std::fprintf(stderr, "a process died of signal %d\n", WTERMSIG(status));
        allSucceeded &= status == 0;
        --running;
    };

    for (const Job& job : jobs) {
        if (running > 0 && running >= atOnce) reapOne();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            try {
                job.work();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", job.name.c_str(), error.what());
                std::exit(1);
            }
            std::exit(0);
        }
        ++running;
    }
    while (running > 0) reapOne();
    return allSucceeded;
}
