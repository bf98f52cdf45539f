/*
 * Finds the folder for the player's data and claims it with a lock on a file inside, which is tied
 * to the open descriptor and so ends when that is closed or the process dies, even in a crash.
 */
#include "desktop/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::string DataFolder::standardPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules allow absolute paths only, so a relative one is passed over.
    if (data && data[0] == '/') return std::string(data) + "/orvelle";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/orvelle";
}

DataFolder::DataFolder(const std::string& path) : path(path) {
    std::error_code ignored; // a folder that can't be made shows when the lock is opened
    std::filesystem::create_directories(path, ignored);

    lock = open((path + "/lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0) throw std::runtime_error("cannot write to the data folder " + path);
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(lock);
        throw std::runtime_error("another copy of the game is using the data folder " + path);
    }
}

DataFolder::~DataFolder() {
    close(lock);
}
