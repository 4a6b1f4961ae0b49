// What several of the menu's screens are made of.
#pragma once

#include "content/kit/PopUp.h"
#include "game/data/Enums.h"

namespace content {

// The band of the design's width in the middle of the screen, to which a screen keeps on a wide window.
SceneObject& AddColumn(SceneObject& parent, std::string name, bool active = true);

// A tall pop-up that leaves the wallet above it in view.
kit::PopUp AddMenuPopUp(SceneObject& parent, const std::string& name, float height, const std::string& titleKey);

// A recess in a panel.
Image& AddWell(SceneObject& parent, std::string name, const Placement& place);

// A recess with a blue sky in it, for a figure or a model to stand in.
SceneObject& AddShowcase(SceneObject& parent, std::string name, const Placement& place);

Button& AddBackButton(SceneObject& column, std::string name);
Button& AddPlayButton(SceneObject& column, std::string name);

// Arrows named NAME + "Previous" and NAME + "Next", on either side of a point.
struct Arrows {
    Button& previous;
    Button& next;
};
Arrows AddArrows(SceneObject& parent, const std::string& name, Vec2 anchor, float y, float spread, Vec2 size);

// A price on the face of a button. Returns its number, whose parent holds the icon too.
Text& AddPrice(const Button& button, CurrencyType currency);

std::string IconOf(CurrencyType currency);

}  // namespace content
