/*
 * Overwrites one file in a copy of the content with a mutated text, then starts a level on it. The
 * round's seed fixes the file, the mutation and any random choice of level. A content error that
 * begins with the copy's path counts as a good answer; any other failure is thrown on with the
 * place of the change.
 */
#include "engine/core/Random.h"
#include "playtest/abuse/Mutation.h"
#include "playtest/abuse/Rounds.h"
#include "support/ContentCopy.h"
#include "support/GameDriver.h"

namespace playtest {
namespace {

using namespace support;

// A level that shows the mutated file, if it is a level's or a map's.
int LevelToPlay(const Catalog& catalog, const std::filesystem::path& file, RandomStream& random) {
    const auto& levels = catalog.campaign.levels;
    for (int id = 0; id < std::ssize(levels); ++id) {
        // "07" gives id 6, as files count from 1; a map's name gives the first level on that map.
        if (file.stem() == fmt::format("{:02}", id + 1) || file.stem() == levels[id].map->name) return id;
    }
    return random.Range(0, static_cast<int>(levels.size()));
}

void LoadAndPlay(const ContentCopy& content, const std::filesystem::path& file, RandomStream& random) {
    try {
        GameDriver game({.catalog = std::make_shared<Catalog>(content.path())});
        game.StartLevel(LevelToPlay(game.catalog(), file, random));
        game.Run(3);
        if (!game.errors().empty()) throw std::runtime_error("It loaded, and then: " + game.errors().front());
    } catch (const ContentError& error) {
        if (!std::string_view(error.what()).starts_with(content.path().string())) {
            throw std::runtime_error(fmt::format("The error names no file: {}", error.what()));
        }
    }
}

void PlayRound(std::uint64_t seed) {
    static const ContentCopy content;
    RandomStream random(seed);
    const std::filesystem::path& file = random.Pick(content.dataFiles());
    const std::string original = content.Read(file);
    const std::string mutated = MutateYaml(original, random);
    content.Write(file, mutated);
    try {
        LoadAndPlay(content, file, random);
    } catch (const std::exception& failure) {
        const auto change = std::ranges::mismatch(mutated, original).in1;
        throw std::runtime_error(fmt::format(
            "{}, changed in line {} to \"{:.20}\": {}", file.string(), std::count(mutated.begin(), change, '\n') + 1,
            std::string(change, std::find(change, mutated.end(), '\n')), failure.what()));
    }
    // All rounds share the one static copy, so the next must find this file whole.
    content.Restore(file);
}

const Command command("content", "Mutates content files: each must give a clear error, or load and play",
                      [](CLI::App& app) { DeclareRounds(app, PlayRound); });

}  // namespace
}  // namespace playtest
