/*
 * Asks the clear list how far each active arrow must go toward the screen's middle to stand free,
 * and moves it by just that much.
 */
#include "content/screens/battle/ArrowBorder.h"

#include "engine/core/Screen.h"

namespace content {
namespace {

// In canvas units, between an arrow and a widget that it steps past.
constexpr float kGap = 8;

}  // namespace

void ArrowBorder::Arrange(const ClearList& list) {
    const float scale = object().scale().x;
    const Vec2 middle = Screen::current().size() / 2.0f;
    const Vec2 half(_reach * scale);
    for (SceneObject* arrow : object().children()) {
        if (!arrow->activeInScene()) continue;
        const Vec2 at(arrow->position());
        const float fromMiddle = glm::distance(at, middle);
        // An arrow at the very middle has no direction to step in, and dividing by a distance of 0
        // would spoil its position.
        if (fromMiddle < 1) continue;
        const Vec2 inward = (middle - at) / fromMiddle;
        const std::optional<float> step =
            list.ClearAlong(Rect::Between(at - half, at + half), inward, {ClearKind::Display, ClearKind::Control},
                            kGap * scale, fromMiddle);
        if (step && *step > 0) arrow->setPosition(Vec3(at + inward * *step, 0));
    }
}

}  // namespace content
