// One picture of a three-dimensional scene, before it is drawn: a viewpoint, the light, and the meshes that can be seen
// from there or that throw a shadow into sight. It is plain data, and needs no graphics context.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/Viewpoint.h"

namespace engine {

// What may differ between two draws of one mesh and material.
struct Styling {
    Color tint = kWhite;
    // How far the wind bends it, in metres for each metre of height.
    float sway = 0;
    bool castsShadow = true;
};

class View {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Mat4 transform;
        Styling styling;
    };

    // `time` drives the wind, the water and the clouds.
    View(const Viewpoint& viewpoint, float aspect, const Lighting& lighting, float time = 0);

    // The mesh and the material must outlive the view.
    void Add(const Mesh& mesh, const Material& material, const Mat4& transform, const Styling& styling = {});
    // The model and the materials, one for each of its slots, must outlive the view.
    void Add(const Model& model, const Pose& pose, std::span<const Material> materials, const Mat4& transform,
             const Styling& styling = {});
    // A model at rest, which the view keeps alive.
    void Add(const ModelRef& model, const Mat4& transform, const Styling& styling = {});

    // Holds on to something that owns what was added.
    void Keep(std::shared_ptr<const void> owner) { _kept.push_back(std::move(owner)); }

    bool Sees(const Bounds& bounds) const { return Reaches(bounds, Vec3(0)); }
    // Whether something in these world bounds, or its shadow, could be seen.
    bool Concerns(const Bounds& bounds) const { return Reaches(bounds, ShadowReach(bounds)); }

    // World space to the clip space of a square shadow map that covers what is in sight.
    Mat4 ShadowProjection(int resolution) const;

    const Viewpoint& viewpoint() const { return _viewpoint; }
    const Lighting& lighting() const { return _lighting; }
    const Mat4& projection() const { return _projection; }
    float time() const { return _time; }
    const std::vector<Item>& visible() const { return _visible; }
    const std::vector<Item>& shadowCasters() const { return _shadowCasters; }

private:
    bool Reaches(const Bounds& bounds, Vec3 sweep) const;
    Vec3 ShadowReach(const Bounds& bounds) const;
    Vec3 PointAtHeight(Vec3 ray, float height, float fallbackDepth) const;

    Viewpoint _viewpoint;
    float _aspect;
    Lighting _lighting;
    float _time;
    Mat4 _projection;
    std::array<Vec4, 5> _planes;
    // The heights between which shadows are received.
    float _floor;
    float _ceiling;

    std::vector<Item> _visible;
    std::vector<Item> _shadowCasters;
    std::vector<std::shared_ptr<const void>> _kept;
};

}  // namespace engine
