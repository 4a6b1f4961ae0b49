// Lends the kit the application's icons, so that building a widget takes no more than an icon's name.
#pragma once

#include <array>

#include "content/art/ArtLibrary.h"
#include "engine/core/Facility.h"

namespace content::kit {

struct Icons : Facility<Icons> {
    explicit Icons(const ArtLibrary& art) : art(art) {}

    const ArtLibrary& art;
};

// In the order of a `Resources` value.
inline const std::array<std::string, 4> kResourceIcons{"gold", "food", "wood", "stone"};

// Throws if there is no such icon.
inline TextureRef Icon(const std::string& name) {
    return Icons::current().art.icon(name);
}

}  // namespace content::kit
