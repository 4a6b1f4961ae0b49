// The tuning and the messages of the tutorial, which its manager takes over as fields of its own.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/EnemyWave.h"

namespace Game {

struct TutorialSettings {
    EnemyWave _firstEnemyWave{};
    EnemyWave _lastEnemyWave{};
    Vec3 _spawnPosition{};
    int _productionSoldiersCount = 0;
    const UnitSettings* _generalUnitSettings = nullptr;  // the general whose price the advanced tutorial grants
    float _spawnRange = 0;
    float _pulseTime = 0;
    Color _pulseColor{};
    int _advancedTutorialLevelId = 0;

    std::string _buildText{};
    std::string _fightText{};
    std::string _healText{};
    std::string _unitProductionText{};
    std::string _buildBarrackText{};
    std::string _limitUnitsText{};
    std::string _bannerOnText{};
    std::string _bannerOffText{};
    std::string _buildingRepairText{};
    std::string _buildingMineText{};
    std::string _buildingUpgradeText{};
    std::string _killEnemiesText{};
    std::string _advancedHireGeneralText{};
    std::string _advancedGeneralInfoText{};
};

}  // namespace Game
