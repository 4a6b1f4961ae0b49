// A unit's health as a grid of points.
#pragma once

#include <vector>

#include "engine/core/Pool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Game {

struct HealthBarControllerFields {
    Handle<Grid> _gridLayoutGroup;
    int _maxGridColumnCount = 0;
    // The first point, and the template of the others.
    Handle<Image> _healthPointInstance;
    // A lost point's colour; then a friend's colours from low to full health, the first of which is also an enemy's.
    std::vector<Color> _healthColors;
    // Fades a bar that is full or empty, so that the wounded stand out of a crowd. May be absent.
    Handle<CanvasGroup> _fade{};
    float _fullAlpha = 1;
    float _emptyAlpha = 1;
};

class HealthBarController : public Component, private HealthBarControllerFields {
public:
    explicit HealthBarController(HealthBarControllerFields fields);

    void Init(int maxHealth, bool isEnemy);
    void SetValue(int value, bool isEnemy);

private:
    Color LitColor(int value, bool isEnemy) const;

    Pool<Handle<Image>> _healthPointsPool;
    std::vector<Handle<Image>> _healthPoints;
    int _maxHealth = 0;
};

}  // namespace Game
