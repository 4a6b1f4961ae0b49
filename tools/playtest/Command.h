// A subcommand of the playtest tool. Each file declares its own:
//
//     const Command command("monkey", "Throws random touches at the game", [](CLI::App& app) { ... });
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace playtest {

struct Command {
    // `declare` adds the options, and a callback that does the work and throws when it finds a failure.
    Command(std::string name, std::string summary, std::function<void(CLI::App&)> declare)
        : name(std::move(name)), summary(std::move(summary)), declare(std::move(declare)) {
        all().push_back(this);
    }

    static std::vector<const Command*>& all() {
        static std::vector<const Command*> commands;
        return commands;
    }

    std::string name;
    std::string summary;
    std::function<void(CLI::App&)> declare;
};

}  // namespace playtest
