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

class Scenery;

// What may differ between two draws of one mesh and material.
struct Styling {
    Color tint = kWhite;
    // How far the wind bends it, in metres for each metre of height.
    float sway = 0;
    bool castsShadow = true;
    // Set by the Scenery that holds it.
    bool isScenery = false;
};

class View {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Mat4 transform;
        Styling styling;

        bool castsShadow() const { return material->castsShadow && styling.castsShadow; }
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
    // As much of the scenery as concerns the view, which keeps it alive.
    void Add(std::shared_ptr<const Scenery> scenery);

    // Holds on to something that owns what was added.
    void Keep(std::shared_ptr<const void> owner) { _kept.push_back(std::move(owner)); }

    bool Sees(const Bounds& bounds) const { return Reaches(bounds, Vec3(0)); }
    // Whether something in these world bounds, or its shadow, could be seen.
    bool Concerns(const Bounds& bounds) const { return Reaches(bounds, ShadowReach(bounds)); }

    // World space to the clip space of a square shadow map that covers what is in sight with `resolution` texels,
    // and has `margin` more on every side.
    Mat4 ShadowProjection(int resolution, int margin) const;
    // Whether all that is in sight lies on a shadow map that was made earlier.
    bool IsCoveredBy(const Mat4& shadowProjection) const;

    const Viewpoint& viewpoint() const { return _viewpoint; }
    const Lighting& lighting() const { return _lighting; }
    const Mat4& projection() const { return _projection; }
    float time() const { return _time; }
    const std::vector<Item>& visible() const { return _visible; }
    const std::vector<Item>& shadowCasters() const { return _shadowCasters; }
    const std::vector<std::shared_ptr<const Scenery>>& sceneries() const { return _sceneries; }

private:
    bool Reaches(const Bounds& bounds, Vec3 sweep) const;
    Vec3 ShadowReach(const Bounds& bounds) const;
    Vec3 PointAtHeight(Vec3 ray, float height, float fallbackDepth) const;
    Bounds SightThrough(const Mat4& transform) const;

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
    std::vector<std::shared_ptr<const Scenery>> _sceneries;
    std::vector<std::shared_ptr<const void>> _kept;
};

}  // namespace engine
