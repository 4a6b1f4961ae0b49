// A component that shows in the main camera's picture while it is active.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class View;

class Drawable : public Component {
public:
    virtual void AddTo(View& view) const = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
