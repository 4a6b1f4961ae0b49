/*
 * Steers a walker through Detour's corridor, which holds its position, its target and the polygons
 * between. KeepOnMesh restores a valid first polygon, from which searches and slides start.
 * FollowDestination then keeps, slides, replaces or straightens the path, and MoveTo carries the
 * walker along. What must last between calls is in the walker's progress, where an empty goal
 * forces a new search.
 */
#include "engine/navigation/Pathing.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A walker off the mesh looks ever farther for it: a short wait is better than a leap over its neighbours.
constexpr float kFirstRescueRange = 1;
constexpr float kRescueRangePerSecond = 6;
constexpr float kLastRescueRange = 32;

constexpr float kSamePoint = 0.02f;
constexpr float kLongestGoalSlide = 2;
constexpr float kCutCornerSeconds = 0.25f;
constexpr float kRetrySeconds = 0.4f;
constexpr float kReconsiderSeconds = 1.5f;
// Detour's crowd starts a search of its own if one of this many polygons ahead is gone.
constexpr int kLookAhead = 10;

}  // namespace

Vec2 Pathing::position() const {
    return MeshPoint::Read(_agent.corridor.getPos());
}

bool Pathing::IsOnMesh() const {
    // The filter counts too: a polygon that still exists but lies on an area closed to this walker
    // fails as well.
    return _mesh.query().isValidPolyRef(_agent.corridor.getFirstPoly(), &_filter);
}

bool Pathing::KeepOnMesh(const Barriers& barriers, float deltaTime) {
    if (IsOnMesh()) return true;

    float& timeOffMesh = _walker.progress.timeOffMesh;
    // After half a second off the mesh the range is 1 + 0.5 * 6 = 4; it stops growing at 32, after
    // a little over five seconds.
    const float range = std::min(kFirstRescueRange + timeOffMesh * kRescueRangePerSecond, kLastRescueRange);
    const auto place = _mesh.FindNearest(_walker.position, range, _walker.areaMask, barriers.all());
    timeOffMesh = place ? 0 : timeOffMesh + deltaTime;
    if (!place) return false;

    Place(*place);
    return true;
}

void Pathing::Place(NavMesh::Place place) {
    const MeshPoint point(place.point);
    // The corridor shrinks to this one polygon, with the target at the walker's feet. The old path
    // is lost, which is why the goal is cleared below.
    _agent.corridor.reset(place.polygon, point.xyz);
    _agent.boundary.reset();
    dtVcopy(_agent.npos, point.xyz);
    _walker.position = place.point;
    _walker.progress.goal.reset();
}

// The walker must have a destination here, as the steps below read it unchecked.
void Pathing::FollowDestination(float deltaTime) {
    _walker.progress.pathAge += deltaTime;
    _walker.progress.timeToCutCorner -= deltaTime;
    if (!IsPathUsable()) Search();
    if (_walker.progress.timeToCutCorner <= 0) CutCorner();

    // Marking the target valid tells Detour's crowd that the corridor already leads there, so it
    // need not request a path.
    _agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    _agent.targetRef = _agent.corridor.getLastPoly();
    dtVcopy(_agent.targetPos, _agent.corridor.getTarget());
}

bool Pathing::IsPathUsable() {
    const Walker::Progress& progress = _walker.progress;
    if (!progress.goal || progress.areaMask != _walker.areaMask) return false;

    if (progress.meshRevision != _mesh.revision()) {
        const float patience = _agent.partial ? kRetrySeconds : kReconsiderSeconds;
        // A changed mesh does not end a path at once: it may serve until its patience runs out if
        // its next ten polygons and its last one still hold. The noted revision changes only with
        // a search, so these checks repeat on each call until then.
        if (progress.pathAge > patience || !_agent.corridor.isValid(kLookAhead, &_mesh.query(), &_filter) ||
            !_mesh.query().isValidPolyRef(_agent.corridor.getLastPoly(), &_filter)) {
            return false;
        }
    }
    if (progress.goal == _walker.destination) return true;
    // A destination that jumps by 3 needs a search, while one that moves by 1 can pull the end of
    // a full path along until the path is 1.5 seconds old. A partial path is just kept, for up to
    // 0.4 seconds.
    if (glm::distance(*progress.goal, *_walker.destination) > kLongestGoalSlide) return false;
    if (_agent.partial) return progress.pathAge < kRetrySeconds;
    return progress.pathAge < kReconsiderSeconds && SlideGoal();
}

bool Pathing::SlideGoal() {
    _agent.corridor.moveTargetPosition(MeshPoint(*_walker.destination).xyz, &_mesh.query(), &_filter);
    _walker.progress.goal = _walker.destination;
    // The target slides over the mesh and may be stopped by an edge. If it ends 0.02 or more from
    // the destination, the path counts as unusable and a search follows.
    return glm::distance(MeshPoint::Read(_agent.corridor.getTarget()), *_walker.destination) < kSamePoint;
}

void Pathing::Search() {
    const NavMesh::Place start{position(), _agent.corridor.getFirstPoly()};
    // With no mesh near the destination the walker's own place becomes the goal, so it stays where
    // it is.
    const auto goal =
        _mesh.FindNearest(*_walker.destination, NavMesh::kDestinationRange, _walker.areaMask).value_or(start);
    const auto path = _mesh.FindPath(start, goal, _walker.areaMask);
    // A path that falls short ends on another polygon than the goal's, so the target is brought
    // onto the last polygon that was reached.
    const MeshPoint end(_mesh.NearestPointOn(path.back(), goal.point));
    _agent.corridor.setCorridor(end.xyz, path.data(), static_cast<int>(path.size()));
    _agent.partial = path.back() != goal.polygon;

    Walker::Progress& progress = _walker.progress;
    progress.goal = _walker.destination;
    progress.areaMask = _walker.areaMask;
    progress.meshRevision = _mesh.revision();
    // A zero timer lets FollowDestination cut the first corner of the new path in the same call.
    progress.pathAge = progress.timeToCutCorner = 0;
}

// A search weighs polygons by the middles of their edges, and so bends around corners that are only those of tiles.
void Pathing::CutCorner() {
    dtPathCorridor& corridor = _agent.corridor;
    const Vec2 end = MeshPoint::Read(corridor.getTarget());
    std::vector path(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
    const std::vector<Vec2> corners = _mesh.CornersOf(path, position(), end);
    _walker.progress.timeToCutCorner = kCutCornerSeconds;
    // With a single corner the way is already straight.
    if (corners.size() < 2) return;

    // The line stops just short of the next corner but one, which lies on the very edge of the mesh.
    const Vec2 aim = corners[1] - Normalized(corners[1] - position()) * kSamePoint;
    const auto shortcut = _mesh.FindStraightWay({position(), path.front()}, aim, _walker.areaMask);
    const int count = static_cast<int>(path.size());
    // The merged path may be longer than the old one, so the buffer grows to the full limit first,
    // and the count is taken before that.
    path.resize(NavMesh::kMaxPathPolygons);
    // Polygons 1 2 3 4 with the shortcut 1 5 4 become 1 5 4. An empty shortcut, from a line that
    // left the mesh, changes nothing.
    const int merged = dtMergeCorridorStartShortcut(path.data(), count, NavMesh::kMaxPathPolygons, shortcut.data(),
                                                    static_cast<int>(shortcut.size()));
    corridor.setCorridor(MeshPoint(end).xyz, path.data(), merged);
}

float Pathing::RemainingDistance(float limit) const {
    const Vec2 end = MeshPoint::Read(_agent.corridor.getTarget());
    // The way is at least as long as the straight line, so a far target needs no corners worked
    // out.
    if (glm::distance(position(), end) >= limit) return limit;

    const std::span path(_agent.corridor.getPath(), _agent.corridor.getPathCount());
    float length = 0;
    Vec2 from = position();
    // The exchange hands over the previous corner while storing the next: from 0 by way of 3 to 7
    // it adds 3, then 4.
    for (const Vec2& corner : _mesh.CornersOf(path, from, end))
        length += glm::distance(std::exchange(from, corner), corner);
    return std::min(length, limit);
}

void Pathing::MoveTo(Vec2 point, const Barriers& barriers) {
    const Vec2 from = _walker.position;
    if (barriers.Block(from, point)) point = from;
    Slide(point);
    Slide(barriers.PushOut(position(), _mesh.agentRadius()));

    // Pushing out may leave the walker across a barrier from where it began, so the whole move is
    // tested again and undone if need be. If no mesh is found at the start, polygon 0 marks the
    // walker as off the mesh, and the next KeepOnMesh looks for a place.
    if (barriers.Block(from, position())) {
        Place(_mesh.FindNearest(from, kSamePoint, _walker.areaMask).value_or(NavMesh::Place{from}));
    }
    _walker.position = position();
    // Walker, corridor and Detour's agent must agree on the position before the next update.
    dtVcopy(_agent.npos, _agent.corridor.getPos());
}

void Pathing::Slide(Vec2 point) {
    // The corridor moves along the surface and stops at its edges, so the position may end short
    // of the point.
    if (point != position()) _agent.corridor.movePosition(MeshPoint(point).xyz, &_mesh.query(), &_filter);
}

}  // namespace engine
