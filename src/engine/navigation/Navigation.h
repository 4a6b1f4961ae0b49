// Moves the active agents over the active surface, around the active obstacles.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/navigation/Crowd.h"

namespace engine {

class NavAgent;
class NavObstacle;
class NavSurface;

class Navigation : public Facility<Navigation> {
public:
    // The nearest point of the surface within `range`, measured on the ground, on an area of the mask.
    std::optional<Vec3> FindNearest(Vec3 point, float range, AreaMask mask = kAllAreas) const;
    // The corners of the way from one point to another, or as near to it as one can get; the start is left out.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, AreaMask mask = kAllAreas) const;
    // None while no surface is active.
    const NavMesh* mesh() const { return _mesh.get(); }
    // The walls and buildings that stood in the last frame.
    std::span<const Footprint> barriers() const { return _barriers.all(); }

    void Advance();

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void UpdateMesh();
    void SetSurface(const NavSurface* surface);
    Vec3 OnSurface(Vec2 point) const;

    const NavSurface* _surface = nullptr;
    std::unique_ptr<NavMesh> _mesh;
    Crowd _crowd;
    Barriers _barriers;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
};

}  // namespace engine
