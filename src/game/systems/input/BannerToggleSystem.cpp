/*
 * Answers the banner toggle by planting or removing the banner, and plays the call a little later.
 * The toggle's callback only queues the call, and Execute counts it down and plays it. The banner
 * can be in either of two groups, not yet inited or shown, so both are looked at whenever it
 * matters whether one stands.
 */
#include "game/systems/input/BannerToggleSystem.h"

#include "engine/core/Clock.h"
#include "engine/ui/Toggle.h"
#include "game/utils/ShownObjects.h"
#include "game/utils/Sounds.h"

namespace Game {

BannerToggleSystem::BannerToggleSystem(GameContext& context, const GameSettings& gameSettings,
                                       Handle<Toggle> bannerToggle)
    : _context(context),
      _gameSettings(gameSettings),
      _bannerToggle(bannerToggle),
      _notInitedBannerGroup(context.GetGroup(NotInited(GameMatcher::Banner))),
      _bannerGroup(context.GetGroup(Shown(GameMatcher::Banner))) {}

void BannerToggleSystem::Initialize() {
    // Clearing first keeps a second Initialize from adding the handler twice, but it also drops
    // handlers added by others, who must therefore add theirs afterwards.
    _bannerToggle->valueChanged.Clear();
    _bannerToggle->valueChanged.Add(*this, &BannerToggleSystem::OnBannerToggleValueChanged);
}

void BannerToggleSystem::Execute() {
    InitShownObjects(_notInitedBannerGroup);
    AdvancePendingFx();
}

void BannerToggleSystem::OnBannerToggleValueChanged(bool value) {
    value ? PlantBanner() : RemoveBanner();
}

void BannerToggleSystem::PlantBanner() {
    const GameEntity hero = _context.heroEntity();
    // Just one banner may exist, even while the first is still waiting to be set up, and the hero
    // must be ready, as his position and object are used below.
    if (!_notInitedBannerGroup.empty() || !_bannerGroup.empty() || !IsReady(hero)) return;
    CreateShownEntity(_context, _gameSettings.bannerAsset, PositionOf(hero)).setBanner(true);
    ShowBannerFx(ObjectOf(hero));
}

void BannerToggleSystem::RemoveBanner() {
    // Without this loop, a banner switched off before it was set up would still appear.
    for (GameEntity banner : _notInitedBannerGroup) GiveUpObject(banner);
    for (GameEntity banner : _bannerGroup) GiveUpObject(banner);
}

void BannerToggleSystem::ShowBannerFx(Handle<SceneObject> target) {
    _pendingFx.push_back({target, _gameSettings.bannerFxDelay});
}

void BannerToggleSystem::AdvancePendingFx() {
    // The hero's object is given up as soon as the level is left, and its calls go with it.
    if (!IsDisplaying(_context.heroEntity())) _pendingFx.clear();
    for (PendingFx& fx : _pendingFx) {
        // The delay runs in real time, so slowed or paused play does not hold the call back.
        fx.delay -= Clock::current().unscaledDeltaTime();
        if (fx.delay <= 0) PlayBannerFx(fx.target);
    }
    // The test matches the one that plays the call, so each call is played once and then removed.
    // Erasing after the loop keeps its iteration valid.
    std::erase_if(_pendingFx, [](const PendingFx& fx) { return fx.delay <= 0; });
}

void BannerToggleSystem::PlayBannerFx(Handle<SceneObject> target) {
    RequestSound(_context, _gameSettings.bannerSound, _gameSettings.bannerSoundBaseVolume, target);
    CreateShownEntity(_context, _gameSettings.bannerVfxAsset, target->position())
        .AddHitEffect({.target = target, .duration = _gameSettings.bannerFxDuration});
}

}  // namespace Game
