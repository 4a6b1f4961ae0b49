// The shape of a command that plays independent rounds, each from a seed one above the last.
#pragma once

#include <fmt/core.h>

#include "playtest/Command.h"

namespace playtest {

// The callback runs during parsing, after this function has returned, so it shares ownership of
// the options that the parser writes into. A seed of 5 with 3 rounds plays 5, 6 and 7.
inline void DeclareRounds(CLI::App& app, void (*play)(std::uint64_t seed)) {
    struct Options {
        std::uint64_t seed = 1;
        unsigned rounds = 100;
    };
    const auto options = std::make_shared<Options>();
    app.add_option("--seed", options->seed, "The seed of the first round")->capture_default_str();
    app.add_option("--rounds", options->rounds, "How many rounds to play")->capture_default_str();
    app.callback([options, play] {
        for (std::uint64_t seed = options->seed; seed < options->seed + options->rounds; ++seed) {
            try {
                play(seed);
            } catch (const std::exception& failure) {
                // The first failure ends the run. Its seed goes into the message, so that --seed
                // with --rounds 1 plays that round alone.
                throw std::runtime_error(fmt::format("seed {}: {}", seed, failure.what()));
            }
        }
        fmt::print("{} rounds from the seed {}: nothing broke.\n", options->rounds, options->seed);
    });
}

}  // namespace playtest
