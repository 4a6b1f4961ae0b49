// Fades a widget together with everything beneath it. An object may hold several, each set by its own owner, such as
// a bar that fades when full and a layer that fades it out of the way: they fade it together.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class CanvasGroup : public Widget {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = Clamp01(alpha); }

    // That of all the groups on `object`, its ancestors' left out.
    static float AlphaOf(const SceneObject& object) {
        float alpha = 1;
        for (const auto& component : object.components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) alpha *= group->alpha();
        }
        return alpha;
    }

private:
    float _alpha;
};

}  // namespace engine
