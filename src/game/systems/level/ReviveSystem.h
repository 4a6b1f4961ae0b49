// Gives a lost level a second chance: the hero and the castle stand again at full strength, and the enemies around them
// die.
#pragma once

#include <span>

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class ReviveSystem : public ReactiveSystem {
public:
    ReviveSystem(GameContext& context, const GameSettings& gameSettings, LevelData& levelData);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    void KillEnemiesAround(Vec3 heroPosition, Vec3 castlePosition);
    void ShowEffectOn(GameEntity unit);
    void ShowEffect(const AssetReference& asset, float duration, Vec3 position);

    GameContext& _context;
    const GameSettings& _gameSettings;
    LevelData& _levelData;
    GameGroup _heroGroup;
    GameGroup _castleGroup;
    GameGroup _enemyGroup;
    float _reviveKillEnemiesAroundHeroSqrRange;
    float _reviveKillEnemiesAroundCastleSqrRange;
};

}  // namespace Game
