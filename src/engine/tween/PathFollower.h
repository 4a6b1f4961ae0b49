// Stands at a normalised time of its path, facing along it. It never moves by itself.
#pragma once

#include "engine/tween/ArcPath.h"

namespace engine {

class PathFollower : public Component {
public:
    void setPath(Handle<ArcPath> path) { _path = path; }
    float normalizedTime() const { return _normalizedTime; }
    void setNormalizedTime(float time);

private:
    Handle<ArcPath> _path;
    float _normalizedTime = 0;
};

}  // namespace engine
