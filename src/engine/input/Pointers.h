// Fingers, the pen and the mouse. The window or a test pushes what they do; the frame's first step passes it on.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/core/Math.h"

namespace engine {

enum class PointerDevice { Touch, Mouse, Pen };
// `Cancel` ends a press without a click, as when the window loses the pointer.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    // The same from a press to its release, and different for pointers that are down together.
    int id = 0;
    PointerDevice device = PointerDevice::Touch;
    PointerPhase phase = PointerPhase::Move;
    // In pixels from the bottom left.
    Vec2 position{0};
};

class Pointers : public Facility<Pointers> {
public:
    void Push(const PointerEvent& event) { _queue.push_back(event); }
    // Ends every press at the next dispatch.
    void CancelAll();
    void Dispatch();

    // The pointers that are down, and those released in this frame, so that even the shortest tap is seen.
    // A pressed mouse button or pen counts as a touch.
    const std::vector<PointerEvent>& touches() const { return _touches; }

    // Every event goes first to the input actions and then to the widgets. A move may come without a press; a release
    // never does.
    Event<const PointerEvent&> toActions;
    Event<const PointerEvent&> toWidgets;
    // Once a frame, after its events.
    Event<> dispatched;

private:
    bool Track(const PointerEvent& event);

    std::vector<PointerEvent> _queue;
    std::vector<PointerEvent> _touches;
};

}  // namespace engine
