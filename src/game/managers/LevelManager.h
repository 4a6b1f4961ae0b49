// Owns the running level: which one is played, in which mode and for how long. It takes the player into the level
// scene, starts the level there, and runs the transitions out of it, one at a time.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/EnemyWave.h"
#include "game/data/LevelData.h"
#include "game/settings/EndlessModeSettings.h"
#include "game/world/Contexts.h"

namespace Game {

struct LevelManagerFields {
    const EndlessModeSettings* _endlessModeSettings = nullptr;
    std::size_t _heroCount = 0;
};

class LevelManager : public Component, private LevelManagerFields {
public:
    static inline Handle<LevelManager> instance;

    explicit LevelManager(LevelManagerFields fields) : LevelManagerFields(fields) {}

    // Raised one frame after the main menu has loaded, at the end of ReturnToCampaignMode.
    Event<> returnToCampaignMode;

    int levelId() const { return _levelId; }
    LevelData& levelData() { return _levelData; }
    float levelDuration() const { return _levelDuration; }
    bool revived() const { return _revived; }
    bool endlessMode() const { return _endlessMode; }
    // From the request that releases the level until the next level starts.
    bool leaving() const { return _leaving; }

    // Both load the level scene, whose controller then calls InitLevel.
    void LoadLevel(int levelId);
    void EndlessMode();
    void InitLevel();

    // The transitions; each is ignored while another runs.
    void RestartLevel();
    void NextLevel();
    void ReturnToCampaignMode();

    // Gives up every object of the level. Once they are released, the battle's cleanup loads the main menu.
    void UnloadLevel();
    // The two steps of UnloadLevel.
    void CheckAddressablesAssetGroup();
    void DestroyAllAddressablesAssets();

    // Grants the level's one revive.
    void Revive();
    float AddLevelDuration();

    EnemyWave GetEndlessModeEnemyWave(int waveNumber, std::span<const Handle<SceneObject>> spawnPoints) const;

protected:
    void OnWake() override;

private:
    bool BeginTransition();
    Routine StartWhenReleased(int levelId);
    void OnMainMenuLoaded(int sceneIndex);
    Routine AnnounceReturn();

    int _levelId = 0;
    LevelData _levelData;
    std::optional<GameGroup> _addressablesAssetGroup;
    float _levelDuration = 0;
    bool _revived = false;
    bool _endlessMode = false;
    bool _blocked = false;
    bool _leaving = false;
};

}  // namespace Game
