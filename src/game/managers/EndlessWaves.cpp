/*
 * Spends a wave's budget enemy by enemy: the kinds that fit are chosen anew for what is left, one
 * is picked at random and counted, and its difficulty is subtracted.
 */
#include "game/managers/EndlessWaves.h"

#include <algorithm>
#include <cmath>

#include "game/settings/UnitSettings.h"

namespace Game {
namespace {

constexpr float kSpawnDelay = 0.1f;
// No single enemy takes more of what is left of the budget, so a wave is a few strong ones and many weak ones.
constexpr float kLargestShare = 0.25f;

// The hardest kinds that the budget allows.
std::vector<const UnitSettings*> Candidates(const EndlessModeSettings& settings, int budget) {
    // Rounding up keeps the cap at 1 or more for any positive budget: 10 gives 3, and 4 gives 1.
    const int cap = static_cast<int>(std::ceil(static_cast<float>(budget) * kLargestShare));
    // Starting from 1 means that kinds of difficulty 0 or less are not picked, so each pick
    // shrinks the budget and the loop in GenerateEndlessWave ends.
    int difficulty = 1;
    for (const UnitSettings* enemy : settings.enemies) {
        if (enemy->difficulty <= cap) difficulty = std::max(difficulty, enemy->difficulty);
    }
    std::vector<const UnitSettings*> candidates = settings.enemies;
    std::erase_if(candidates, [&](const UnitSettings* enemy) { return enemy->difficulty != difficulty; });
    return candidates;
}

void Tally(std::vector<EnemyWave::Units>& units, const UnitSettings* enemy) {
    const auto entry = std::ranges::find(units, enemy, &EnemyWave::Units::unitSettings);
    if (entry == units.end()) {
        units.push_back({.unitSettings = enemy, .count = 1});
    } else {
        ++entry->count;
    }
}

}  // namespace

EnemyWave GenerateEndlessWave(const EndlessModeSettings& settings, int waveNumber,
                              std::span<const Handle<SceneObject>> spawnPoints, RandomStream& random) {
    EnemyWave wave{.spawnDelay = kSpawnDelay,
                   .startTime = static_cast<float>(WrappingMultiply(settings.waveDelay, waveNumber + 1))};
    // Without spawn points the wave stays empty, and the remainder below never divides by zero.
    if (spawnPoints.empty()) return wave;
    wave.spawnPoint = spawnPoints[static_cast<std::size_t>(waveNumber) % spawnPoints.size()];

    int budget = WrappingAdd(settings.startDifficulty, WrappingMultiply(waveNumber, settings.addDifficultyPerWave));
    // With kinds of difficulty 1, 2 and 3, a budget of 10 buys one 3, then two 2s, then three 1s.
    while (budget > 0) {
        const auto candidates = Candidates(settings, budget);
        // No kind matches when none fits the cap and none has difficulty 1; the rest of the budget
        // is then left unspent.
        if (candidates.empty()) break;
        const UnitSettings* enemy = random.Pick(candidates);
        Tally(wave.units, enemy);
        budget -= enemy->difficulty;
    }
    return wave;
}

}  // namespace Game
