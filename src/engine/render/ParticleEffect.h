// What a particle effect looks like. A particle's place, size and colour are a function of its age alone, so playing
// an effect costs nothing until it is drawn, and draws nothing from the game's random source.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class View;

struct ParticleEmitter {
    // Each particle takes its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    // How a particle's shape, which faces -z, is turned. `Along` points its +y the way it flies.
    enum class Facing { Tumbling, Camera, Up, Along };

    MeshRef shape;
    Material material;
    Facing facing = Facing::Tumbling;

    int count = 1;
    // Seconds after the effect starts.
    Range delay;
    Range lifetime{1, 1};
    // A looping particle starts over as soon as it ends.
    bool loops = false;

    // Where particles start: at this distance from the effect's vertical axis, and at this height.
    Range radius;
    Range height;
    // Metres a second, away from that axis and up along it.
    Range outwardSpeed;
    Range upwardSpeed;
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    float gravity = 0;
    // Degrees a second.
    Range spin;

    Range size{1, 1};
    // Both are spread evenly over a particle's life.
    std::vector<float> growth{1};
    std::vector<Color> colors{kWhite};
};

struct ParticleEffect {
    std::vector<ParticleEmitter> emitters;

    // Seconds until the last particle has gone; infinite if any loops.
    float duration() const;

    // The effect `age` seconds after its start. The same seed gives the same particles.
    void AddTo(View& view, Vec3 position, float scale, float age, std::uint32_t seed) const;
};

using ParticleEffectRef = std::shared_ptr<const ParticleEffect>;

}  // namespace engine
