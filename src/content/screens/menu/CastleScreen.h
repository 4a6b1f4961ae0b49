// The castle's pop-up: the chosen flag flying on its stand, and all the flags that there are.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/CastlePopUpController.h"

namespace content {

CastlePopUpController& AddCastlePopUp(SceneObject& parent, const Catalog& catalog, CurrencyInfoController& wallet);

}  // namespace content
