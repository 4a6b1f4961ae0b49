// Lights the scene while it is active. Without one, the scene has the default lighting.
#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

class Daylight : public Component {
public:
    explicit Daylight(const Lighting& lighting) : _lighting(lighting) {}

    const Lighting& lighting() const { return _lighting; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Lighting _lighting;
};

}  // namespace engine
