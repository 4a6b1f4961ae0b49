// Where the game keeps a player's files. An empty path means that nothing of that kind is read or written.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

struct UserFolders {
    std::filesystem::path data;    // saved progress
    std::filesystem::path state;   // the event journal
    std::filesystem::path config;  // the mail account

    // The application's folders under the XDG base directories of this process's environment.
    static UserFolders FromEnvironment(std::string_view application);

    // All three side by side under one folder.
    static UserFolders Under(const std::filesystem::path& root);
};

}  // namespace engine
