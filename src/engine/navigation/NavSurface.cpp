/*
 * Hands its layout to the navigation while active, and withdraws it only if no other surface has
 * taken over since.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/Navigation.h"

namespace engine {

void NavSurface::OnActivate() {
    Navigation::current().SetSurface(this);
}

void NavSurface::OnDeactivate() {
    if (Navigation::current()._surface == this) Navigation::current().SetSurface(nullptr);
}

}  // namespace engine
