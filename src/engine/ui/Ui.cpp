/*
 * Routes pointers, the wheel and typed text to controls. A Down event finds the front-most control
 * and files a press under the pointer's id; later events with that id look the press up, and Move
 * drags it while another phase ends it. Hits are gathered from back to front, in the order in
 * which Register keeps the canvases, and then reversed. Layout is a separate path, which runs the
 * listeners first, then the grids, then the floating layout.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Clock.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PressRelay.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// Both in canvas units.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 120;

// Adds a parent before its children, so a later hit lies further in front. Each early return drops
// the whole branch, not just this object.
void CollectHits(SceneObject& object, Vec2 point, std::vector<Handle<SceneObject>>& hits) {
    if (!object.activeInScene()) return;
    // What is faded out entirely cannot be seen, and so cannot be touched.
    if (CanvasGroup::AlphaOf(object) == 0) return;
    if (const Handle<UiRect> rect = object.Get<UiRect>()) {
        if (rect->clipsChildren && !rect->Contains(point)) return;
        if (rect->catchesPointers && rect->Contains(point)) {
            // A relay is hit as the control that it stands for, and not at all while none of them shows.
            if (const Handle<PressRelay> relay = object.Get<PressRelay>()) {
                if (const Handle<Control> control = relay->control()) hits.push_back(control->object());
            } else {
                hits.emplace_back(object);
            }
        }
    }
    for (SceneObject* child : object.children()) CollectHits(*child, point, hits);
}

template <class T>
void DropGone(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

}  // namespace

Ui::Ui() {
    Pointers::current().toWidgets.Add(*this, &Ui::OnPointer);
}

std::vector<Handle<SceneObject>> Ui::Raycast(Vec2 point) const {
    std::vector<Handle<SceneObject>> hits;
    for (const Handle<Canvas>& canvas : _canvases) {
        if (canvas) CollectHits(canvas->object(), point, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

void Ui::Scroll(Vec2 point, float notches) {
    const Handle<Control> control = ControlAt(point);
    const Handle<ScrollList> list = control ? control->object().GetInAncestors<ScrollList>() : nullptr;
    // Two notches up take 240 units off the offset.
    if (list) list->setOffset(list->offset() - notches * kWheelStep);
}

Handle<TextField> Ui::focus() const {
    // A disabled field is hidden from callers but not forgotten, so it has the keyboard again once
    // it is enabled, unless the focus has moved.
    return _focus && _focus->activeAndEnabled() ? _focus : nullptr;
}

void Ui::TypeText(std::string_view text) {
    if (isTyping()) _focus->setText(_focus->text() + std::string(text));
}

void Ui::EraseCharacter() {
    if (isTyping()) _focus->EraseCharacter();
}

void Ui::Register(Canvas& canvas) {
    DropGone(_canvases);
    // The upper bound places a canvas behind its equals in the list, so of two with the same order
    // the later one is in front. Dead handles must be gone first, because the search dereferences
    // the others.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.order(), {}, [](auto other) { return other->order(); }),
                     canvas);
}

void Ui::Register(Grid& grid) {
    _grids.emplace_back(grid);
}

void Ui::LayOut() {
    layingOut();
    DropGone(_grids);
    for (const Handle<Grid>& grid : _grids) {
        if (grid->activeAndEnabled()) grid->Arrange();
    }
    _floating.Arrange(Clock::current().unscaledDeltaTime());
}

void Ui::OnPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return Begin(event);
    const auto found = _presses.find(event.id);
    if (found == _presses.end()) return;

    // Copied out of the entry, because erasing the entry would leave a reference dangling before
    // End runs.
    const Handle<Control> control = found->second.control;
    if (control && event.phase == PointerPhase::Move) return Drag(found->second, event.position);
    _presses.erase(found);
    if (control) End(*control, event);
}

void Ui::Begin(const PointerEvent& event) {
    Handle<Control> control = ControlAt(event.position);
    // A press anywhere but on the focused field takes the keyboard away, even a press on nothing.
    if (control != Handle<Control>(_focus)) _focus = nullptr;
    if (control && !control->interactable()) control = control->object().GetInAncestors<ScrollList>();
    // One control follows one pointer at a time; a second finger on it files no press.
    if (!control || control->pressed()) return;
    _presses[event.id] = {control, event.position};
    control->Press(event.position);
}

void Ui::Drag(Press& press, Vec2 point) {
    if (press.control->keepsDrags()) return press.control->OnDrag(point);
    // The threshold is scaled to pixels: 24 units at a scale of 2 are 48 pixels.
    if (glm::distance(point, press.start) < kDragThreshold * Canvas::scale()) return;

    const Handle<Control> list = press.control->object().GetInAncestors<ScrollList>();
    if (!list || list->pressed()) return;
    // The list takes over the press, and the first control is released without a tap. Starting the
    // list at the original point keeps the distance already travelled in the drag.
    std::exchange(press.control, list)->Release();
    list->Press(press.start);
    list->OnDrag(point);
}

// What has come to lie over the control since the press shields it.
void Ui::End(Control& control, const PointerEvent& event) {
    const bool tapped = event.phase == PointerPhase::Up && ControlAt(event.position).get() == &control;
    control.Release();
    if (tapped && control.interactable()) control.OnTap();
}

Handle<Control> Ui::ControlAt(Vec2 point) const {
    const auto hits = Raycast(point);
    // Only the front-most hit counts: if it has no control, the answer is null even when a control
    // lies behind it.
    return hits.empty() ? nullptr : hits.front()->Get<Control>();
}

}  // namespace engine
