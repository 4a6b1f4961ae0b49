/*
 * Advance runs a frame in a fixed order: obstacles update the mesh and the barriers, bodies give
 * way, and the crowd moves between two passes over the agents. Queries flatten their points to (x,
 * z), ask the mesh and lift the answers back onto the ground. Without a surface there is no mesh,
 * so queries come back empty and Advance does nothing.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

constexpr int kObstaclesPerExtraTile = 60;

}  // namespace

std::optional<Vec3> Navigation::FindNearest(Vec3 point, float range, AreaMask mask) const {
    const auto place = _mesh ? _mesh->FindNearest(OnGround(point), range, mask) : std::nullopt;
    if (!place) return std::nullopt;
    return OnSurface(place->point);
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to, AreaMask mask) const {
    if (!_mesh) return {};
    const auto start = _mesh->FindNearest(OnGround(from), NavMesh::kDestinationRange, mask);
    const auto goal = _mesh->FindNearest(OnGround(to), NavMesh::kDestinationRange, mask);
    if (!start || !goal) return {};

    std::vector<Vec3> path;
    for (const Vec2& corner : _mesh->CornersOf(_mesh->FindPath(*start, *goal, mask), start->point, goal->point)) {
        path.push_back(OnSurface(corner));
    }
    return path;
}

void Navigation::Advance() {
    if (!_mesh) return;

    UpdateMesh();
    for (NavObstacle* obstacle : _obstacles) obstacle->GiveWay(_barriers);

    for (NavAgent* agent : _agents) agent->FollowObject();
    _crowd.Update(DeltaTime(), _barriers);
    for (NavAgent* agent : _agents) agent->MoveObject();
}

// A wall that rises or falls shows in the mesh at once. The holes of bodies, which come and go all the time, take
// turns.
void Navigation::UpdateMesh() {
    Barriers barriers;
    for (NavObstacle* obstacle : _obstacles) obstacle->Obstruct(*_mesh, barriers);
    // With unchanged barriers, 59 obstacles allow one tile per frame and 150 allow 1 + 150 / 60 =
    // 3.
    if (barriers == _barriers) return _mesh->Rebuild(1 + static_cast<int>(_obstacles.size()) / kObstaclesPerExtraTile);

    _barriers = std::move(barriers);
    _mesh->Rebuild();
}

void Navigation::SetSurface(const NavSurface* surface) {
    // The new mesh is built before anything changes, so if that throws the old one stays in use.
    auto mesh = surface ? std::make_unique<NavMesh>(surface->layout()) : nullptr;
    // Hole ids belong to the old mesh, so they are given back while it still exists. The crowd
    // also lets go of it before the assignment below destroys it.
    for (NavObstacle* obstacle : _obstacles) obstacle->CloseHole();
    _crowd.SetMesh(mesh.get());
    _mesh = std::move(mesh);
    _surface = surface;
}

Vec3 Navigation::OnSurface(Vec2 point) const {
    // This needs an active surface. The callers make sure of it by checking the mesh, which is set
    // and cleared together with the surface.
    return {point.x, _surface->layout().ground->HeightAt(point), point.y};
}

}  // namespace engine
