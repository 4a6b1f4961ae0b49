// The controls in the game's style. Each function adds a child to `parent`, in front of the earlier ones.
#pragma once

#include "content/kit/Elements.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace content::kit {

// An icon alone fills the face; with a caption, it stands at the left.
struct ButtonLook {
    Tone tone = kNavigate;
    std::string icon{};
    // As in `Label`.
    std::string key{};
    std::string text{};
    // At 0 it follows from the button's height.
    float textSize = 0;
};

// A rounded button with a lip, which sinks when pressed and turns grey when it is not interactable.
Button& AddButton(SceneObject& parent, std::string name, const Placement& place, const ButtonLook& look = {});
// Looks like a button, and shows a check mark while it is on.
Toggle& AddToggle(SceneObject& parent, std::string name, const Placement& place, const ButtonLook& look);
// The top of such a button. What is added to it sinks with it; its image rests at white and may be tinted.
SceneObject& FaceOf(const Control& control);
// The caption of such a button, which must have been given a key or a text.
Text& CaptionOf(const Control& control);

// An unseen button. Without a listener it keeps taps from what lies beneath.
Button& AddTouchArea(SceneObject& parent, std::string name, const Placement& place = kWholeParent);

Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place);
// Its list opens below it, so add it after whatever the list will cover. `place` has a fixed size.
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place);
TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place,
                        const std::string& placeholderKey, int characterLimit);
// A clipped, scrolling grid. Returns the grid, to which the cells are added.
Grid& AddScrollList(SceneObject& parent, std::string name, const Placement& place, const GridFields& cells);

}  // namespace content::kit
