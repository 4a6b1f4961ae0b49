// Generates the waves of the endless mode from a difficulty budget that grows with the wave's number.
#pragma once

#include <span>

#include "engine/core/Random.h"
#include "game/data/EnemyWave.h"
#include "game/settings/EndlessModeSettings.h"

namespace Game {

// Waves count from 0 and take the spawn points in turn.
EnemyWave GenerateEndlessWave(const EndlessModeSettings& settings, int waveNumber,
                              std::span<const Handle<SceneObject>> spawnPoints, RandomStream& random);

}  // namespace Game
