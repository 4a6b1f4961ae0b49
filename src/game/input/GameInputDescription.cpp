/*
 * Writes the input actions as JSON text from four constant tables. For each map, DescribeMap runs
 * DescribeAll over its actions and its bindings, and Describe turns each row into one JSON object.
 * A binding refers to its action by name, so the names in a map's two tables must agree. Values go
 * into the text unescaped, so a table entry must not contain a quotation mark or a backslash.
 */
#include "game/input/GameInputDescription.h"

#include <fmt/format.h>

#include <span>
#include <vector>

namespace {

struct Action {
    std::string_view name;
    std::string_view type;
    std::string_view control;
    bool initialStateCheck;
    // Empty when a row leaves it out; the JSON then carries an empty string.
    std::string_view interactions{};
};

// The JSON of a part does not say which composite it belongs to. Only its place in the table shows
// that, so the parts must directly follow their composite's row.
struct Binding {
    std::string_view action;
    std::string_view path;
    std::string_view groups{};
    // Of a composite, or of the direction that one of its parts stands for.
    std::string_view name{};
};

// Stands in the path of a composite's row, and is the mark by which Describe recognises one.
constexpr std::string_view kComposite = "2DVector";

// GameInputActions looks these actions up by name, so a name changed here must change there and in
// the bindings below too.
constexpr Action kGameActions[] = {
    {"Point", "PassThrough", "Vector2", true},
    {"Down", "Button", "Button", true},
    {"Click", "PassThrough", "Button", true, "Tap"},
    {"Press", "Button", "Button", true, "Hold(duration=0.5)"},
};

// Click, Press and Down are bound to the same four controls. What sets them apart is in the table
// above: Click asks for a tap, Press for a hold of 0.5, and Down names no interaction.
constexpr Binding kGameBindings[] = {
    {"Point", "<Mouse>/position"},
    {"Point", "<Pen>/position"},
    {"Point", "<Touchscreen>/touch*/position"},
    {"Click", "<Mouse>/leftButton"},
    {"Click", "<Pen>/tip"},
    {"Click", "<Touchscreen>/touch*/press"},
    {"Click", "<XRController>/trigger"},
    {"Press", "<Mouse>/leftButton"},
    {"Press", "<Pen>/tip"},
    {"Press", "<Touchscreen>/touch*/press"},
    {"Press", "<XRController>/trigger"},
    {"Down", "<Mouse>/leftButton"},
    {"Down", "<Pen>/tip"},
    {"Down", "<Touchscreen>/touch*/press"},
    {"Down", "<XRController>/trigger"},
};

constexpr Action kUiActions[] = {
    {"Navigate", "PassThrough", "Vector2", false},
    {"Submit", "Button", "Button", false},
    {"Cancel", "Button", "Button", false},
    {"Point", "PassThrough", "Vector2", true},
    {"Click", "PassThrough", "Button", true},
    {"ScrollWheel", "PassThrough", "Vector2", false},
    {"MiddleClick", "PassThrough", "Button", false},
    {"RightClick", "PassThrough", "Button", false},
    {"TrackedDevicePosition", "PassThrough", "Vector3", false},
    {"TrackedDeviceOrientation", "PassThrough", "Quaternion", false},
};

// Navigate has three composites, each followed by its parts. Several parts may share a direction,
// as W and the up arrow do. The dpad row has no name, so it is a binding of its own and not a part
// of the Gamepad composite.
constexpr Binding kUiBindings[] = {
    {"Navigate", kComposite, "", "Gamepad"},
    {"Navigate", "<Gamepad>/leftStick/up", ";Gamepad", "up"},
    {"Navigate", "<Gamepad>/rightStick/up", ";Gamepad", "up"},
    {"Navigate", "<Gamepad>/leftStick/down", ";Gamepad", "down"},
    {"Navigate", "<Gamepad>/rightStick/down", ";Gamepad", "down"},
    {"Navigate", "<Gamepad>/leftStick/left", ";Gamepad", "left"},
    {"Navigate", "<Gamepad>/rightStick/left", ";Gamepad", "left"},
    {"Navigate", "<Gamepad>/leftStick/right", ";Gamepad", "right"},
    {"Navigate", "<Gamepad>/rightStick/right", ";Gamepad", "right"},
    {"Navigate", "<Gamepad>/dpad", ";Gamepad"},
    {"Navigate", kComposite, "", "Joystick"},
    {"Navigate", "<Joystick>/stick/up", "Joystick", "up"},
    {"Navigate", "<Joystick>/stick/down", "Joystick", "down"},
    {"Navigate", "<Joystick>/stick/left", "Joystick", "left"},
    {"Navigate", "<Joystick>/stick/right", "Joystick", "right"},
    {"Navigate", kComposite, "", "Keyboard"},
    {"Navigate", "<Keyboard>/w", "Keyboard&Mouse", "up"},
    {"Navigate", "<Keyboard>/upArrow", "Keyboard&Mouse", "up"},
    {"Navigate", "<Keyboard>/s", "Keyboard&Mouse", "down"},
    {"Navigate", "<Keyboard>/downArrow", "Keyboard&Mouse", "down"},
    {"Navigate", "<Keyboard>/a", "Keyboard&Mouse", "left"},
    {"Navigate", "<Keyboard>/leftArrow", "Keyboard&Mouse", "left"},
    {"Navigate", "<Keyboard>/d", "Keyboard&Mouse", "right"},
    {"Navigate", "<Keyboard>/rightArrow", "Keyboard&Mouse", "right"},
    {"Submit", "*/{Submit}", "Keyboard&Mouse;Gamepad;Touch;Joystick;XR"},
    {"Cancel", "*/{Cancel}", "Keyboard&Mouse;Gamepad;Touch;Joystick;XR"},
    {"Point", "<Mouse>/position", "Keyboard&Mouse"},
    {"Point", "<Pen>/position", "Keyboard&Mouse"},
    {"Point", "<Touchscreen>/touch*/position", "Touch"},
    {"Click", "<Mouse>/leftButton", ";Keyboard&Mouse"},
    {"Click", "<Pen>/tip", ";Keyboard&Mouse"},
    {"Click", "<Touchscreen>/touch*/press", "Touch"},
    {"Click", "<XRController>/trigger", "XR"},
    {"ScrollWheel", "<Mouse>/scroll", ";Keyboard&Mouse"},
    {"MiddleClick", "<Mouse>/middleButton", ";Keyboard&Mouse"},
    {"RightClick", "<Mouse>/rightButton", ";Keyboard&Mouse"},
    {"TrackedDevicePosition", "<XRController>/devicePosition", "XR"},
    {"TrackedDeviceOrientation", "<XRController>/deviceRotation", "XR"},
};

std::string Describe(const Action& action, const std::string& id) {
    // Doubled braces come out as single ones. The flag is printed as true or false, which JSON
    // accepts as it stands, and the line break inside the raw string is mere white space between
    // two members.
    return fmt::format(R"({{"name": "{}", "type": "{}", "id": "{}", "expectedControlType": "{}", "processors": "",
                            "interactions": "{}", "initialStateCheck": {}}})",
                       action.name, action.type, id, action.control, action.interactions, action.initialStateCheck);
}

std::string Describe(const Binding& binding, const std::string& id) {
    const bool composite = binding.path == kComposite;
    // A composite has a name too, so a name alone does not make a part. The row named Gamepad is a
    // composite and no part, the leftStick/up row is a part and no composite, and the dpad row is
    // neither.
    return fmt::format(R"({{"name": "{}", "id": "{}", "path": "{}", "interactions": "", "processors": "",
                            "groups": "{}", "action": "{}", "isComposite": {}, "isPartOfComposite": {}}})",
                       binding.name, id, binding.path, binding.groups, binding.action, composite,
                       !composite && !binding.name.empty());
}

template <class Row>
std::string DescribeAll(std::span<const Row> rows, const std::string& idPrefix) {
    std::vector<std::string> described;
    // The size before the push is the row's index, so Down, second in its table, gets the id
    // Game-action-1. A row inserted in the middle shifts the ids of all rows after it.
    for (const Row& row : rows) described.push_back(Describe(row, idPrefix + std::to_string(described.size())));
    return fmt::format("[{}]", fmt::join(described, ", "));
}

std::string DescribeMap(const std::string& name, std::span<const Action> actions, std::span<const Binding> bindings) {
    // The map's name in the prefixes keeps ids apart where both maps use the same action name:
    // Point is Game-action-0 in one and UI-action-3 in the other.
    return fmt::format(R"({{"name": "{0}", "id": "map-{0}", "actions": {1}, "bindings": {2}}})", name,
                       DescribeAll(actions, name + "-action-"), DescribeAll(bindings, name + "-binding-"));
}

}  // namespace

std::string GameInputDescription() {
    // GameInputActions finds the maps by these two names.
    return fmt::format(R"({{"name": "GameInputActions", "maps": [{}, {}], "controlSchemes": []}})",
                       DescribeMap("Game", kGameActions, kGameBindings), DescribeMap("UI", kUiActions, kUiBindings));
}
