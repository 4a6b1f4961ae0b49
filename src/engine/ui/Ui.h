// Knows every canvas, finds what lies under a point, and hands pointers and typing to the controls.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FloatingLayout.h"

namespace engine {

class Canvas;
class Control;
class Grid;
class TextField;
struct PointerEvent;

class Ui : public Facility<Ui>, public Tracked {
public:
    Ui();

    // Switched off by a scene that clicks its buttons through input actions, so that no tap counts twice.
    bool clicksButtons = true;

    // The active objects under a screen point that catch pointers, front-most first; in place of a relay, the control
    // that it stands for.
    std::vector<Handle<SceneObject>> Raycast(Vec2 point) const;
    // From back to front, inactive ones included.
    const std::vector<Handle<Canvas>>& canvases() const { return _canvases; }

    // Turns the scrolling list under a point; positive notches lead toward its top.
    void Scroll(Vec2 point, float notches);

    // The text field that has the keyboard.
    Handle<TextField> focus() const;
    void setFocus(Handle<TextField> field) { _focus = field; }
    bool isTyping() const { return static_cast<bool>(focus()); }
    void TypeText(std::string_view text);
    void EraseCharacter();

    void Register(Canvas& canvas);
    void Register(Grid& grid);
    // Arranges the grids, once the frame's callbacks have run, and then all that keeps clear and the floaters.
    void LayOut();
    // Before anything is laid out, once the frame's callbacks, routines and tweens have run: for what settles what the
    // widgets show.
    Event<> layingOut;
    FloatingLayout& floating() { return _floating; }

private:
    struct Press {
        Handle<Control> control;
        Vec2 start{0};
    };

    void OnPointer(const PointerEvent& event);
    void Begin(const PointerEvent& event);
    void Drag(Press& press, Vec2 point);
    void End(Control& control, const PointerEvent& event);
    Handle<Control> ControlAt(Vec2 point) const;

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Grid>> _grids;
    std::map<int, Press> _presses;
    Handle<TextField> _focus;
    FloatingLayout _floating;
};

}  // namespace engine
