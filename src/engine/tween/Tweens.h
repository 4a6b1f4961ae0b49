// Plays every running tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens : public Facility<Tweens> {
public:
    Tweens();
    ~Tweens();

    void Advance();
    // Sends every tween to its end, running the callbacks, and stops the endless ones.
    void CompleteAll();
    std::size_t runningCount() const;

private:
    friend class Tween;
    TweenState& Add();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine
