/*
 * Show resets the pop-up and starts a routine that waits for localization, draws every card and
 * then makes the pop-up visible. From there two paths meet in _isDouble and _isTake: the double
 * button leads through an advertisement to OnDouble, which redraws today's card at twice the
 * value, and the card's `take` event leads to OnTake. The flags let the two come in either order.
 */
#include "game/controllers/menu/DailyRewardsController.h"

#include "engine/localization/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/DailyRewardsManager.h"

using namespace Game;

namespace {

constexpr Vec3 kBadgeScale{0.9f, 0.9f, 1};
constexpr Vec3 kEarnedBadgeScale{1.2f, 1.2f, 1};
constexpr float kTweenSeconds = 0.5f;

}  // namespace

void DailyRewardsController::Show(int rewardId) {
    // OnDouble and OnTake leave the flags, the badge and the diamonds image changed, so each
    // showing puts them back first.
    _isDouble = false;
    _isTake = false;
    _doubleButton->setInteractable(true);
    _doubleImage->object().setLocalScale(kBadgeScale);
    _diamondsImage->setColor(kWhite.WithAlpha(0.5f));
    _activeRewardId = rewardId;
    StartTask(OpenOnceLocalized());
}

Routine DailyRewardsController::OpenOnceLocalized() {
    // DrawCard reads localized captions, so nothing is drawn or shown before localization is
    // ready.
    co_await Until([] { return Localization::current().isInitialized(); });

    for (int rewardId = 0; rewardId < std::ssize(_dailyRewardsCardControllers); ++rewardId) DrawCard(rewardId, 1);
    object().SetActive(true);
    // OnDeactivate leaves this handler in place, so without the clearing a second showing would
    // add it twice.
    _doubleButton->click.Clear();
    _doubleButton->click.Add(*this, &DailyRewardsController::OnDoubleButtonClick);
}

void DailyRewardsController::DrawCard(int rewardId, int multiplier) {
    const auto& reward = _dailyRewardsSettings->rewards.at(rewardId);
    const auto& caption = reward.currencyType == CurrencyType::Coin ? coinsLocalizedString : diamondsLocalizedString;
    const bool today = rewardId == _activeRewardId;

    auto& card = *_dailyRewardsCardControllers.at(rewardId);
    // Days before today count as taken, and only today's can be pressed. With today at 2, cards 0
    // and 1 are taken, 2 is open, and later ones are visible but disabled.
    card.Init(caption.Get(reward.value * multiplier), rewardId < _activeRewardId, today, _colors[today ? 1 : 0]);
    // OnDouble draws today's card a second time; if the old handler stayed, one press would take
    // the reward twice.
    card.take.Remove(*this);
    if (today) card.take.Add(*this, &DailyRewardsController::OnTake);
}

void DailyRewardsController::OnDoubleButtonClick() {
    // The button is disabled only when the call returns true, so after a failed attempt the player
    // can try again.
    if (AdvertisementManager::instance->TryShowRewardAd(
            *this, [this] { OnDouble(); }, _placement))
        _doubleButton->setInteractable(false);
}

void DailyRewardsController::OnDouble() {
    _isDouble = true;
    // If today's reward was already taken, this also makes its button pressable again, which
    // allows the second take.
    DrawCard(_activeRewardId, 2);
    TweenScale(_doubleImage->object(), kEarnedBadgeScale, kTweenSeconds).SetEase(Ease::OutBack);

    const auto& reward = _dailyRewardsSettings->rewards.at(_activeRewardId);
    AnalyticsManager::instance->LogRewardAdEarnedEvent(_placement, reward.currencyType, reward.value);
}

void DailyRewardsController::OnTake() {  // NOLINT(bugprone-virtual-near-miss)
    // A copy, so doubling it leaves the settings unchanged. For a value of 50, doubling first
    // gives one take of 100, and taking first gives two takes of 50.
    auto reward = _dailyRewardsSettings->rewards.at(_activeRewardId);
    // Doubled after it was taken, the reward is simply taken once more.
    if (_isDouble && !_isTake) reward.value *= 2;
    DailyRewardsManager::instance->OnTake(reward);

    auto& card = *_dailyRewardsCardControllers.at(_activeRewardId);
    card.SetTaken();
    card.take.Remove(*this);
    if (reward.currencyType == CurrencyType::Diamond) TweenColor(*_diamondsImage, kWhite, kTweenSeconds);
    // Set last, because the test above has to know whether there was an earlier take.
    _isTake = true;
}
