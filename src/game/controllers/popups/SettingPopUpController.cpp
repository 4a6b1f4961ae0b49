/*
 * Fills the two sliders from the saved volumes and writes each later change straight back to the
 * preferences. The saved values go in on wake and the handlers are attached on the first frame, so
 * that this filling does not count as a change by the player. The languages come later, from a
 * task that waits for the localization.
 */
#include "game/controllers/popups/SettingPopUpController.h"

#include "engine/localization/Localization.h"
#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"

namespace Game {

void SettingPopUpController::LocaleSelected(int index) {
    Localization::current().Select(index);
}

void SettingPopUpController::OnSoundsVolumeChanged(float value) {
    Preferences::current().SetFloat(SavedKeys::kSoundsVolume, value);
}

void SettingPopUpController::OnMusicVolumeChanged(float value) {
    Preferences::current().SetFloat(SavedKeys::kMusicVolume, value);
}

void SettingPopUpController::OnWake() {
    _soundsVolume->setValue(SavedKeys::ReadVolume(SavedKeys::kSoundsVolume));
    _musicVolume->setValue(SavedKeys::ReadVolume(SavedKeys::kMusicVolume));
    _languages->setOptions({});
}

void SettingPopUpController::OnFirstFrame() {
    _soundsVolume->valueChanged.Add(OnSoundsVolumeChanged);
    _musicVolume->valueChanged.Add(OnMusicVolumeChanged);
    // A task outlasts the closing of the pop-up, whose first frame never comes again.
    StartTask(ListLanguages());
}

Routine SettingPopUpController::ListLanguages() {
    const Localization& localization = Localization::current();
    co_await Until([&localization] { return localization.isInitialized(); });

    std::vector<std::string> names;
    for (const Locale& locale : localization.locales()) names.push_back(locale.name);
    // The options go in before the value, which is an index into them. LocaleSelected is attached
    // last, so that restoring the choice does not select a locale.
    _languages->setOptions(std::move(names));
    _languages->setValue(Preferences::current().GetInt(SavedKeys::kLanguages, localization.selectedIndex()));
    _languages->valueChanged.Add(LocaleSelected);
}

}  // namespace Game
