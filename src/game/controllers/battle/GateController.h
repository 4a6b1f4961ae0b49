// What the gate system needs to know of a gate's doors.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
// A declaration is enough here, since the header only stores and returns handles to it.
class AnimationController;
}

namespace Game {

struct GateControllerFields {
    float _animationDuration = 0;
    // A radius around the gate's own position, as OnFrame draws it.
    float _openRange = 0;
    std::vector<Handle<AnimationController>> _animators;
};

class GateController : public Component, private GateControllerFields {
public:
    explicit GateController(GateControllerFields fields) : GateControllerFields(std::move(fields)) {}

    float animationDuration() const { return _animationDuration; }
    float openRange() const { return _openRange; }
    // A reference into this controller, so it must not be kept longer than the gate.
    const std::vector<Handle<AnimationController>>& animators() const { return _animators; }

private:
    void OnFrame() override;
};

}  // namespace Game
