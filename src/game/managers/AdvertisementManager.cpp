/*
 * Drives the advertisement service through its notifications: OnWake configures it, registers the
 * handlers and initializes it, and InitCheck waits until it is ready before the first loads. From
 * then on the cycle keeps itself going, since a closed advertisement leads to the next load and a
 * failed load to a delayed new one. The two loaded flags carry the outcome to the TryShow methods,
 * which show nothing while their flag is false.
 */
#include "game/managers/AdvertisementManager.h"

#include "engine/core/Clock.h"

namespace Game {
namespace {

constexpr int kMaxRetryDoublings = 6;

}  // namespace

void AdvertisementManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;

    auto& ads = AdService::current();
    ads.Configure(MakeConfiguration());
    Subscribe(AdKind::Rewarded, "RewardAd");
    ads.notifications(AdKind::Rewarded).earned.Add(*this, &AdvertisementManager::OnRewardAdEarned);
    Subscribe(AdKind::Interstitial, "InterstitialAd");
    // The handlers are registered before this call, so a notification raised during initialization
    // finds them in place.
    ads.Initialize();
    StartRoutine(InitCheck());
    if (_debug) ads.OpenDebugView();
}

AdConfiguration AdvertisementManager::MakeConfiguration() const {
    return {.privacyDialogEnabled = true,
            .colors = {_titleBackgroundColor, _titleTextColor, _contentBackgroundColor, _contentTextColor,
                       _buttonBackgroundColor, _buttonTextColor},
            .userAgreementUrl = _userAgreementUrl,
            .privacyPolicyUrl = _privacyPolicyUrl};
}

void AdvertisementManager::Subscribe(AdKind kind, std::string_view name) {
    auto& notifications = AdService::current().notifications(kind);
    notifications.loaded.Add(*this, [this, kind, name] {
        Log::Info("[Ads] {}Loaded", name);
        _retryAttempt = 0;
        isLoaded(kind) = true;
    });
    notifications.loadFailed.Add(*this, [this, kind, name] {
        Log::Error("[Ads] {}LoadedFailed", name);
        StartTask(RetryLoad(kind));
    });
    notifications.opened.Add(*this, [name] { Log::Info("[Ads] {}Opened", name); });
    notifications.openFailed.Add(*this, [kind, name] {
        Log::Error("[Ads] {}OpenFailed", name);
        AdService::current().Load(kind);
    });
    notifications.closed.Add(*this, [this, kind, name] {
        Log::Info("[Ads] {}Closed", name);
        Preload(kind);
    });
}

Routine AdvertisementManager::InitCheck() {
    while (!AdService::current().isReady()) co_await NextFrame();
    PreloadRewardAd();
    PreloadInterstitialAd();
}

Routine AdvertisementManager::RetryLoad(AdKind kind) {
    ++_retryAttempt;
    // The wait doubles with each failure in a row: 2 seconds after the first, 8 after the third,
    // and 64 from the sixth on.
    co_await RealSeconds(static_cast<float>(1 << std::min(kMaxRetryDoublings, _retryAttempt)));
    Preload(kind);
}

void AdvertisementManager::Preload(AdKind kind) {
    isLoaded(kind) = false;
    AdService::current().Load(kind);
}

void AdvertisementManager::OnRewardAdEarned() {
    Log::Info("[Ads] RewardAdEarned");
    _rewardAdEarnedCallback();
}

bool AdvertisementManager::TryShowRewardAd(const Tracked& owner, std::function<void()> earnedCallback,
                                           std::string_view placement) {
    // The callback of an earlier request is dropped even when this call returns false, so a reward
    // never runs the callbacks of two requests.
    _rewardAdEarnedCallback.Clear();
    if (!_isRewardAdLoaded) return false;

    _rewardAdEarnedCallback.Add(owner, std::move(earnedCallback));
    AdService::current().Show(AdKind::Rewarded, placement);
    return true;
}

bool AdvertisementManager::TryShowInterstitialAd() {
    const double now = Clock::current().unscaledTime();
    // The chance is refused only while both limits are unmet. With limits of 3 levels and 60
    // seconds, 2 levels after 40 seconds are refused, but 3 levels or 60 seconds are enough.
    if (_interstitialAdLevels > static_cast<float>(_levels) && now - _lastShownTime < _interstitialAdTime) return false;

    // Both counts restart even if no interstitial is loaded, so a missed chance has to be earned
    // anew.
    _levels = 0;
    _lastShownTime = now;
    if (_isInterstitialAdLoaded) AdService::current().Show(AdKind::Interstitial, {});
    return _isInterstitialAdLoaded;
}

}  // namespace Game
