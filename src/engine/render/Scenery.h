// Thousands of models that never move, such as the ground and its trees, without a scene object for each. They are kept
// in square cells, so that a view looks only at those near it.
#pragma once

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/View.h"

namespace engine {

class Scenery {
public:
    // `transform` is in world space.
    void Add(const ModelRef& model, const Mat4& transform = Mat4(1), Styling styling = {});

    // For View::Add.
    void AddItemsTo(View& view) const;
    // Appends all that throws a shadow onto a shadow map.
    void CollectShadowCasters(const Mat4& shadowProjection, std::vector<View::Item>& casters) const;

private:
    struct Cell {
        Bounds bounds;
        std::vector<View::Item> items;
    };

    std::map<std::pair<int, int>, Cell> _cells;
    std::unordered_set<ModelRef> _models;
};

using SceneryRef = std::shared_ptr<const Scenery>;

}  // namespace engine
