/*
 * Works out each particle afresh from its seed and the effect's age, and adds it to the view.
 * AddTo deals every particle a seed, and AddParticle rolls its traits from that in a fixed order.
 * No state is kept between frames, so adding, removing or reordering a roll changes every trait
 * rolled after it.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/View.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;

// The dice of one particle, which fall the same way in every frame.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    std::uint32_t Next() {
        _state += 0x9e3779b9U;
        std::uint32_t mixed = (_state ^ (_state >> 16U)) * 0x21f0aaadU;
        mixed = (mixed ^ (mixed >> 15U)) * 0x735a2d97U;
        return mixed ^ (mixed >> 15U);
    }

    float In(ParticleEmitter::Range range) {
        // The top 24 bits fit a float exactly and give a fraction from 0 to just under 1.
        return glm::mix(range.low, range.high, static_cast<float>(Next() >> 8U) / (1U << 24U));
    }

private:
    std::uint32_t _state;
};

template <class T>
T OverLife(const std::vector<T>& keys, float life) {
    // Keys are spaced evenly: with three of them, a life of 0.75 gives place 1.5, halfway from the
    // second to the third. There must be at least one key, and a lone one is blended with itself.
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], glm::fract(place));
}

Quat Orient(const ParticleEmitter& emitter, const View& view, Vec3 velocity, float age, Dice& dice) {
    const float turned = Radians(dice.In(emitter.spin)) * age;
    const Quat camera = view.viewpoint().rotation;
    switch (emitter.facing) {
        case ParticleEmitter::Facing::Camera: return camera * glm::angleAxis(turned, kForward);
        case ParticleEmitter::Facing::Up: return Pitch(90) * glm::angleAxis(turned, kForward);
        case ParticleEmitter::Facing::Along: {
            // Only the flight across the picture counts. In the camera's space, flying toward +x
            // gives atan2(-1, 0), a turn of -90 degrees that lays +y along +x.
            const Vec3 seen = glm::conjugate(camera) * velocity;
            return camera * glm::angleAxis(std::atan2(-seen.x, seen.y), kForward);
        }
        case ParticleEmitter::Facing::Tumbling: break;
    }
    // The y part is at least 0.1, so the axis always has a length to normalize. The braces also
    // fix the order of the three rolls.
    const Vec3 axis{dice.In({-1, 1}), dice.In({0.1f, 1}), dice.In({-1, 1})};
    return glm::angleAxis(dice.In({0, kFullTurn}) + turned, glm::normalize(axis));
}

void AddParticle(View& view, const ParticleEmitter& emitter, const NodePose& origin, int index, float age, Dice dice) {
    const float lifetime = dice.In(emitter.lifetime);
    age -= dice.In(emitter.delay);
    if (age < 0 || (age >= lifetime && !emitter.loops)) return;
    // Each round of a loop rolls new traits, while lifetime and delay, rolled before this, stay
    // the same. With a lifetime of 2, an age of 5 is round 2 at age 1.
    dice = Dice(dice.Next() + static_cast<std::uint32_t>(age / lifetime));
    age = std::fmod(age, lifetime);

    // Each particle has its own slice of the circle, so that a small burst still goes all ways.
    const float angle = (static_cast<float>(index) + dice.In({0, 1})) * kFullTurn / static_cast<float>(emitter.count);
    const Vec3 outward(std::cos(angle), 0, std::sin(angle));
    Vec3 position = outward * dice.In(emitter.radius);
    position += kUp * dice.In(emitter.height);
    Vec3 launch = outward * dice.In(emitter.outwardSpeed);
    launch += kUp * dice.In(emitter.upwardSpeed);

    const float slowed = std::exp(-emitter.drag * age);
    // Drag slows the launch but not the fall. Without drag the formula would divide zero by zero,
    // so the plain age stands in.
    position +=
        launch * (emitter.drag > 0 ? (1 - slowed) / emitter.drag : age) - kUp * (emitter.gravity * age * age / 2);
    // Particles come to rest at the height of the effect's origin instead of sinking below it.
    position.y = std::max(position.y, 0.0f);

    const float life = age / lifetime;
    const float size = dice.In(emitter.size) * OverLife(emitter.growth, life);
    const Quat rotation = Orient(emitter, view, launch * slowed - kUp * (emitter.gravity * age), age, dice);
    const NodePose pose{origin.position + position * origin.scale, rotation, origin.scale * size};
    view.Add(*emitter.shape, emitter.material, pose.matrix(), {.tint = OverLife(emitter.colors, life)});
}

}  // namespace

float ParticleEffect::duration() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : emitters) {
        if (emitter.loops) return std::numeric_limits<float>::infinity();
        // The latest possible end, not the one actually rolled: a delay of up to 0.5 and a
        // lifetime of up to 2 give 2.5.
        longest = std::max(longest, emitter.delay.high + emitter.lifetime.high);
    }
    return longest;
}

void ParticleEffect::AddTo(View& view, Vec3 position, float scale, float age, std::uint32_t seed) const {
    const NodePose origin{.position = position, .scale = Vec3(scale)};
    // Dice step their state by a constant, so raw seeds one such step apart would deal nearly the
    // same run of numbers. Rolling once first breaks that up.
    Dice seeds(Dice(seed).Next());
    for (const ParticleEmitter& emitter : emitters) {
        for (int i = 0; i < emitter.count; ++i) AddParticle(view, emitter, origin, i, age, Dice(seeds.Next()));
    }
}

}  // namespace engine
