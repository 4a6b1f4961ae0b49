/*
 * Keeps the component among the drawables that the main view is composed from while it is active.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Graphics.h"

namespace engine {

void Drawable::OnActivate() {
    Graphics::current().drawables.Add(*this);
}

void Drawable::OnDeactivate() {
    Graphics::current().drawables.Remove(*this);
}

}  // namespace engine
