// A price in up to four resources. What the stock does not cover is tinted.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/Resources.h"

namespace Game {

// The slots are gold, food, wood and stone.
struct CostControllerFields {
    Color _inactiveColor;
    std::array<Handle<SceneObject>, 4> _roots;
    std::array<Handle<Image>, 4> _icons;
    std::array<Handle<Text>, 4> _values;
};

class CostController : public Component, private CostControllerFields {
public:
    explicit CostController(const CostControllerFields& fields) : CostControllerFields(fields) {}

    void SetValues(Resources cost, Resources resources);
};

}  // namespace Game
