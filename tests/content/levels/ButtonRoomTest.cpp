#include <ranges>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Floater.h"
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

// Where each building's offer would stand unmoved, on its own point, wholly on the screen.
std::vector<ShownButton> OffersAtHome() {
    std::vector<ShownButton> offers;
    const Rect screen = Screen::current().bounds();
    for (const auto& building : Scene::current().FindAll<BuildingController>()) {
        for (const auto& floater : building->object().GetAllInTree<Floater>(Search::ActiveOnly)) {
            const std::optional<Rect> home = floater->wanted();
            if (home && screen.Holds(*home)) offers.push_back({&building->object(), &floater->object(), *home});
        }
    }
    return offers;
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

class ButtonRoomTest : public GameTest {
protected:
    // Every plot of every level but the castle starts in `state`.
    std::shared_ptr<Catalog> LaunchWithEveryPlot(BuildingLevel state) {
        const auto catalog = EditableCatalog();
        for (LevelLayout& level : catalog->campaign.levels) {
            for (Plot& plot : level.plots | std::views::drop(1)) plot.startLevel = state;
        }
        Launch({.catalog = catalog});
        game->WaitForMenu();
        return catalog;
    }
};

constexpr std::pair<int, int> kCommonScreens[] = {{540, 960}, {600, 1024}, {720, 1280}, {1280, 720}, {1366, 768}};

// The loader spaces buildings by a rule of thumb. This holds that rule against the buttons as they are drawn.
TEST_F(ButtonRoomTest, NoLevelsButtonsOrPricesOverlapOnPlotsOrOnStandingBuildings) {
    for (const BuildingLevel state :
         {BuildingLevel::NotConstructed, BuildingLevel::Constructed, BuildingLevel::Upgraded}) {
        const auto catalog = LaunchWithEveryPlot(state);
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

// Two offers that overlap where they would stand unmoved cannot both stay at home: one is pushed off toward the next
// building, and reads as that building's. So the plots of every map stand far enough apart for both, on the common
// screens, wherever the hero takes the camera about the stronghold.
TEST_F(ButtonRoomTest, EveryOfferHasRoomAtHomeOnTheCommonScreens) {
    constexpr Vec2 kHeroAt[] = {{0, -12}, {0, 0}, {0, 10}, {-10, 0}, {10, 0}};
    for (const BuildingLevel state :
         {BuildingLevel::NotConstructed, BuildingLevel::Constructed, BuildingLevel::Upgraded}) {
        const auto catalog = LaunchWithEveryPlot(state);
        for (const LevelLayout& level : catalog->campaign.levels) {
            game->StartLevel(level.id);
            for (const auto& [width, height] : kCommonScreens) {
                Screen::current().Resize(width, height);
                for (const Vec2& at : kHeroAt) {
                    SCOPED_TRACE(fmt::format("level {} on {}, state {}, {}x{}, the hero at {} {}", level.id,
                                             level.map->name, static_cast<int>(state), width, height, at.x, at.y));
                    ObjectOf(world().heroEntity())->setPosition({at.x, 0, at.y});
                    game->Step(8);
                    ExpectNoOverlap(OffersAtHome());
                }
            }
        }
    }
}

// A level begins with the hero at the stronghold: there, on the common screens, every offer that the camera frames has
// room to show, beside the display's corners as well.
TEST_F(ButtonRoomTest, EveryOfferShowsWhenALevelBegins) {
    for (const BuildingLevel state : {BuildingLevel::NotConstructed, BuildingLevel::Constructed}) {
        const auto catalog = LaunchWithEveryPlot(state);
        for (const LevelLayout& level : catalog->campaign.levels) {
            game->StartLevel(level.id);
            for (const auto& [width, height] : kCommonScreens) {
                Screen::current().Resize(width, height);
                game->Step(20);
                for (const auto& building : Scene::current().FindAll<BuildingController>()) {
                    for (const auto& floater : building->object().GetAllInTree<Floater>(Search::ActiveOnly)) {
                        EXPECT_NE(floater->outcome(), FloaterPlace::Outcome::NoRoom)
                            << "level " << level.id << " on " << level.map->name << ", state "
                            << static_cast<int>(state) << ", " << width << "x" << height << ": "
                            << building->object().name() << ToString(building->object().position());
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace support
