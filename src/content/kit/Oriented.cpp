/*
 * Switches the object's UiRect between two placements, on attaching and on every resize, so the
 * UiRect must already be there.
 */
#include "content/kit/Oriented.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"

namespace content::kit {

void Oriented::OnAttach() {
    Screen::current().resized.Add(*this, &Oriented::Place);
    Place();
}

void Oriented::Place() {
    const bool upright = Screen::current().orientation() == ScreenOrientation::Portrait;
    object().Get<UiRect>()->setPlacement(upright ? _portrait : _landscape);
}

}  // namespace content::kit
