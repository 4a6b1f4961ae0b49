// Lays the tutorial's hand out around what it points at. The hand itself stands on its target and turns away from the
// middle of the screen; its picture stops short of every button and price that the tutorial's hands point at, and of
// the hero, over the whole of its bob. It lies on the near side of the target, toward the middle of the screen, unless
// the far side is closer and on the screen.
#pragma once

#include <vector>

#include "content/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/tutorial/TutorialHandController.h"

namespace content {

struct HandReachFields {
    Handle<TutorialHandController> _hand{};
    // A child of the part that bobs, pivoted at the fingertip and pointing up.
    Handle<UiRect> _picture{};
    // How far the part that bobs rises, in canvas units.
    float _bob = 0;
    // Whose targets the picture keeps clear of, its own hand among them.
    std::vector<Handle<TutorialHandController>> _hands;
};

class HandReach : public Component, private HandReachFields {
public:
    explicit HandReach(HandReachFields fields) : HandReachFields(std::move(fields)) {}

private:
    void OnWake() override;
    void Arrange();
};

// In pixels: what an element that the tutorial points at covers, with the buttons and prices that hang on it.
std::vector<Rect> OffersOf(SceneObject& target);

}  // namespace content
