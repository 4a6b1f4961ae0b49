// Plays a particle effect at its object, on the game's clock. The particles follow the object and take its scale.
#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

class ParticlePlayer : public Drawable {
public:
    enum class Start { OnActivation, OnRequest };

    explicit ParticlePlayer(ParticleEffectRef effect, Start start = Start::OnActivation)
        : _effect(std::move(effect)), _start(start) {}

    // From the beginning.
    void Play();
    bool isPlaying() const;

    void AddTo(View& view) const override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    float age() const;

    ParticleEffectRef _effect;
    Start _start;
    std::optional<double> _startTime;
    std::uint32_t _seed = 0;
};

}  // namespace engine
