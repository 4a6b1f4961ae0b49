// The program's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/window/Window.h"

namespace app {

struct Options {
    std::optional<engine::PixelSize> size;
    std::filesystem::path assets;
};

// The help, the version or the usage has been printed, and the program is to end.
struct Exit {
    int status = 0;
};

std::variant<Options, Exit> ParseOptions(int argc, char** argv);

}  // namespace app
