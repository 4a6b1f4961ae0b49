/*
 * Draws a green wire sphere of the gate's open range every frame.
 */
#include "game/controllers/battle/GateController.h"

#include "engine/render/DebugDraw.h"

namespace Game {

void GateController::OnFrame() {
    DebugDraw::WireSphere(object().position(), _openRange, Color::Hex(0x00ff00));
}

}  // namespace Game
