// A named thing that the player does with a pointer, such as a tap or a hold, and the controls bound to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Pointers.h"

namespace engine {

enum class ActionPhase { Started, Performed, Canceled };

// One notification of an action. Each pointer goes through the phases on its own.
struct ActionEvent {
    ActionPhase phase = ActionPhase::Performed;
    int pointerId = 0;
    PointerDevice device = PointerDevice::Touch;
    // Where this pointer is, whatever the others do.
    Vec2 position{0};

    bool started() const { return phase == ActionPhase::Started; }
    bool performed() const { return phase == ActionPhase::Performed; }
    bool canceled() const { return phase == ActionPhase::Canceled; }
};

struct InputBinding {
    std::string name;
    std::string id;
    // Such as `<Mouse>/leftButton`. A path of a device that we do not have never fires.
    std::string path;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Whether this binding agrees with every text that the mask sets; of the groups, one is enough.
    bool Matches(const InputBinding& mask) const;
};

class InputAction {
public:
    // `interaction` is empty, "Tap" or "Hold", with an optional "(duration=0.5)".
    InputAction(std::string name, std::string id, std::string_view interaction);

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    // The position of the pointer that the running or the latest notification is about.
    Vec2 value() const { return _value; }

    Event<const ActionEvent&> started;
    Event<const ActionEvent&> performed;
    Event<const ActionEvent&> canceled;

private:
    friend class InputActionSet;

    enum class Interaction { None, Tap, Hold };

    struct Press {
        PointerEvent pointer;
        Vec2 origin;
        double since;
        bool held = false;
    };

    void OnPosition(const PointerEvent& pointer);
    void OnButton(const PointerEvent& pointer);
    void Begin(const PointerEvent& pointer);
    // Ends the taps that have lasted too long, and returns the holds that have lasted long enough.
    std::vector<PointerEvent> TakeDueHolds();
    void Notify(ActionPhase phase, const PointerEvent& pointer);

    std::string _name;
    std::string _id;
    Interaction _interaction = Interaction::None;
    // A tap may last until a hold would begin, so that no press falls between the two.
    float _duration = 0.5f;
    Vec2 _value{0};
    std::vector<Press> _presses;
};

}  // namespace engine
