// How a mesh's surface is drawn. Its colour and its texture multiply the vertex colours.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shading {
    Lit,
    Unlit,
    // Lit and rippling. The alpha of a vertex colour is the depth there: 0 at the shore, where foam gathers.
    Water,
    // Glowing, under a drifting crust that thickens toward the shore. Alpha is depth, as for water.
    Lava,
    // The material's colour alone, and only where something else is in front and no sought surface is the nearest.
    // A pixel takes the first of these that reaches it, and no other.
    Hidden,
    // The same, but drawn after every `Hidden` surface, so that it can ring them.
    HiddenOutline,
};

struct Material {
    Color color = kWhite;
    TextureRef texture = nullptr;
    Vec2 textureOffset{};
    Shading shading = Shading::Lit;
    bool translucent = false;
    bool doubleSided = false;
    bool castsShadow = true;
    // Where it is the nearest surface, hidden ones leave the picture alone.
    bool sought = false;
};

}  // namespace engine
