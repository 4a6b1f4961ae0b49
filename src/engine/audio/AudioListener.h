// The ears: sounds with a position are heard from where this component's object is, facing as it faces.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnActivate() override { Listen(); }
    void OnFrame() override { Listen(); }

private:
    void Listen() const;
};

}  // namespace engine
