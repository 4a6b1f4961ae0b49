/*
 * Starts the game on a bad save and lets a Monkey play on it. A round first writes the save
 * through a short-lived game, then spoils it in one of two ways: with hostile values, or with
 * damaged bytes once that game is gone. The game that is tested starts afterwards on the same
 * folders.
 */
#include "playtest/abuse/Monkey.h"
#include "playtest/abuse/Mutation.h"
#include "playtest/abuse/Rounds.h"
#include "playtest/abuse/Saves.h"
#include "support/TemporaryFolder.h"

namespace playtest {
namespace {

constexpr int kFramesPerRound = 1500;

void WriteSave(const DriverOptions& options, bool hostile, RandomStream& random) {
    GameDriver game(options);
    WriteAdvancedSave(game.catalog(), random);
    if (hostile) WriteHostileSave(game.catalog(), random, random.Pick(std::array{0.05f, 0.3f, 1.0f}));
    game.Step();
}

// The save itself always, and whatever else lies beside it now and then.
void DamageFiles(const TemporaryFolder& home, const std::filesystem::path& folder, RandomStream& random) {
    // The folder lists its files in no fixed order; the set sorts them, so a seed damages the same
    // files again.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.filename() == "progress.db" || random.Chance(0.3f))
            home.Write(file, DamageBytes(home.Read(file), random));
    }
}

void PlayRound(std::uint64_t seed) {
    RandomStream random(seed);
    const TemporaryFolder home;
    const DriverOptions options{.engine = {.seed = seed, .folders = UserFolders::Under(home.path())}};
    // Never both kinds in one round: a damaged file might hide the hostile values from the game.
    const bool hostileValues = random.Chance(0.6f);
    WriteSave(options, hostileValues, random);
    if (!hostileValues) {
        if (random.Chance(0.5f)) WriteSave(options, false, random);  // this start makes a backup
        DamageFiles(home, options.engine.folders.data, random);
    }

    GameDriver game(options);
    game.TakeErrors();  // what the store says of a damaged file
    Log::setPrintedLevel(LogLevel::Exception);
    Monkey monkey(game, seed);
    monkey.Play(kFramesPerRound);
    monkey.GoHome();
    // After the way home, a level must still start.
    game.StartLevel(random.Range(0, static_cast<int>(game.catalog().game.levels.size())));
}

const Command command("saves", "Starts and plays the game on saves that are damaged or hold hostile values",
                      [](CLI::App& app) { DeclareRounds(app, PlayRound); });

}  // namespace
}  // namespace playtest
