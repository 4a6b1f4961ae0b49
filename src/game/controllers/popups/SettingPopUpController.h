// Sets the two volumes and the language. In a level, the battle stands still while it is open.
#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/Prelude.h"

namespace Game {

struct SettingPopUpControllerFields {
    Handle<Slider> _soundsVolume;
    Handle<Slider> _musicVolume;
    Handle<Dropdown> _languages;
};

class SettingPopUpController : public Component, private SettingPopUpControllerFields {
public:
    explicit SettingPopUpController(const SettingPopUpControllerFields& fields)
        : SettingPopUpControllerFields(fields) {}

    static void LocaleSelected(int index);
    static void OnSoundsVolumeChanged(float value);
    static void OnMusicVolumeChanged(float value);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    Routine ListLanguages();
};

}  // namespace Game
