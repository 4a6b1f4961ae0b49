// Keeps one walker on the mesh and on a valid path, for the length of one call.
// Detour's crowd can do both, but it queues its searches, and a mesh that keeps changing leaves everyone waiting.
#pragma once

#include "engine/navigation/Barriers.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Walker.h"

struct dtCrowdAgent;
class dtQueryFilter;

namespace engine {

class Pathing {
public:
    Pathing(Walker& walker, dtCrowdAgent& agent, const NavMesh& mesh, const dtQueryFilter& filter)
        : _walker(walker), _agent(agent), _mesh(mesh), _filter(filter) {}

    // Puts the walker back if the ground under it was carved or closed to it. False while there is nowhere to go.
    bool KeepOnMesh(const Barriers& barriers, float deltaTime);
    // Brings the path up to date with the destination and the mesh.
    void FollowDestination(float deltaTime);
    // The length of the way that is left, or `limit` if it is at least that.
    float RemainingDistance(float limit) const;
    // Slides over the mesh toward a point, then out of the barriers on the side that the walker came from.
    void MoveTo(Vec2 point, const Barriers& barriers);

private:
    Vec2 position() const;
    bool IsOnMesh() const;
    bool IsPathUsable();
    bool SlideGoal();
    void Search();
    void CutCorner();
    void Slide(Vec2 point);
    void Place(NavMesh::Place place);

    Walker& _walker;
    dtCrowdAgent& _agent;
    const NavMesh& _mesh;
    const dtQueryFilter& _filter;
};

}  // namespace engine
