#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The folder itself is locked, and no file in it, so that this works on a full or read-only disk too.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());

    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUse("Another copy of the game is already running with the progress in " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace engine
