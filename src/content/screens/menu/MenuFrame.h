// What surrounds both the campaign screen and the endless-mode screen.
#pragma once

#include "content/Prelude.h"
#include "game/controllers/menu/BottomMenuController.h"
#include "game/controllers/menu/CurrencyInfoController.h"

namespace content {

// The bar shows whenever the start panel does not, so it brings the wallpaper with it. Add it behind the screens.
BottomMenuController& AddBottomBar(SceneObject& parent);

CurrencyInfoController& AddWallet(SceneObject& parent);

}  // namespace content
