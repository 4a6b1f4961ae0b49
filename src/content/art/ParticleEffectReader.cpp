/*
 * Turns a YAML list into a ParticleEffect, one emitter for each entry and in the same order.
 * ReadEmitter looks up the named shape, which also decides how the particles face and are shaded,
 * and reads the rest through small helpers that check ranges and lists. Fields read with node[...]
 * are treated as required, and the others fall back to a default.
 */
#include "content/art/ParticleEffectReader.h"

#include <array>

#include "engine/render/Shapes.h"

namespace content {
namespace {

using Range = ParticleEmitter::Range;
using enum ParticleEmitter::Facing;

// Tumbling shapes are solid and lit like any model; flat ones glow.
struct Shape {
    MeshRef (*make)();
    ParticleEmitter::Facing facing;
};

constexpr std::array<std::string_view, 8> kShapeNames{"chip",    "puff",  "leaf",   "glow",
                                                      "sparkle", "cross", "streak", "ring"};
// Runs parallel to kShapeNames: the index of a name picks its shape, so "leaf" at 2 gives
// shapes::Leaf, Tumbling. Add, remove or move entries in both tables together.
constexpr std::array<Shape, kShapeNames.size()> kShapes{{{shapes::Cube, Tumbling},
                                                         {shapes::Puff, Tumbling},
                                                         {shapes::Leaf, Tumbling},
                                                         {shapes::Glow, Camera},
                                                         {shapes::Sparkle, Camera},
                                                         {shapes::Cross, Camera},
                                                         {shapes::Streak, Along},
                                                         {shapes::Ring, Up}}};

Range ReadRange(const DataNode& value) {
    // A single number stands for both ends, so 3 becomes 3 to 3, while [1, 3] is taken as it is
    // and [3, 1] is refused.
    const Vec2 ends = value.isList() ? value.As<Vec2>() : Vec2(value.As<float>());
    value.Require(ends.x <= ends.y, "the lower end comes first");
    return {ends.x, ends.y};
}

// For a range that may be left out; a missing field gives the default Range.
Range ReadRange(const DataNode& emitter, std::string_view field) {
    const auto value = emitter.Find(field);
    return value ? ReadRange(*value) : Range{};
}

template <class T>
std::vector<T> ReadKeys(const DataNode& list) {
    std::vector<T> keys;
    for (const DataNode& key : list.items()) keys.push_back(key.As<T>());
    // An empty list is refused here, so growth and colors hold at least one key in each emitter
    // that is read.
    list.Require(!keys.empty(), "needs at least one entry");
    return keys;
}

ParticleEmitter ReadEmitter(const DataNode& node) {
    const Shape& shape = kShapes[node["shape"].OneOf(kShapeNames)];
    // Flat shapes are unlit and translucent whatever the file says. "glows" matters only to
    // tumbling ones, which it makes unlit but leaves opaque.
    const bool flat = shape.facing != Tumbling;
    const Range lifetime = ReadRange(node["lifetime"]);
    // Only the low end needs the check, as ReadRange has already made sure that the high end is no
    // smaller. [0, 2] fails, [0.5, 2] passes.
    node["lifetime"].Require(lifetime.low > 0, "must be positive");
    return {.shape = shape.make(),
            .material = {.shading = flat || node.Get<bool>("glows") ? Shading::Unlit : Shading::Lit,
                         .translucent = flat,
                         .castsShadow = false},
            .facing = shape.facing,
            .count = node["count"].InRange(1, 200),
            .delay = ReadRange(node, "delay"),
            .lifetime = lifetime,
            .loops = node.Get<bool>("loops"),
            .radius = ReadRange(node, "radius"),
            .height = ReadRange(node, "height"),
            .outwardSpeed = ReadRange(node, "outwardSpeed"),
            .upwardSpeed = ReadRange(node, "upwardSpeed"),
            .drag = node.Get<float>("drag"),
            .gravity = node.Get<float>("gravity"),
            .spin = ReadRange(node, "spin"),
            .size = ReadRange(node["size"]),
            .growth = ReadKeys<float>(node["growth"]),
            .colors = ReadKeys<Color>(node["colors"])};
}

}  // namespace

ParticleEffectRef ReadParticleEffect(const DataNode& file) {
    auto effect = std::make_shared<ParticleEffect>();
    for (const DataNode& emitter : file.items()) effect->emitters.push_back(ReadEmitter(emitter));
    // Comes after the loop, once the emitters have asked for all the fields they know.
    file.RejectUnknownFields();
    return effect;
}

}  // namespace content
