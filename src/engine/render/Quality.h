// How finely the world is drawn, from the cheapest way to the best. The interface is always drawn in full.
#pragma once

namespace engine {

enum class Quality {
    // At a fraction of the screen's width and height, and enlarged.
    HalfSize,
    ThreeQuarterSize,
    Plain,
    // With smoothed edges.
    Smoothed,
};

}  // namespace engine
