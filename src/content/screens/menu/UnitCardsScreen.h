// The twin pop-ups of the heroes and of the generals: a preview with its values, over a tab of cards and a tab of
// upgrades.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/GeneralUpgradePopUpController.h"
#include "game/controllers/menu/HeroUpgradePopUpController.h"

namespace content {

HeroUpgradePopUpController& AddHeroPopUp(SceneObject& parent, const Catalog& catalog);
GeneralUpgradePopUpController& AddGeneralPopUp(SceneObject& parent, const Catalog& catalog);

}  // namespace content
