/*
 * Turns the command line into either the settings of a run or the status with which the program is
 * to end. The shipped assets folder is looked up first and stands as the default that --assets may
 * replace, while a run without --size leaves the size empty. Whatever CLI11 throws while parsing,
 * the help and the version included, is printed and becomes an Exit.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

namespace app {
namespace {

constexpr int kLeastSide = 160;
constexpr int kLargestSide = 8192;

engine::PixelSize ParseSize(const std::string& text) {
    engine::PixelSize size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.width >> separator >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // Reading the height of "540x960" runs into the end of the text, which sets eof without fail.
    // "540x960px" stops before the end and is refused, as is "100x960", whose shorter side is
    // below 160.
    if (stream.fail() || !stream.eof() || separator != 'x' || shorter < kLeastSide || longer > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kLeastSide, kLargestSide));
    }
    return size;
}

// Found from the program's own place, so that an installation can be moved. A build tree has a link to the assets.
std::filesystem::path ShippedAssets() {
    std::error_code unreadable;
    // If the link can't be read, the path is empty and no exception is thrown, so the folders
    // below are then sought from the working directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", unreadable).parent_path();
    const std::filesystem::path linked = folder / "assets";
    return std::filesystem::weakly_canonical(is_directory(linked) ? linked : folder / BANNERHOLD_INSTALLED_ASSETS);
}

}  // namespace

std::variant<Options, Exit> ParseOptions(int argc, char** argv) {
    Options options{.assets = ShippedAssets()};

    CLI::App command("Bannerhold: raise a stronghold and hold it against the waves.", "bannerhold");
    command.failure_message(CLI::FailureMessage::help);
    command.set_version_flag("--version", "bannerhold " BANNERHOLD_VERSION);
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "Size of the window, such as 540x960")
        ->option_text("WxH");
    command.add_option("--assets", options.assets, "Read the game's content from this folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");

    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 gives 0 for the help and the version and a different code for each kind of error;
        // those all become 2.
        return Exit{command.exit(error) == 0 ? 0 : 2};
    }
    return options;
}

}  // namespace app
