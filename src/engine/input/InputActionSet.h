// Maps of input actions, built from a JSON description and fed by the pointers while they are enabled.
#pragma once

#include <deque>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
public:
    const std::string& name() const { return _name; }
    // Throws when there is no action of that name.
    InputAction& FindAction(std::string_view name);

    bool enabled() const { return _enabled; }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

private:
    friend class InputActionSet;

    std::string _name;
    std::deque<InputAction> _actions;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;
};

class InputActionSet : public Tracked {
public:
    explicit InputActionSet(std::string_view json);
    InputActionSet(const InputActionSet&) = delete;

    // Throws when there is no map of that name.
    InputActionMap& FindActionMap(std::string_view name);
    // By "Action", "Map/Action" or id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    // The position of the first matching binding among its action's, or -1.
    int FindBinding(const InputBinding& mask, InputAction*& action);
    bool Contains(const InputAction& action);

    std::vector<InputAction*> actions();
    std::vector<InputBinding> bindings() const;
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    void Enable();
    void Disable();

    // When set, only the bindings that match it, and only these devices, are heard.
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<PointerDevice>> devices;

private:
    void OnPointer(const PointerEvent& pointer);
    void OnDispatched();
    bool IsBound(const InputActionMap& map, const InputAction& action, std::string_view path) const;
    void Point(InputActionMap& map, const PointerEvent& pointer);

    std::deque<InputActionMap> _maps;
    std::vector<std::string> _controlSchemes;
};

}  // namespace engine
