// Something that agents cannot walk through while it is enabled. If it carves, paths also lead around it.
// It stays where its object was when it was enabled, and takes no notice of the object's scale.
#pragma once

#include <optional>

#include "engine/navigation/Walker.h"
#include "engine/scene/Component.h"

namespace engine {

class Barriers;
class NavMesh;

struct NavObstacleFields {
    // In the object's own space.
    Footprint _footprint{};
    bool _carving = false;
    // A round body that stands in the crowd: the others steer around it even while it does not carve.
    // If a wall rises on top of it, it edges out with its object.
    bool _isBody = false;
};

class NavObstacle : public Component, private NavObstacleFields {
public:
    explicit NavObstacle(const NavObstacleFields& fields) : NavObstacleFields(fields) {}

    bool carving() const { return _carving; }
    void setCarving(bool carving) { _carving = carving; }

private:
    friend class Navigation;

    void OnActivate() override;
    void OnDeactivate() override;

    void Obstruct(NavMesh& mesh, Barriers& barriers);
    void GiveWay(const Barriers& barriers);
    void CloseHole();

    Footprint _placed;
    Walker _body;
    std::optional<int> _hole;
};

}  // namespace engine
