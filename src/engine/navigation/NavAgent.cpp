/*
 * Ties a scene object to a walker of the crowd. While active, the agent is listed with Navigation;
 * FollowObject carries a move made by others from the object to the walker, and MoveObject lets
 * the object glide after the walker and turn. `_shownAt`, the ground position last seen or set on
 * the object, is what tells a move by hand from the agent's own.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Clock.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

// Below this fraction of its speed an agent turns ever more slowly, or one that is jostled would spin on the spot.
constexpr float kFullTurnPace = 0.5f;
// A walker that is shoved or put back on the mesh gets there in one jump. Its object glides after it.
constexpr float kCatchUpSpeed = 4;

}  // namespace

NavAgent::NavAgent(const NavAgentFields& fields)
    : _walker{.radius = fields._radius, .speed = fields._speed, .acceleration = fields._acceleration},
      _angularSpeed(fields._angularSpeed),
      _baseOffset(fields._baseOffset) {}

void NavAgent::OnActivate() {
    _walker.position = _shownAt = OnGround(object().position());
    Navigation::current()._agents.push_back(this);
    Navigation::current()._crowd.Add(_walker);
}

void NavAgent::OnDeactivate() {
    std::erase(Navigation::current()._agents, this);
    Navigation::current()._crowd.Remove(_walker);
    _walker.destination.reset();
    _walker.drive.reset();
    _request.reset();
}

void NavAgent::setAreaMask(AreaMask mask) {
    // Just the remembered request is dropped: the walker keeps its old destination until a new one
    // is set.
    if (std::exchange(_walker.areaMask, mask) != mask) _request.reset();
}

Vec3 NavAgent::velocity() const {
    const Vec2 velocity = _walker.drive.value_or(_walker.velocity);
    return {velocity.x, 0, velocity.y};
}

bool NavAgent::SetDestination(Vec3 point) {
    const Navigation& navigation = Navigation::current();
    if (!activeAndEnabled() || !navigation.mesh()) return false;
    // The same point on an unchanged mesh needs no new search, so repeating a request is cheap. A
    // rebuilt tile changes the revision and brings a fresh one.
    if (_request == OnGround(point) && _requestMeshRevision == navigation.mesh()->revision()) return true;

    const auto placed = navigation.FindNearest(point, NavMesh::kDestinationRange, _walker.areaMask);
    // A refusal leaves the earlier destination in force.
    if (!placed) return false;
    _request = OnGround(point);
    _requestMeshRevision = navigation.mesh()->revision();
    _destination = *placed;
    _walker.destination = OnGround(*placed);
    return true;
}

void NavAgent::FollowObject() {
    const bool wasMovedByHand = OnGround(object().position()) != _shownAt;
    if (!wasMovedByHand) return;
    _walker.position = _shownAt = OnGround(object().position());
    // Leaving and joining again drops the seat and velocity that belong to the old place; the
    // destination stays.
    Navigation::current()._crowd.Remove(_walker);
    Navigation::current()._crowd.Add(_walker);
}

void NavAgent::MoveObject() {
    const Vec2 gap = _walker.position - _shownAt;
    const float stride = (_walker.speed + kCatchUpSpeed) * DeltaTime();
    const Vec2 point = glm::length(gap) > stride ? _shownAt + Normalized(gap) * stride : _walker.position;
    object().setPosition(Navigation::current().OnSurface(point) + kUp * _baseOffset);
    // Read back rather than taken from `point`, so that rounding cannot pass for a move by hand.
    _shownAt = OnGround(object().position());
    if (!_updateRotation || _walker.heading == Vec2(0)) return;

    // From half its speed upwards the agent turns at the full rate. At a quarter, the eagerness of
    // 0.5 is squared to 0.25, which makes 135 of 540 degrees a second.
    const float eagerness = Clamp01(glm::length(_walker.heading) / (_walker.speed * kFullTurnPace));
    const float step = _angularSpeed * Square(eagerness) * DeltaTime();
    const float error = SignedAngle(Flat(object().forward()), {_walker.heading.x, 0, _walker.heading.y}, kUp);
    object().Rotate(Yaw(std::clamp(error, -step, step)));
}

}  // namespace engine
