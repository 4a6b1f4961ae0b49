#include "engine/input/Pointers.h"

namespace engine {
namespace {

bool Ends(const PointerEvent& event) {
    return event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
}

}  // namespace

void Pointers::CancelAll() {
    std::vector<PointerEvent> seen = _touches;
    seen.insert(seen.end(), _queue.begin(), _queue.end());
    for (const PointerEvent& event : seen) Push({event.id, event.device, PointerPhase::Cancel, event.position});
}

void Pointers::Dispatch() {
    std::erase_if(_touches, Ends);
    for (const PointerEvent& event : std::exchange(_queue, {})) {
        if (!Track(event)) continue;
        toActions(event);
        toWidgets(event);
    }
    dispatched();
}

// False for what makes no sense: a second press of a pointer that is down, or the release of one that is not.
bool Pointers::Track(const PointerEvent& event) {
    const auto held = std::ranges::find_if(_touches, [&](const auto& old) { return old.id == event.id && !Ends(old); });
    if (held == _touches.end()) {
        if (event.phase == PointerPhase::Down) _touches.push_back(event);
        return !Ends(event);
    }
    if (event.phase == PointerPhase::Down) return false;
    *held = event;
    return true;
}

}  // namespace engine
