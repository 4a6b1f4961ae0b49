/*
 * Reports the loss at each activation and offers a revive unless the level has already had one.
 */
#include "game/controllers/popups/LosePopUpController.h"

#include "game/managers/LevelManager.h"

namespace Game {

void LosePopUpController::OnWake() {
    // Binds the two revive buttons, which would otherwise do nothing.
    ReviveOfferController::OnWake();
    _mainMenuButton->click.Add([] { LevelManager::instance->UnloadLevel(); });
    _retryButton->click.Add([] { LevelManager::instance->RestartLevel(); });
}

void LosePopUpController::OnActivate() {
    ReportLoss();
    ShowOffer(!LevelManager::instance->revived());
}

}  // namespace Game
