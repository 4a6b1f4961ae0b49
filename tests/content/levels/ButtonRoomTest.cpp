#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"

namespace support {
namespace {

struct ShownButton {
    const SceneObject* building;
    const SceneObject* widget;
    Rect place;
};

// Not faded out entirely, by itself or with what it lies in.
bool Shows(const SceneObject& widget) {
    for (const SceneObject* at = &widget; at; at = at->parent().get()) {
        if (const auto fade = at->Get<CanvasGroup>(); fade && fade->alpha() == 0) return false;
    }
    return true;
}

std::vector<ShownButton> BuildingButtons() {
    std::vector<ShownButton> buttons;
    const auto add = [&](const SceneObject& building, const SceneObject& widget) {
        if (Shows(widget)) buttons.push_back({&building, &widget, widget.Get<UiRect>()->screenRect()});
    };
    for (const auto& building : Scene::current().FindAll<BuildingController>()) {
        for (const auto& button : building->object().GetAllInTree<Button>(Search::ActiveOnly))
            add(building->object(), button->object());
        for (const auto& price : building->object().GetAllInTree<CostController>(Search::ActiveOnly))
            add(building->object(), price->object());
    }
    return buttons;
}

void ExpectNoOverlap(const std::vector<ShownButton>& buttons) {
    for (const ShownButton& a : buttons) {
        for (const ShownButton& b : buttons) {
            EXPECT_FALSE(a.building < b.building && a.place.Overlaps(b.place))
                << a.building->name() << ToString(a.building->position()) << "'s " << a.widget->name() << " and "
                << b.building->name() << ToString(b.building->position()) << "'s " << b.widget->name();
        }
    }
}

using ButtonRoomTest = GameTest;

// The loader spaces buildings by a rule of thumb. This holds that rule against the buttons as they are drawn.
TEST_F(ButtonRoomTest, NoLevelsButtonsOrPricesOverlapOnPlotsOrOnStandingBuildings) {
    for (const BuildingLevel state :
         {BuildingLevel::NotConstructed, BuildingLevel::Constructed, BuildingLevel::Upgraded}) {
        const auto catalog = EditableCatalog();
        for (LevelLayout& level : catalog->campaign.levels) {
            for (Plot& plot : level.plots | std::views::drop(1)) plot.startLevel = state;
        }
        Launch({.catalog = catalog});
        game->WaitForMenu();
        for (const LevelLayout& level : catalog->campaign.levels) {
            SCOPED_TRACE(fmt::format("level {}, state {}", level.id, static_cast<int>(state)));
            game->StartLevel(level.id);
            // From the south the stronghold is far up the screen, where things look closest together.
            ObjectOf(world().heroEntity())->setPosition({0, 0, -12});
            game->Step(15);
            const std::vector<ShownButton> buttons = BuildingButtons();
            // The tutorial hides some, and most upgraded buildings have none.
            if (level.id > 0 && state != BuildingLevel::Upgraded) {
                EXPECT_GE(buttons.size(), level.plots.size());
            }
            ExpectNoOverlap(buttons);
        }
    }
}

}  // namespace
}  // namespace support
