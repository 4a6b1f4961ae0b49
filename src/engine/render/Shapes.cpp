/*
 * Builds each shape from triangles and rectangles through MeshBuilder, which takes the facing from
 * the order of corners. The round ones share OnCircle, whose clockwise steps make them face -z.
 * Steps wrap round at the end, so that the last corner meets the first exactly.
 */
#include "engine/render/Shapes.h"

#include <cmath>
#include <functional>

#include "engine/render/MeshBuilder.h"

namespace engine::shapes {
namespace {

// White even where it is clear, so that a fade changes only the alpha and does not darken.
constexpr Color kClear = kWhite.WithAlpha(0);

// Clockwise from the top, as seen from -z.
Vec3 OnCircle(float step, int steps, float radius) {
    // Step 0 is at +y, and a quarter of the way round is at +x.
    const float angle = Radians(360.0f) * step / static_cast<float>(steps);
    return Vec3(std::sin(angle), std::cos(angle), 0) * radius;
}

MeshRef Fan(int steps, Color rim, const std::function<float(int)>& radius) {
    const auto corner = [&](int i) {
        // The radius gets the unwrapped step, so it must give the same for `steps` as for 0. Radii
        // that alternate need an even count.
        return MeshBuilder::Corner{OnCircle(static_cast<float>(i % steps), steps, radius(i)), rim};
    };
    MeshBuilder mesh;
    for (int i = 0; i < steps; ++i) mesh.AddTriangle({Vec3(0), kWhite}, corner(i), corner(i + 1));
    return mesh.Build();
}

void AddRectangle(MeshBuilder& mesh, Vec3 center, Vec3 right, Vec3 up) {
    // `right` and `up` are half the sides, and the face looks against their cross product: right
    // +x and up +y face -z.
    mesh.AddQuad({center - right - up, kWhite}, {center - right + up, kWhite}, {center + right + up, kWhite},
                 {center + right - up, kWhite});
}

}  // namespace

MeshRef Cube() {
    const glm::mat3 axes(0.5f);
    MeshBuilder mesh;
    for (int i = 0; i < 3; ++i) {
        AddRectangle(mesh, -axes[(i + 2) % 3], axes[i], axes[(i + 1) % 3]);
        // Turning `right` round flips the facing, so that the opposite side also looks outward.
        AddRectangle(mesh, axes[(i + 2) % 3], -axes[i], axes[(i + 1) % 3]);
    }
    return mesh.Build();
}

MeshRef Puff() {
    constexpr int kSides = 5;
    const Vec3 pole(0, 0, 0.5f);
    // The two rings of five are half a step apart and, with the poles, form an icosahedron of 20
    // triangles. Ring corners lie about 0.503 from the middle, close to the poles' 0.5.
    const auto front = [&](int i) { return (OnCircle(static_cast<float>(i % kSides), kSides, 1) - pole) * 0.45f; };
    const auto back = [&](int i) {
        return (OnCircle(static_cast<float>(i % kSides) + 0.5f, kSides, 1) + pole) * 0.45f;
    };
    MeshBuilder mesh;
    for (int i = 0; i < kSides; ++i) {
        mesh.AddTriangle(-pole, front(i), front(i + 1), kWhite);
        mesh.AddTriangle(front(i), back(i), front(i + 1), kWhite);
        mesh.AddTriangle(back(i), back(i + 1), front(i + 1), kWhite);
        mesh.AddTriangle(pole, back(i + 1), back(i), kWhite);
    }

    // Lit as a sphere, or it would pass for a stone.
    const MeshRef faceted = mesh.Build();
    std::vector<Vertex> rounded = faceted->vertices();
    // The ball is centred on the origin, so the way to a corner is also its normal there.
    for (Vertex& vertex : rounded) vertex = Vertex::Pack(vertex.position, Normalized(vertex.position), kWhite);
    return std::make_shared<Mesh>(rounded, faceted->indices());
}

MeshRef Leaf() {
    const Vec3 across(0.15f, 0.25f, 0);
    const Vec3 along(-0.15f, 0.25f, 0);
    MeshBuilder mesh;
    AddRectangle(mesh, Vec3(0), across, along);
    // Swapping the two directions gives the same rhombus facing +z.
    AddRectangle(mesh, Vec3(0), along, across);
    return mesh.Build();
}

MeshRef Glow() {
    return Fan(12, kClear, [](int) { return 0.5f; });
}

MeshRef Ring() {
    constexpr int kSteps = 32;
    const auto at = [](int i, float radius) { return OnCircle(static_cast<float>(i % kSteps), kSteps, radius); };
    MeshBuilder mesh;
    for (int i = 0; i < kSteps; ++i) {
        mesh.AddQuad({at(i, 0.36f), kClear}, {at(i, 0.5f), kWhite}, {at(i + 1, 0.5f), kWhite},
                     {at(i + 1, 0.36f), kClear});
    }
    return mesh.Build();
}

MeshRef Sparkle() {
    return Fan(8, kWhite, [](int i) { return i % 2 == 0 ? 0.5f : 0.16f; });
}

MeshRef Streak() {
    // Steps 0 and 2, the top and bottom, reach 0.5, while the sides reach only 0.09.
    return Fan(4, kWhite, [](int i) { return i % 2 == 0 ? 0.5f : 0.09f; });
}

MeshRef Cross() {
    constexpr float kArm = 1.0f / 6;
    MeshBuilder mesh;
    AddRectangle(mesh, Vec3(0), {kArm, 0, 0}, {0, 0.5f, 0});
    // The side squares run from 1/6 to 1/2 and so meet the upright bar without overlapping it.
    for (const float side : {-1.0f, 1.0f}) AddRectangle(mesh, {side * 2 * kArm, 0, 0}, {kArm, 0, 0}, {0, kArm, 0});
    return mesh.Build();
}

}  // namespace engine::shapes
