/*
 * Turns each registered command into a subcommand, then parses the arguments, which also runs the
 * chosen one through its callback.
 */
#include <fmt/core.h>

#include "playtest/Command.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Bannerhold without a window, to find what is wrong with it.", "playtest");
    app.require_subcommand(1);
    for (const playtest::Command* command : playtest::Command::all()) {
        command->declare(*app.add_subcommand(command->name, command->summary));
    }
    try {
        // Parse errors are caught first because they too derive from std::exception; a request for
        // help also arrives as one.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        return 1;
    }
    return 0;
}
