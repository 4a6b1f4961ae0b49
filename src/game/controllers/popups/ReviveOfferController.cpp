/*
 * Draws the revive offer and carries it out. The advertisement and the diamond button both end in
 * Revive, which logs the event, hides the pop-up and hands over to LevelManager. The diamond path
 * alone touches the wallet.
 */
#include "game/controllers/popups/ReviveOfferController.h"

#include "game/data/Wallet.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/LevelManager.h"
#include "game/settings/GameSettings.h"

namespace Game {

void ReviveOfferController::Revive() {
    // Repeated here because the advertisement's callback comes straight to this method.
    if (!CanRevive()) return;
    AnalyticsManager::instance->LogReviveEvent(LevelManager::instance->levelId());
    object().SetActive(false);
    LevelManager::instance->Revive();
}

void ReviveOfferController::OnWake() {
    _reviveVideoAdButton->click.Add(*this, [this] {
        AdvertisementManager::instance->TryShowRewardAd(
            *this, [this] { Revive(); }, _placement);
    });
    _reviveDiamondsButton->click.Add(*this, &ReviveOfferController::ReviveForDiamonds);
}

void ReviveOfferController::ShowOffer(bool offered) {
    const int cost = _gameSettings->reviveDiamondsCost;
    _contentA->SetActive(offered);
    // Exactly one of the two contents is switched on.
    _contentB->SetActive(!offered);
    _reviveDiamondsTitle->setText(_reviveDiamondsLocalizedString.Get(cost));
    _reviveDiamondsValue->setText(fmt::format("X{0}", cost));
    // An exact balance is enough: at a cost of 5, 5 diamonds enable the button and 4 do not.
    _reviveDiamondsButton->setInteractable(Wallet::Balance(CurrencyType::Diamond) >= cost);
}

void ReviveOfferController::ReportLoss() {
    const LevelManager& level = *LevelManager::instance;
    AnalyticsManager::instance->LogLevelEndEvent(level.levelId(), level.levelDuration(), 0, level.endlessMode());
}

// An advertisement's reward comes late: by then the player may have declined, left, or begun the level anew.
bool ReviveOfferController::CanRevive() const {
    return _contentA->activeInScene() && !LevelManager::instance->leaving();
}

void ReviveOfferController::ReviveForDiamonds() {
    // Checked before paying, since Revive would return without effect after the diamonds were
    // spent.
    if (!CanRevive()) return;
    Wallet::Spend(CurrencyType::Diamond, _gameSettings->reviveDiamondsCost);
    Revive();
}

}  // namespace Game
