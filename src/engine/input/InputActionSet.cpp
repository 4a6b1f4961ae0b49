/*
 * Builds maps of actions and bindings from JSON, then listens to the pointers. An event that
 * passes the device filter reaches, in each enabled map, first the actions bound to the pointer's
 * position and then those bound to its button. After the frame's events, OnDispatched cancels the
 * taps that lasted too long and performs the holds that are due. Bindings refer to actions by name
 * within their own map, and the optional mask applies to both kinds of control.
 */
#include "engine/input/InputActionSet.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct Controls {
    std::string_view position;
    std::string_view button;
};

Controls ControlsOf(PointerDevice device) {
    switch (device) {
        case PointerDevice::Mouse: return {"<Mouse>/position", "<Mouse>/leftButton"};
        case PointerDevice::Pen: return {"<Pen>/position", "<Pen>/tip"};
        case PointerDevice::Touch: break;
    }
    // Touch leaves the switch and ends here. The star is plain text, since IsBound compares whole
    // paths and knows no wildcards.
    return {"<Touchscreen>/touch*/position", "<Touchscreen>/touch*/press"};
}

InputBinding ReadBinding(const nlohmann::json& json) {
    // The values follow the order of the fields in InputBinding, and `at` throws when a key is
    // absent.
    return {json.at("name"),
            json.at("id"),
            json.at("path"),
            json.at("groups"),
            json.at("action"),
            json.at("isComposite"),
            json.at("isPartOfComposite")};
}

[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) {
    throw std::out_of_range(fmt::format("There is no input {} \"{}\".", kind, name));
}

}  // namespace

InputAction& InputActionMap::FindAction(std::string_view name) {
    const auto found = std::ranges::find(_actions, name, &InputAction::name);
    if (found == _actions.end()) ThrowMissing("action", name);
    return *found;
}

InputActionSet::InputActionSet(std::string_view json) {
    const auto description = nlohmann::json::parse(json);
    for (const auto& described : description.at("maps")) {
        // A deque that grows at its end leaves its elements in place, so pointers and references
        // to maps and actions stay valid.
        InputActionMap& map = _maps.emplace_back();
        map._name = described.at("name");
        for (const auto& action : described.at("actions")) {
            map._actions.emplace_back(action.at("name"), action.at("id"), action.at("interactions").get<std::string>());
        }
        for (const auto& binding : described.at("bindings")) map._bindings.push_back(ReadBinding(binding));
    }
    for (const auto& scheme : description.at("controlSchemes")) _controlSchemes.push_back(scheme.at("name"));

    // Listening starts only once the whole description has been read, so one that throws is never
    // subscribed.
    Pointers::current().toActions.Add(*this, &InputActionSet::OnPointer);
    Pointers::current().dispatched.Add(*this, &InputActionSet::OnDispatched);
}

InputActionMap& InputActionSet::FindActionMap(std::string_view name) {
    const auto found = std::ranges::find(_maps, name, &InputActionMap::name);
    if (found == _maps.end()) ThrowMissing("map", name);
    return *found;
}

InputAction* InputActionSet::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map._actions) {
            const std::string fullName = map.name() + "/" + action.name();
            // Maps are searched in order: when two of them hold an action "Fire", the plain name
            // finds the first, while "Map/Fire" can tell them apart.
            if (nameOrId == action.name() || nameOrId == fullName || nameOrId == action.id()) return &action;
        }
    }
    if (throwIfNotFound) ThrowMissing("action", nameOrId);
    return nullptr;
}

int InputActionSet::FindBinding(const InputBinding& mask, InputAction*& action) {
    for (InputActionMap& map : _maps) {
        const auto found = std::ranges::find_if(map._bindings, [&](const auto& each) { return each.Matches(mask); });
        if (found == map._bindings.end()) continue;
        action = &map.FindAction(found->action);
        // Counts only the earlier bindings of the same action: with bindings for Move, Fire, Fire,
        // a match on the third gives 1.
        return static_cast<int>(std::ranges::count(map._bindings.begin(), found, found->action, &InputBinding::action));
    }
    action = nullptr;
    return -1;
}

bool InputActionSet::Contains(const InputAction& action) {
    // Compares addresses, so an action of the same name in another set is not contained.
    return std::ranges::count(actions(), &action) > 0;
}

std::vector<InputAction*> InputActionSet::actions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map._actions) all.push_back(&action);
    }
    return all;
}

std::vector<InputBinding> InputActionSet::bindings() const {
    std::vector<InputBinding> all;
    for (const InputActionMap& map : _maps) all.insert(all.end(), map._bindings.begin(), map._bindings.end());
    return all;
}

void InputActionSet::Enable() {
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}

void InputActionSet::Disable() {
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}

void InputActionSet::OnPointer(const PointerEvent& pointer) {
    // Without a device list everything passes, while an empty list lets nothing through.
    if (devices && std::ranges::count(*devices, pointer.device) == 0) return;
    for (InputActionMap& map : _maps) {
        if (map.enabled()) Point(map, pointer);
        for (InputAction& action : map._actions) {
            // The map is asked again for each action, because a handler that has just run may have
            // disabled it.
            if (map.enabled() && IsBound(map, action, ControlsOf(pointer.device).button)) action.OnButton(pointer);
        }
    }
}

void InputActionSet::OnDispatched() {
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map._actions) {
            // Presses of a disabled map are dropped without a notification, so none comes due
            // below and a later release finds nothing to end.
            if (!map.enabled()) action._presses.clear();
            for (const PointerEvent& pointer : action.TakeDueHolds()) {
                // Another pointer may have been the last to set the position actions, so they are
                // brought to this one before the hold is announced.
                Point(map, pointer);
                action.Notify(ActionPhase::Performed, pointer);
            }
        }
    }
}

bool InputActionSet::IsBound(const InputActionMap& map, const InputAction& action, std::string_view path) const {
    return std::ranges::any_of(map._bindings, [&](const InputBinding& binding) {
        return binding.path == path && binding.action == action.name() &&
               (!bindingMask || binding.Matches(*bindingMask));
    });
}

// Runs before any notification of a button, so that a position action then reads where that very pointer is.
void InputActionSet::Point(InputActionMap& map, const PointerEvent& pointer) {
    for (InputAction& action : map._actions) {
        if (IsBound(map, action, ControlsOf(pointer.device).position)) action.OnPosition(pointer);
    }
}

}  // namespace engine
