/*
 * Builds the folder paths from an XDG variable or, failing that, from HOME; with neither usable,
 * the path stays empty.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path is ignored, as the XDG specification asks, just like an unset or empty
    // variable.
    return value != nullptr && value[0] == '/' ? value : "";
}

std::filesystem::path Locate(const char* variable, const char* underHome, std::string_view application) {
    if (const auto base = AbsolutePathIn(variable); !base.empty()) return base / application;
    // With HOME at /home/player, the data of "game" goes to /home/player/.local/share/game.
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / underHome / application;
    return {};
}

}  // namespace

UserFolders UserFolders::FromEnvironment(std::string_view application) {
    return {.data = Locate("XDG_DATA_HOME", ".local/share", application),
            .state = Locate("XDG_STATE_HOME", ".local/state", application),
            .config = Locate("XDG_CONFIG_HOME", ".config", application)};
}

UserFolders UserFolders::Under(const std::filesystem::path& root) {
    return {.data = root / "data", .state = root / "state", .config = root / "config"};
}

}  // namespace engine
