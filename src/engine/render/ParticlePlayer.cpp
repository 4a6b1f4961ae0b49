/*
 * Remembers only when the effect started and with which seed, and draws it from those at the
 * clock's present time.
 */
#include "engine/render/ParticlePlayer.h"

#include "engine/core/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticlePlayer::Play() {
    _startTime = Clock::current().time();
    _seed = Graphics::current().NextParticleSeed();
}

bool ParticlePlayer::isPlaying() const {
    return _startTime && age() < _effect->duration();
}

void ParticlePlayer::AddTo(View& view) const {
    if (!isPlaying()) return;
    const Mat4 world = object().localToWorld();
    // The object's rotation is not passed on, and its scale is read from its y axis alone.
    _effect->AddTo(view, Vec3(world[3]), glm::length(Vec3(world[1])), age(), _seed);
}

void ParticlePlayer::OnActivate() {
    Drawable::OnActivate();
    if (_start == Start::OnActivation) Play();
}

void ParticlePlayer::OnDeactivate() {
    Drawable::OnDeactivate();
    _startTime.reset();
}

float ParticlePlayer::age() const {
    // Subtracted as doubles, since a float clock past 100000 seconds would move in steps of about
    // 8 milliseconds.
    return static_cast<float>(Clock::current().time() - _startTime.value_or(0));
}

}  // namespace engine
