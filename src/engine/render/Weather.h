// Fills the air with a looping particle effect, such as falling snow, by repeating it on a grid around what is in view.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

class Weather : public Drawable {
public:
    // The effect should spread over a disc of about this radius.
    static constexpr float kRadius = 7;

    explicit Weather(ParticleEffectRef effect) : _effect(std::move(effect)) {}

    void AddTo(View& view) const override;

private:
    ParticleEffectRef _effect;
};

}  // namespace engine
