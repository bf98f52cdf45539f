#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "orvelle-XXXXXX") {
        if (!mkdtemp(folder.data())) std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return folder + '/' + name; }

private:
    std::string folder;
};
