/*
 * Fixes a footprint in the world on activation, then offers it to the mesh as a barrier, a hole or
 * both. The navigation calls Obstruct on its obstacles before GiveWay, so a body edges out of
 * barriers gathered in the same frame. The hole's id links the two: it is set while a hole is
 * open, and CloseHole empties it.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/core/Clock.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

// A body's hole is a little smaller than the body, so that it does not open under those who stand against it.
constexpr float kBodyHoleMargin = -0.2f;
constexpr float kGiveWaySpeed = 4;

}  // namespace

void NavObstacle::OnActivate() {
    const auto turned = [this](Vec2 local) { return OnGround(object().rotation() * Vec3(local.x, 0, local.y)); };
    _placed = _footprint;
    _placed.center = OnGround(object().position()) + turned(_footprint.center);
    _placed.axis = Normalized(turned(_footprint.axis));

    Navigation& navigation = Navigation::current();
    navigation._obstacles.push_back(this);
    if (!_isBody) return;
    _body = {.radius = _placed.radius, .isRooted = true, .position = _placed.center};
    navigation._crowd.Add(_body);
}

void NavObstacle::OnDeactivate() {
    Navigation& navigation = Navigation::current();
    std::erase(navigation._obstacles, this);
    if (_isBody) navigation._crowd.Remove(_body);
    CloseHole();
}

void NavObstacle::Obstruct(NavMesh& mesh, Barriers& barriers) {
    if (!_isBody) barriers.Add(_placed, _carving);
    if (!_carving) {
        CloseHole();
    } else if (!_hole) {
        // The hole keeps the shape it was opened with; a new one is cut only once the id is empty
        // again.
        _hole = mesh.AddHole(_placed.Grown(_isBody ? kBodyHoleMargin : 0));
    }
}

void NavObstacle::GiveWay(const Barriers& barriers) {
    if (!_isBody) return;
    const Vec2 step = barriers.WayOut(_placed.center, _placed.radius / 2) * (kGiveWaySpeed * DeltaTime());
    if (step == Vec2(0)) return;

    // The hole lies at the old position, so it closes before the body moves, and the next Obstruct
    // can open one at the new place.
    CloseHole();
    _body.position = _placed.center += step;
    object().setPosition(object().position() + Vec3(step.x, 0, step.y));
}

void NavObstacle::CloseHole() {
    if (_hole) Navigation::current()._mesh->RemoveHole(*_hole);
    _hole.reset();
}

}  // namespace engine
