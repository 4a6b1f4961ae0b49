// Plants the rally banner where the hero stands when its toggle is switched on, and takes it away when it is switched
// off. A moment after the planting, the hero sounds the call.
#pragma once

#include <vector>

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace engine {
class Toggle;
}

namespace Game {

class BannerToggleSystem : public System, public Tracked {
public:
    BannerToggleSystem(GameContext& context, const GameSettings& gameSettings, Handle<Toggle> bannerToggle);

    void Initialize() override;
    void Execute() override;

private:
    struct PendingFx {
        Handle<SceneObject> target;
        float delay;  // real seconds left
    };

    void OnBannerToggleValueChanged(bool value);
    void PlantBanner();
    void RemoveBanner();
    void ShowBannerFx(Handle<SceneObject> target);
    void AdvancePendingFx();
    void PlayBannerFx(Handle<SceneObject> target);

    GameContext& _context;
    const GameSettings& _gameSettings;
    Handle<Toggle> _bannerToggle;
    GameGroup _notInitedBannerGroup;
    GameGroup _bannerGroup;
    std::vector<PendingFx> _pendingFx;
};

}  // namespace Game
