// Shows scenery while its object is active. The scenery stands in world space, wherever the object is.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Scenery.h"

namespace engine {

class SceneryRenderer : public Drawable {
public:
    explicit SceneryRenderer(SceneryRef scenery) : _scenery(std::move(scenery)) {}

    void AddTo(View& view) const override { view.Add(_scenery); }

private:
    SceneryRef _scenery;
};

}  // namespace engine
