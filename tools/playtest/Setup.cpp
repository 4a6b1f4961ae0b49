/*
 * Turns the texts of --size and --language into settings, or throws an error that names the
 * option.
 */
#include "playtest/Setup.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "engine/localization/Localization.h"

namespace playtest {

support::DriverOptions DriverOptionsFor(const std::string& size) {
    constexpr int kLargestSide = 4096;
    support::DriverOptions options;
    int& width = options.engine.screenWidth;
    int& height = options.engine.screenHeight;
    char rest = 0;
    // Only 2 fields read is right: "540x960p" fills rest too and gives 3, "540" gives 1. Five
    // digits at most keep the numbers within an int.
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > kLargestSide)
        throw std::runtime_error(fmt::format("--size: expected WIDTHxHEIGHT, such as 540x960, not \"{}\"", size));
    return options;
}

void SelectLanguage(const std::string& code) {
    auto& localization = engine::Localization::current();
    localization.Select(code);
    // Looks at what is selected now, so an unknown code cannot pass unnoticed. The game must exist
    // by then.
    if (localization.locales()[localization.selectedIndex()].code != code)
        throw std::runtime_error(fmt::format("--language: there is no language \"{}\"", code));
}

}  // namespace playtest
