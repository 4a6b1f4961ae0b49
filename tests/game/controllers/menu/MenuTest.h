// The fixture of the menu's tests: the game on its start panel, from a fresh save.
#pragma once

#include "engine/core/Clock.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/data/SavedKeys.h"
#include "game/managers/LevelManager.h"
#include "support/GameTest.h"

namespace support {

class MenuTest : public GameTest {
protected:
    MenuTest() { game->WaitForMenu(); }

    void Restart(const DriverOptions& options = {}) {
        Launch(options);
        game->WaitForMenu();
    }

    // One after another, each as soon as it can be reached.
    void Tap(std::initializer_list<std::string_view> widgets) {
        for (const auto widget : widgets) {
            game->WaitFor(widget);
            game->Tap(widget);
        }
    }

    // Leaves the daily reward where it is.
    void OpenCampaign() { Tap({"Campaign", "DailyRewardsClose"}); }

    void LeaveBattle() {
        LevelManager::instance->UnloadLevel();
        game->WaitForMenu();
    }

    // Three stars on each of the first levels, with the selector on the next one.
    static void WinLevels(int count) {
        for (int levelId = 0; levelId < count; ++levelId) saved().SetInt(SavedKeys::LevelResult(levelId), 3);
        saved().SetInt(SavedKeys::kLastLevel, count);
        saved().SetInt(SavedKeys::kLastChapter, count / 10);
    }

    static Preferences& saved() { return Preferences::current(); }
    static int ShownNumber(std::string_view widget) { return std::stoi(TextOf(widget)); }
    static bool IsEnabled(std::string_view button) { return WidgetNamed(button).Get<Button>()->interactable(); }
};

}  // namespace support
