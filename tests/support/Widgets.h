// Finds what is on the screen by name, as a player's eye would. A name may be narrowed by those of its ancestors, as in
// "LosePopUp/RetryButton".
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace support {

// The active widget of that name; none when there is none, an error when there are several.
engine::Handle<engine::SceneObject> FindWidget(std::string_view name);
// The same, but it must be there.
engine::SceneObject& WidgetNamed(std::string_view name);
// Active, and not faded out entirely.
bool IsShown(std::string_view name);

// The first text shown on or beneath the widget.
std::string TextOf(std::string_view name);

// In pixels from the bottom left.
engine::Vec2 CenterOf(const engine::SceneObject& widget);
// Whether a touch at its centre is on the screen and meets nothing else first.
bool IsReachable(const engine::SceneObject& widget);

}  // namespace support
