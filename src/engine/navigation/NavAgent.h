// Walks its object over the navigation surface while it is enabled: to a destination, or at a velocity that is written
// to it every frame. Being disabled makes it forget its destination; everything else can still be read and set.
#pragma once

#include "engine/navigation/Walker.h"
#include "engine/scene/Component.h"

namespace engine {

struct NavAgentFields {
    float _radius = 0.5f;
    float _speed = 3.5f;
    float _acceleration = 24;
    // Degrees a second.
    float _angularSpeed = 540;
    // How far above the ground the object is held.
    float _baseOffset = 0.04f;
};

class NavAgent : public Component {
public:
    explicit NavAgent(const NavAgentFields& fields = {});

    float radius() const { return _walker.radius; }
    float angularSpeed() const { return _angularSpeed; }
    float speed() const { return _walker.speed; }
    void setSpeed(float speed) { _walker.speed = speed; }
    float stoppingDistance() const { return _walker.stoppingDistance; }
    void setStoppingDistance(float distance) { _walker.stoppingDistance = distance; }
    AreaMask areaMask() const { return _walker.areaMask; }
    void setAreaMask(AreaMask mask);
    // Whether the object is turned along its velocity.
    void setUpdateRotation(bool update) { _updateRotation = update; }

    Vec3 velocity() const;
    // Takes effect at once and holds for one frame.
    void setVelocity(Vec3 velocity) { _walker.drive = OnGround(velocity); }

    // Where the last request was placed on the surface; without one, the agent's own position.
    Vec3 destination() const { return _walker.destination ? _destination : object().position(); }
    // Heads for the nearest point that the agent may stand on, and gets as near to it as the way allows. The path is
    // found within the frame. Refused while disabled, or with no such point anywhere near.
    bool SetDestination(Vec3 point);
    // Whether the destination should be set again: there is none, or it was placed for another area mask.
    bool isPathStale() const { return !_request; }

private:
    friend class Navigation;

    void OnActivate() override;
    void OnDeactivate() override;

    void FollowObject();
    void MoveObject();

    Walker _walker;
    float _angularSpeed;
    float _baseOffset;
    bool _updateRotation = true;
    std::optional<Vec2> _request;
    int _requestMeshRevision = 0;
    Vec3 _destination{0};
    Vec2 _shownAt{0};
};

}  // namespace engine
