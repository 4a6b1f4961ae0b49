// Fades a widget together with everything beneath it.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class CanvasGroup : public Widget {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = Clamp01(alpha); }

private:
    float _alpha;
};

}  // namespace engine
