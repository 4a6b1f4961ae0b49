/*
 * Lists the light in the shared graphics registry while it is active; the last one listed lights
 * the main view.
 */
#include "engine/render/Daylight.h"

#include "engine/render/Graphics.h"

namespace engine {

void Daylight::OnActivate() {
    Graphics::current().daylights.Add(*this);
}

void Daylight::OnDeactivate() {
    Graphics::current().daylights.Remove(*this);
}

}  // namespace engine
