/*
 * Builds the settings pop-up as a stack of rows, each a well that AddRow makes and a control set
 * into it, and hands the controls to the controller on the pop-up's root. Whether leaveLevel holds
 * a function decides the title, the height and the pair of pause buttons.
 */
#include "content/screens/SettingsScreen.h"

#include "content/kit/PopUp.h"

namespace content {
namespace {

constexpr Placement kRowControl = At(Anchor::Right, {-250, 0}, {440, 108});

// A well with an icon and a caption, and room for a control at its right.
SceneObject& AddRow(SceneObject& panel, int index, const std::string& icon, const std::string& key) {
    // Indices 0, 1 and 2 give -200, -370 and -540.
    const float y = -200 - 170 * static_cast<float>(index);
    SceneObject& row = kit::AddBox(panel, "Row", Across(Anchor::Top, y, 150, 44), kit::kWell, 32).object();
    kit::AddIcon(row, icon, At(Anchor::Left, {68, 0}, Vec2(88)));
    // The control reaches 470 units in from the row's right edge (250 plus half of 440), so a
    // caption that stops 480 short of it stays clear.
    kit::AddLabel(row, "Name", Inset(128, 0, 480, 0),
                  {.key = key, .size = 50, .color = kit::kInk, .align = TextAlign::Left});
    return row;
}

void AddPauseButtons(const kit::PopUp& popUp, std::function<void()> leaveLevel) {
    kit::AddButton(popUp.panel, "PauseMainMenu", At(Anchor::Bottom, {-212, 130}, {400, 136}),
                   {.icon = "home", .key = "level_main_menu", .textSize = 50})
        .click.Bind(std::move(leaveLevel));
    // The click captures the root object itself, not popUp, which is a local of AddSettingsPopUp
    // and is gone by the time of a click.
    kit::AddButton(popUp.panel, "PauseResume", At(Anchor::Bottom, {212, 130}, {400, 136}),
                   {.tone = kit::kConfirm, .icon = "play", .key = "settings_resume", .textSize = 50})
        .click.Bind([&root = popUp.root] { root.SetActive(false); });
}

}  // namespace

SettingPopUpController& AddSettingsPopUp(SceneObject& parent, std::function<void()> leaveLevel) {
    // The pause form is 176 units taller, which makes room for the buttons at its foot.
    const kit::PopUp popUp = leaveLevel ? kit::AddPopUp(parent, "SettingsPopUp", {920, 860}, "settings_paused")
                                        : kit::AddPopUp(parent, "SettingsPopUp", {920, 684}, "settings_title");
    popUp.CloseOnClick();
    // leaveLevel is moved from here, so it must not be tested or used after this line.
    if (leaveLevel) AddPauseButtons(popUp, std::move(leaveLevel));

    SceneObject& panel = popUp.panel;
    return popUp.root.Add<SettingPopUpController>(SettingPopUpControllerFields{
        ._soundsVolume = kit::AddSlider(AddRow(panel, 0, "sound", "settings_sounds"), "SoundsVolume", kRowControl),
        ._musicVolume = kit::AddSlider(AddRow(panel, 1, "music", "settings_music"), "MusicVolume", kRowControl),
        ._languages = kit::AddDropdown(AddRow(panel, 2, "language", "settings_language"), "Languages", kRowControl)});
}

}  // namespace content
