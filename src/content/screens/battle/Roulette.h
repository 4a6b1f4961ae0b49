// The reward roulette, of which the win and survived pop-ups each have one.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/popups/WinPopUpRouletteController.h"

namespace content {

// `skipKey` is the caption of the choice that needs no advertisement.
WinPopUpRouletteController& AddRoulette(SceneObject& popUp, const Catalog& catalog, const std::string& skipKey);

}  // namespace content
