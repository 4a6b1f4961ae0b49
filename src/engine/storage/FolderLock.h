// An exclusive claim on a folder among all processes. The system lets go of it when its holder ends, however it ends.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another running copy of the game holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Makes the folder as needed. Throws FolderInUse, or a std::system_error when the folder cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace engine
