/*
 * Copies the wallet's coin and diamond balances into their texts whenever it is asked to.
 */
#include "game/controllers/menu/CurrencyInfoController.h"

#include "game/data/Wallet.h"

namespace Game {

void CurrencyInfoController::UpdateValues() {
    _coinsValue->SetNumber(Wallet::Balance(CurrencyType::Coin));
    _diamondsValue->SetNumber(Wallet::Balance(CurrencyType::Diamond));
}

}  // namespace Game
