/*
 * Splits what is added into things the camera can see and things whose shadow may fall into sight,
 * and fits a shadow map's projection to the space in view. The constructor derives clipping planes
 * and a band of heights from the viewpoint, and the later tests rest on these. The model overloads
 * of Add come down to the mesh overload, where one box test fills the visible list and another,
 * stretched along the light, fills the shadow casters.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/Scenery.h"

namespace engine {
namespace {

// All in units of the lens's focus.
constexpr float kFloorBelowFocus = 0.04f;
constexpr float kCeilingAboveFocus = 0.12f;
constexpr float kNearestShadow = 0.6f;
constexpr float kFarthestShadow = 1.7f;

// The four sides and the far end of what a projection sees, facing inward.
std::array<Vec4, 5> ClippingPlanes(const Mat4& projection) {
    // Clip space holds a point while x, y and z lie between -w and w, so each sum or difference of
    // rows is a plane whose product with (point, 1) is not negative inside. The near side has no
    // plane, so a box just before it can still pass.
    const Mat4 rows = glm::transpose(projection);
    return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
}

}  // namespace

// Members are initialised in order of declaration, so _projection must stay declared before
// _planes.
View::View(const Viewpoint& viewpoint, float aspect, const Lighting& lighting, float time)
    : _viewpoint(viewpoint),
      _aspect(aspect),
      _lighting(lighting),
      _time(time),
      _projection(viewpoint.Projection(aspect)),
      _planes(ClippingPlanes(_projection)) {
    _lighting.sunDirection = glm::normalize(lighting.sunDirection);
    const float focus = viewpoint.lens.focus;
    const float focusHeight = viewpoint.position.y + viewpoint.forward().y * focus;
    _floor = focusHeight - focus * kFloorBelowFocus;
    _ceiling = focusHeight + focus * kCeilingAboveFocus;
}

void View::Add(const Mesh& mesh, const Material& material, const Mat4& transform, const Styling& styling) {
    const Bounds bounds = mesh.bounds().Transformed(transform);
    const Item item{&mesh, &material, transform, styling};
    if (Sees(bounds)) _visible.push_back(item);
    // The sweep can only widen the test, so a caster that is visible lands in both lists.
    if (item.castsShadow() && Concerns(bounds)) _shadowCasters.push_back(item);
}

void View::Add(const Model& model, const Pose& pose, std::span<const Material> materials, const Mat4& transform,
               const Styling& styling) {
    const std::vector<Mat4> nodes = model.PlaceNodes(pose, transform);
    for (const Model::Part& part : model.parts) Add(*part.mesh, materials[part.material], nodes[part.node], styling);
}

void View::Add(const ModelRef& model, const Mat4& transform, const Styling& styling) {
    Keep(model);
    Add(*model, model->restPose, model->materials, transform, styling);
}

void View::Add(SceneryRef scenery) {
    // This has to come before the move, which leaves the pointer empty.
    scenery->AddItemsTo(*this);
    _sceneries.push_back(std::move(scenery));
}

// Adds the box's half extent along each plane's normal to the distance of its centre, and the
// sweep only where it leads inward. With normal (1, 0, 0), w 5, centre x -7 and half size 1 the
// sum is -1, outside; a sweep of 3 along x makes it 2, inside.
bool View::Reaches(const Bounds& bounds, Vec3 sweep) const {
    const Vec3 center = bounds.center();
    const Vec3 half = bounds.size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        const float reach = glm::dot(glm::abs(inward), half) + std::max(glm::dot(inward, sweep), 0.0f);
        return glm::dot(inward, center) + plane.w + reach >= 0;
    });
}

Vec3 View::ShadowReach(const Bounds& bounds) const {
    const float drop = std::max(bounds.max.y - _floor, bounds.size().y);
    // Scaled so that it falls by exactly `drop`: a sun at (0.6, 0.8, 0) and a drop of 8 give (-6,
    // -8, 0). The sun must not lie on the horizon, where y is 0.
    return -_lighting.sunDirection * (drop / _lighting.sunDirection.y);
}

Vec3 View::PointAtHeight(Vec3 ray, float height, float fallbackDepth) const {
    const float focus = _viewpoint.lens.focus;
    // The ray is 1 deep, so this factor is a depth. From 40 above the height, a ray with y -0.5
    // gets 80; with y -0.2 it gets 200, which a focus of 54 cuts to 91.8.
    const float depth = ray.y < 0 ? (height - _viewpoint.position.y) / ray.y : fallbackDepth * focus;
    return ray * std::clamp(depth, kNearestShadow * focus, kFarthestShadow * focus);
}

// Around the space in which shadows are received. `transform` is applied to points relative to the viewpoint.
Bounds View::SightThrough(const Mat4& transform) const {
    // An inside-out box, so that the first point joined replaces both ends.
    Bounds sight{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 ray = _viewpoint.RayThrough(corner, _aspect);
        for (const Vec3& point : {PointAtHeight(ray, _ceiling, 0), PointAtHeight(ray, _floor, kFarthestShadow)}) {
            const Vec3 transformed(transform * Vec4(point, 1));
            sight = sight.Joined({transformed, transformed});
        }
    }
    return sight;
}

bool View::IsCoveredBy(const Mat4& shadowProjection) const {
    // The translation turns points relative to the viewpoint into world points before they are
    // projected.
    const Bounds sight = SightThrough(glm::translate(shadowProjection, _viewpoint.position));
    return glm::all(glm::lessThan(glm::max(-sight.min, sight.max), Vec3(1)));
}

Mat4 View::ShadowProjection(int resolution, int margin) const {
    // With its up along the line of sight, the map wastes least on the long strip of ground that is in view.
    const Vec3 up = _viewpoint.forward() * Vec3(1, 0, 1) + Vec3(0, 0, 0.001f);
    const glm::mat3 toLight(glm::lookAtLH(Vec3(0), -_lighting.sunDirection, up));
    const Bounds sight = SightThrough(Mat4(toLight));

    // The map keeps its size and moves by whole texels, or the shadows' edges would crawl as the camera moves.
    const float grain = _viewpoint.lens.focus / 50;
    // Rounding up to a coarse step hides small changes of size, which would otherwise change the
    // texel too.
    const Vec2 size = glm::ceil(Vec2(sight.size()) / grain) * grain;
    const Vec2 texel = size / static_cast<float>(resolution);
    const Vec3 offset = toLight * _viewpoint.position;
    // With texels of 0.1 and a margin of 8, an edge at 12.34 becomes 123 - 8 = 115 texels, or
    // 11.5, and stays there when it moves to 12.39.
    const Vec2 low = (glm::floor(Vec2(sight.min + offset) / texel) - Vec2(margin)) * texel;
    const Vec2 high = low + Vec2(resolution + 2 * margin) * texel;
    // Depth grows away from the sun, so the near plane is drawn back to take in casters that stand
    // before the space in sight.
    const float near = sight.min.z + offset.z - _viewpoint.lens.focus;
    const float far = sight.max.z + offset.z + _viewpoint.lens.focus / 2;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, near, far) * Mat4(toLight);
}

}  // namespace engine
