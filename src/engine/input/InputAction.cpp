/*
 * Turns the events of each pointer into started, performed and canceled notifications. A press is
 * kept from Down until it is released or canceled, or until a drag or the time limit ends it.
 * Without an interaction the action performs at once on Down, a tap performs on release, and a
 * hold performs when its time is up, which the caller of TakeDueHolds announces.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// A press that wanders further is a drag: a finger that steers must not tap or hold what it passes over.
bool HasWandered(Vec2 origin, Vec2 position) {
    // On a screen 1000 pixels high, a press may stray 25 pixels before it counts as a drag.
    constexpr float kShareOfScreenHeight = 0.025f;
    return glm::distance(origin, position) > kShareOfScreenHeight * Screen::current().size().y;
}

}  // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto agrees = [](const std::string& own, const std::string& asked) { return asked.empty() || own == asked; };
    // The added semicolons let only whole names match: "Pen;Touch" becomes ";Pen;Touch;", which
    // contains ";Touch;" but not ";Tou;".
    const bool inGroup = mask.groups.empty() || (";" + groups + ";").find(";" + mask.groups + ";") != std::string::npos;
    return inGroup && agrees(name, mask.name) && agrees(id, mask.id) && agrees(path, mask.path) &&
           agrees(action, mask.action);
}

InputAction::InputAction(std::string name, std::string id, std::string_view interaction)
    : _name(std::move(name)), _id(std::move(id)) {
    if (interaction.starts_with("Tap")) {
        _interaction = Interaction::Tap;
    } else if (interaction.starts_with("Hold")) {
        _interaction = Interaction::Hold;
    } else if (!interaction.empty()) {
        throw std::invalid_argument(
            fmt::format("The action \"{}\" has the unknown interaction \"{}\".", _name, interaction));
    }
    constexpr std::string_view kDuration = "duration=";
    if (const auto at = interaction.find(kDuration); at != std::string_view::npos) {
        // stof stops at the first character that cannot belong to the number, so the "0.4)" left
        // of "Hold(duration=0.4)" gives 0.4.
        _duration = std::stof(std::string(interaction.substr(at + kDuration.size())));
    }
}

void InputAction::OnPosition(const PointerEvent& pointer) {
    Notify(ActionPhase::Performed, pointer);
}

void InputAction::OnButton(const PointerEvent& pointer) {
    if (pointer.phase == PointerPhase::Down) return Begin(pointer);
    const auto press = std::ranges::find(_presses, pointer.id, [](const Press& each) { return each.pointer.id; });
    // A move without a press ends here, and so does the release of a press that a drag or the time
    // limit has already ended.
    if (press == _presses.end()) return;
    press->pointer = pointer;

    const bool dragged = _interaction != Interaction::None && HasWandered(press->origin, pointer.position);
    if (pointer.phase == PointerPhase::Move && !dragged) return;
    _presses.erase(press);
    // A hold ends as Canceled even after it has performed, and so does a press without an
    // interaction.
    const bool tapped = _interaction == Interaction::Tap && pointer.phase == PointerPhase::Up && !dragged;
    Notify(tapped ? ActionPhase::Performed : ActionPhase::Canceled, pointer);
}

void InputAction::Begin(const PointerEvent& pointer) {
    _presses.push_back({pointer, pointer.position, Clock::current().unscaledTime()});
    Notify(ActionPhase::Started, pointer);
    if (_interaction == Interaction::None) Notify(ActionPhase::Performed, pointer);
}

std::vector<PointerEvent> InputAction::TakeDueHolds() {
    if (_interaction == Interaction::None) return {};
    std::vector<PointerEvent> due;
    for (Press& press : _presses) {
        if (press.held || Clock::current().unscaledTime() - press.since < _duration) continue;
        press.held = true;
        due.push_back(press.pointer);
    }
    // Due holds go back unannounced, so that the caller can update the position actions first.
    // They stay in the list, marked as held, until a release or a drag ends them.
    if (_interaction == Interaction::Hold) return due;
    std::erase_if(_presses, [](const Press& press) { return press.held; });
    for (const PointerEvent& pointer : due) Notify(ActionPhase::Canceled, pointer);
    return {};
}

void InputAction::Notify(ActionPhase phase, const PointerEvent& pointer) {
    // Set before the handlers run, so that value() gives them the position of this pointer.
    _value = pointer.position;
    const auto& event = phase == ActionPhase::Started     ? started
                        : phase == ActionPhase::Performed ? performed
                                                          : canceled;
    event({phase, pointer.id, pointer.device, pointer.position});
}

}  // namespace engine
