// The settings pop-up, as the main menu and the level scene show it.
#pragma once

#include "content/Prelude.h"
#include "game/controllers/popups/SettingPopUpController.h"

namespace content {

// It starts inactive and closes itself. Given a way to leave the level, it is the pause screen and offers that too.
SettingPopUpController& AddSettingsPopUp(SceneObject& parent, std::function<void()> leaveLevel = nullptr);

}  // namespace content
