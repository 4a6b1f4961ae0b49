// Passes the presses on it to the first of its controls that shows, as though they had landed on that control: a
// price beneath its button answers to a finger as the button does. Whatever looks for what lies under a point finds
// that control in its place. It is no control itself, so what lays controls out does not count it as one.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace engine {

class PressRelay : public Widget {
public:
    explicit PressRelay(std::vector<Handle<Control>> controls) : _controls(std::move(controls)) {}

    // None while none of them shows.
    Handle<Control> control() const;

protected:
    void OnAttach() override;

private:
    std::vector<Handle<Control>> _controls;
};

}  // namespace engine
