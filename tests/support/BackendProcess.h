#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The real `orvelle-backend`, running until it is stopped or this goes. It is looked for beside the test program.
class BackendProcess {
public:
    // Returns once it listens. It finds its content and its pictures below `root`.
    BackendProcess(const std::string& settings, const std::string& data, int port = 0, const std::string& root = ".") {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvelle-backend");
        const std::string askedPort = std::to_string(port);
        int output[2];
        if (pipe(output) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (dup2(output[1], STDOUT_FILENO) >= 0 && chdir(root.c_str()) == 0) {
                execl(program.c_str(), program.c_str(), "--port", askedPort.c_str(), "--data", data.c_str(),
                      "--settings", settings.c_str(), nullptr);
            }
            _exit(1);
        }
        close(output[1]);
        std::FILE* lines = fdopen(output[0], "r");
        const bool listens = std::fscanf(lines, "listening on http://127.0.0.1:%d", &boundPort) == 1;
        std::fclose(lines);
        if (!listens) throw std::runtime_error(program + " ended with status " + std::to_string(stop()));
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;
    ~BackendProcess() { stop(); }

    int port() const { return boundPort; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(boundPort); }

    // Answers the status of `waitpid`: 0 for a clean end.
    int stop() {
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(std::exchange(child, 0), &status, 0);
        }
        return status;
    }

private:
    pid_t child = 0;
    int boundPort = 0;
    int status = 0;
};
