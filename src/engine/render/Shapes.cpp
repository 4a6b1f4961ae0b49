#include "engine/render/Shapes.h"

#include <cmath>
#include <functional>

#include "engine/render/MeshBuilder.h"

namespace engine::shapes {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color clear{1, 1, 1, 0};

// Clockwise from the top, as seen from -z.
Vec3 OnCircle(float step, int steps, float radius) {
    const float angle = glm::radians(360.0f) * step / static_cast<float>(steps);
    return Vec3(std::sin(angle), std::cos(angle), 0) * radius;
}

MeshRef Fan(int steps, Color rim, const std::function<float(int)>& radius) {
    const auto corner = [&](int i) {
        return MeshBuilder::Corner{OnCircle(static_cast<float>(i % steps), steps, radius(i)), rim};
    };
    MeshBuilder mesh;
    for (int i = 0; i < steps; ++i) mesh.AddTriangle({Vec3(0), white}, corner(i), corner(i + 1));
    return mesh.Build();
}

void AddRectangle(MeshBuilder& mesh, Vec3 center, Vec3 right, Vec3 up) {
    mesh.AddQuad({center - right - up, white}, {center - right + up, white}, {center + right + up, white},
                 {center + right - up, white});
}

}  // namespace

MeshRef Cube() {
    const glm::mat3 axes(0.5f);
    MeshBuilder mesh;
    for (int i = 0; i < 3; ++i) {
        AddRectangle(mesh, -axes[(i + 2) % 3], axes[i], axes[(i + 1) % 3]);
        AddRectangle(mesh, axes[(i + 2) % 3], -axes[i], axes[(i + 1) % 3]);
    }
    return mesh.Build();
}

MeshRef Puff() {
    constexpr int sides = 5;
    const Vec3 pole(0, 0, 0.5f);
    const auto front = [&](int i) { return (OnCircle(static_cast<float>(i % sides), sides, 1) - pole) * 0.45f; };
    const auto back = [&](int i) { return (OnCircle(static_cast<float>(i % sides) + 0.5f, sides, 1) + pole) * 0.45f; };
    MeshBuilder mesh;
    for (int i = 0; i < sides; ++i) {
        mesh.AddTriangle(-pole, front(i), front(i + 1), white);
        mesh.AddTriangle(front(i), back(i), front(i + 1), white);
        mesh.AddTriangle(back(i), back(i + 1), front(i + 1), white);
        mesh.AddTriangle(pole, back(i + 1), back(i), white);
    }
    return mesh.Build();
}

MeshRef Glow() {
    return Fan(12, clear, [](int) { return 0.5f; });
}

MeshRef Ring() {
    constexpr int steps = 32;
    const auto at = [](int i, float radius) { return OnCircle(static_cast<float>(i % steps), steps, radius); };
    MeshBuilder mesh;
    for (int i = 0; i < steps; ++i) {
        mesh.AddQuad({at(i, 0.36f), clear}, {at(i, 0.5f), white}, {at(i + 1, 0.5f), white}, {at(i + 1, 0.36f), clear});
    }
    return mesh.Build();
}

MeshRef Sparkle() {
    return Fan(8, white, [](int i) { return i % 2 == 0 ? 0.5f : 0.16f; });
}

MeshRef Streak() {
    return Fan(4, white, [](int i) { return i % 2 == 0 ? 0.5f : 0.09f; });
}

MeshRef Cross() {
    constexpr float arm = 1.0f / 6;
    MeshBuilder mesh;
    AddRectangle(mesh, Vec3(0), {arm, 0, 0}, {0, 0.5f, 0});
    for (const float side : {-1.0f, 1.0f}) AddRectangle(mesh, {side * 2 * arm, 0, 0}, {arm, 0, 0}, {0, arm, 0});
    return mesh.Build();
}

}  // namespace engine::shapes
