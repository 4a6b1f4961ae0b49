// A widget that answers to a pointer. It follows the one pointer that pressed it until that lets go.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

class Control : public Widget {
public:
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    bool pressed() const { return _pressed; }

    // `interactable` or `pressed` has changed; a control's look hangs on this.
    Event<> stateChanged;

protected:
    void OnAttach() override;

    // The points are screen pixels.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    // Ends every press, however it ended.
    virtual void OnRelease() {}
    // Follows a release over the control.
    virtual void OnTap() {}
    // Otherwise a drag goes to the scrolling list around the control.
    virtual bool keepsDrags() const { return false; }

private:
    friend class Ui;

    void Press(Vec2 point);
    void Release();

    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
