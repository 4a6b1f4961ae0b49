// Everything in a level that is only there to be looked at: ground, water, bridges, camps, trees and rocks.
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/levels/LevelLayout.h"
#include "engine/render/Scenery.h"

namespace engine {
class SceneObject;
}

namespace content {

struct Catalog;

std::shared_ptr<Scenery> BuildLandscape(const ArtLibrary& art, const LevelLayout& level);

// Shows the landscape, in its land's light, while `object` is active.
void AddLandscape(SceneObject& object, const Catalog& catalog, const LevelLayout& level);

}  // namespace content
