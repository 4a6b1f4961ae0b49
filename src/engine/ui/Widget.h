// A component that lives in a rectangle of the interface.
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Widget : public Component {
public:
    UiRect& uiRect() const { return *_rect; }

protected:
    // An object that has no rectangle yet is given one that fills its parent.
    void OnAttach() override {
        _rect = object().Get<UiRect>();
        if (!_rect) _rect = object().Add<UiRect>(kWholeParent);
    }

private:
    Handle<UiRect> _rect;
};

}  // namespace engine
