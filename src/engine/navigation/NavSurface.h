// Lays out the ground that agents walk on while it is active. One surface counts at a time: the one activated last.
#pragma once

#include "engine/navigation/NavLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class NavSurface : public Component {
public:
    // The layout is in the world's space, wherever the object is.
    explicit NavSurface(NavLayout layout) : _layout(std::move(layout)) {}

    const NavLayout& layout() const { return _layout; }

private:
    void OnActivate() override;
    void OnDeactivate() override;

    NavLayout _layout;
};

}  // namespace engine
