#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/Widgets.h"

namespace support {
namespace {

struct Placed {
    std::string name;
    Rect rect;
};

std::string ToText(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.max().x, rect.max().y);
}

// Every widget of the heads-up display, the timers included, which the battle shows only at times.
std::vector<Placed> HudWidgets() {
    for (const std::string_view timer : {"WaveTimer", "LevelTimer"}) {
        Scene::current().Find(timer, Search::IncludeInactive)->SetActive(true);
    }
    std::vector<Placed> widgets;
    const auto add = [&widgets](std::string name, const SceneObject& object) {
        widgets.push_back({std::move(name), object.Get<UiRect>()->screenRect()});
    };
    for (int slot = 0; const SceneObject* stock : WidgetNamed("ResourcesPanel").children()) {
        add(fmt::format("stock {}", slot++), *stock);
    }
    for (const std::string_view name : {"UnitsPanel", "WaveTimer", "LevelTimer", "Pause", "BannerToggle"}) {
        add(std::string(name), WidgetNamed(name));
    }
    return widgets;
}

// Where the castle's buttons and prices lie before anything moves them aside to make room.
std::vector<Placed> CastleOffers() {
    for (const Handle<BuildingController>& building : Scene::current().FindAll<BuildingController>()) {
        if (building->type() != BuildingType::Castle) continue;
        const Handle<SceneObject> offers = building->object().Find("Offers");
        offers->Get<UiRect>()->setAnchoredPosition(Vec2(0));
        std::vector<Placed> parts;
        for (const auto& button : offers->GetAllInTree<Button>(Search::ActiveOnly)) {
            parts.push_back({"button " + button->object().name(), button->uiRect().screenRect()});
        }
        for (const auto& price : offers->GetAllInTree<CostController>(Search::ActiveOnly)) {
            parts.push_back({"price", price->object().Get<UiRect>()->screenRect()});
        }
        return parts;
    }
    return {};
}

class HudLayoutTest : public GameTest {
protected:
    HudLayoutTest() { game->WaitForMenu(); }

    // A notch at the top of a phone held upright, or at its left when it is turned.
    static void ShapeScreen(int width, int height) {
        Screen& screen = Screen::current();
        screen.Resize(width, height);
        const float notch = 0.05f * static_cast<float>(std::max(width, height));
        const Vec2 size = screen.size();
        screen.setSafeArea(width < height ? Rect{0, 0, size.x, size.y - notch}
                                          : Rect{notch, 0, size.x - notch, size.y});
    }
};

// The display keeps to the safe area with no widget over another, and beside a landscape screen's world it leaves the
// castle's offers free, at the start of levels whose castles stand high or low on the screen.
TEST_F(HudLayoutTest, TheDisplayKeepsToTheSafeAreaAndClearOfTheCastlesOffers) {
    for (const int level : {1, 4, 7, 12, 23, 38}) {
        for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, width, height));
            game->StartLevel(level);
            ShapeScreen(width, height);
            game->Step(2);
            const Rect safe = Screen::current().safeArea();
            const std::vector<Placed> widgets = HudWidgets();
            for (auto one = widgets.begin(); one != widgets.end(); ++one) {
                EXPECT_TRUE(safe.Contains(one->rect.min()) && safe.Contains(one->rect.max()))
                    << one->name << " at " << ToText(one->rect);
                for (auto other = one + 1; other != widgets.end(); ++other) {
                    EXPECT_FALSE(one->rect.Overlaps(other->rect)) << one->name << " and " << other->name;
                }
            }
            if (height > width) continue;
            const std::vector<Placed> offers = CastleOffers();
            ASSERT_FALSE(offers.empty());
            for (const Placed& widget : widgets) {
                for (const Placed& offer : offers) {
                    EXPECT_FALSE(widget.rect.Overlaps(offer.rect))
                        << widget.name << " at " << ToText(widget.rect) << " over the castle's " << offer.name << " at "
                        << ToText(offer.rect);
                }
            }
        }
    }
}

// Turning the screen while a level runs lays the display out anew, and turning it back restores the first layout.
TEST_F(HudLayoutTest, TheDisplayFollowsTheScreenAsItTurns) {
    game->StartLevel(1);
    const auto place = [] { return WidgetNamed("UnitsPanel").Get<UiRect>()->screenRect(); };
    const auto layoutAt = [&](int width, int height) {
        Screen::current().Resize(width, height);
        game->Step();
        const Rect units = place();
        const Rect stone = WidgetNamed("ResourcesPanel").children().back()->Get<UiRect>()->screenRect();
        return std::pair(units, stone);
    };
    const auto [portraitUnits, portraitStone] = layoutAt(540, 960);
    // Upright, the stock runs along the top; turned, it runs down the left side above the soldier count.
    EXPECT_GT(portraitStone.x, portraitUnits.max().x);
    const auto [landscapeUnits, landscapeStone] = layoutAt(1280, 720);
    EXPECT_LT(landscapeUnits.max().y, landscapeStone.y);
    EXPECT_NEAR(landscapeStone.x, landscapeUnits.x, 1);
    EXPECT_EQ(layoutAt(540, 960), std::pair(portraitUnits, portraitStone));
}

// While the stick is held, the offers keep off its ring and its knob, each round as drawn, and nothing more: the
// corners of the ring's square stay free, wherever the knob is pushed.
TEST_F(HudLayoutTest, TheHeldStickKeepsClearWhatItsRingAndKnobCoverAndNoMore) {
    game->StartLevel(4);
    Screen::current().Resize(720, 1280);
    game->Step(2);
    for (const Vec2& deflection : {Vec2(0), Vec2(0.5f, 0), Vec2(1, 1), Vec2(-1, 0)}) {
        SCOPED_TRACE(fmt::format("pushed by {} {}", deflection.x, deflection.y));
        game->Steer(deflection);
        game->Step(2);
        const Rect ring = WidgetNamed("Joystick/Ring").Get<UiRect>()->screenRect();
        const Rect knob = WidgetNamed("Joystick/Ring/Knob").Get<UiRect>()->screenRect();
        const auto within = [](const Rect& round, Vec2 point) {
            return glm::distance(point, round.center()) < round.width / 2;
        };
        const auto kept = [](Vec2 point) {
            return std::ranges::any_of(Ui::current().floating().list().entries(), [&](const ClearList::Entry& entry) {
                return entry.kind == ClearKind::Finger && entry.rect.RoundedContains(point, entry.radius);
            });
        };
        const Rect both = ring.Joined(knob);
        int wrong = 0;
        for (float y = both.y + 2; y < both.max().y; y += 4) {
            for (float x = both.x + 2; x < both.max().x; x += 4) {
                const Vec2 point(x, y);
                // The rim, a pixel either way, is too close to call.
                const auto rim = [&](const Rect& round) {
                    return std::abs(glm::distance(point, round.center()) - round.width / 2) < 1.5f;
                };
                if (rim(ring) || rim(knob)) continue;
                if (kept(point) != (within(ring, point) || within(knob, point))) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    game->LetGo();
}

// As long as the bar of a fallen hero is drawn, the offers keep off it, as they do while he lives.
TEST_F(HudLayoutTest, TheOffersKeepOffTheBarOfAFallenHeroWhileItShows) {
    game->StartLevel(4);
    game->Step(2);
    const GameEntity hero = GameDriver::world().heroEntity();
    hero.AddDamage(std::vector{hero.unit().health});
    game->Step(2);
    ASSERT_TRUE(hero.hasDeath());
    int shown = 0;
    for (GameEntity bar : GameDriver::world().GetGroup(GameMatcher::HealthBar)) {
        const Handle<SceneObject> object = ObjectOf(bar);
        if (bar.healthBar().target != hero || !object || !object->activeInScene()) continue;
        ++shown;
        const Rect drawn = object->Get<UiRect>()->screenRect();
        const auto& entries = Ui::current().floating().list().entries();
        EXPECT_TRUE(std::ranges::any_of(entries, [&](const ClearList::Entry& entry) {
            return entry.kind == ClearKind::Subject && !entry.yields && entry.rect.Holds(drawn);
        }));
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace support
