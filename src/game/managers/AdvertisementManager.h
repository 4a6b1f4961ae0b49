// Keeps one rewarded advertisement and one interstitial loaded, retries failed loads after growing delays, hands a
// reward back to whoever asked for it, and paces the interstitials by started levels and elapsed time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/AdService.h"
#include "game/Prelude.h"

namespace Game {

struct AdvertisementManagerFields {
    // An interstitial gets its chance once either this many real seconds or this many started levels have passed.
    float _interstitialAdTime = 0;
    float _interstitialAdLevels = 0;

    std::string _userAgreementUrl{};
    std::string _privacyPolicyUrl{};
    Color _titleBackgroundColor{0, 1, 0, 1};
    Color _titleTextColor{0, 0, 1, 1};
    Color _contentBackgroundColor{0, 0, 0, 1};
    Color _contentTextColor{1, 1, 1, 1};
    Color _buttonBackgroundColor{1, 0, 0, 1};
    Color _buttonTextColor{0, 1, 0, 1};

    bool _debug = false;
};

class AdvertisementManager : public Component, private AdvertisementManagerFields {
public:
    static inline Handle<AdvertisementManager> instance;

    explicit AdvertisementManager(AdvertisementManagerFields fields) : AdvertisementManagerFields(std::move(fields)) {}

    // False, and nothing happens, when no advertisement is ready. `earnedCallback` runs only while `owner` exists.
    bool TryShowRewardAd(const Tracked& owner, std::function<void()> earnedCallback, std::string_view placement);
    // True when an interstitial was shown.
    bool TryShowInterstitialAd();
    void IncrementLevelCounter() { ++_levels; }

    void PreloadRewardAd() { Preload(AdKind::Rewarded); }
    void PreloadInterstitialAd() { Preload(AdKind::Interstitial); }

private:
    void OnWake() override;
    AdConfiguration MakeConfiguration() const;
    void Subscribe(AdKind kind, std::string_view name);
    Routine InitCheck();
    Routine RetryLoad(AdKind kind);
    void Preload(AdKind kind);
    void OnRewardAdEarned();
    bool& isLoaded(AdKind kind) { return kind == AdKind::Rewarded ? _isRewardAdLoaded : _isInterstitialAdLoaded; }

    int _retryAttempt = 0;  // consecutive failed loads, of both kinds together
    bool _isRewardAdLoaded = false;
    bool _isInterstitialAdLoaded = false;
    Event<> _rewardAdEarnedCallback;
    double _lastShownTime = 0;
    int _levels = 0;
};

}  // namespace Game
