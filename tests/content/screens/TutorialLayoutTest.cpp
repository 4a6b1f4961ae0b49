#include <map>
#include <set>

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/player/AutoPlayer.h"

namespace support {
namespace {

// Long enough for the panel to slide in and for a hand to bob up and down.
constexpr int kLookingFrames = 40;

struct Part {
    std::string name;
    Rect rect;
};

Rect RectOf(const SceneObject& object) {
    return object.Get<UiRect>()->screenRect();
}

// A button and the price that hangs beneath it or beside it, as far as they show.
void AddOffer(std::vector<Part>& parts, const std::string& owner, const SceneObject& button) {
    if (!button.activeInScene()) return;
    parts.push_back({owner + "/" + button.name(), RectOf(button)});
    for (const SceneObject* around : std::array<const SceneObject*, 2>{&button, button.parent().get()}) {
        for (const SceneObject* child : around->children()) {
            if (child->Get<CostController>() && child->activeInScene())
                parts.push_back({owner + "/" + button.name() + " price", RectOf(*child)});
        }
    }
}

void AddOffersOf(std::vector<Part>& parts, const BuildingController& building) {
    const std::string& name = building.object().name();
    for (const auto& button : {building.buildButton(), building.upgradeButton(), building.repairButton()})
        AddOffer(parts, name, button->object());
    for (const auto& production : building.productionButtons()) AddOffer(parts, name, production->object());
}

// What the lesson is about: what a hand points at or, while the last wave comes, the plots of the defences.
std::vector<Part> LessonParts(const std::string& lastWaveText) {
    std::vector<Part> parts;
    for (const char* name : {"TutorialHand0", "TutorialHand1"}) {
        if (!IsShown(name)) continue;
        SceneObject& target = *WidgetNamed(name).Get<TutorialHandController>()->target();
        // A button of a building hangs together with the building's other offers.
        if (const auto building = target.GetInAncestors<BuildingController>()) {
            AddOffersOf(parts, *building);
        } else {
            AddOffer(parts, target.name(), target);
        }
    }
    if (IsShown("TutorialText") && TextOf("TutorialText") == lastWaveText) {
        for (const auto& building : Scene::current().FindAll<BuildingController>()) {
            const BuildingType type = building->type();
            if (type == BuildingType::Gate || type == BuildingType::Tower) AddOffersOf(parts, *building);
        }
    }
    return parts;
}

// The pixels that the hero's figure covers, drawn on its own.
std::optional<Rect> HeroDrawn(GameDriver& game) {
    const GameEntity hero = GameDriver::world().heroEntity();
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure) return std::nullopt;
    const Bitmap alone = game.renderer().ScreenshotOfWorld({.only = figure.get()});
    const Bitmap empty = game.renderer().ScreenshotOfWorld({.leftOut = figure.get(), .only = figure.get()});
    Vec2 min(std::numeric_limits<float>::infinity()), max(-std::numeric_limits<float>::infinity());
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.At(x, y) == empty.At(x, y)) continue;
            const Vec2 pixel(static_cast<float>(x), static_cast<float>(alone.height() - 1 - y));
            min = glm::min(min, pixel);
            max = glm::max(max, pixel + 1.0f);
        }
    }
    if (min.x > max.x) return std::nullopt;
    return Rect::Between(min, max);
}

class TutorialLayoutTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    TutorialLayoutTest() {
        DriverOptions options;
        options.engine.screenWidth = GetParam().first;
        options.engine.screenHeight = GetParam().second;
        Launch(options);
    }

    // Holds still and watches the widgets for a while, the hands over their whole bob.
    void LookAtTheLesson() {
        const std::optional<Rect> hero = HeroDrawn(*game);
        Rect panelBefore{};
        for (int frame = 0; frame < kLookingFrames; ++frame) {
            game->Step();
            std::vector<Part> covered = LessonParts(game->catalog().tutorial._killEnemiesText);
            if (hero) covered.push_back({"the hero", *hero});
            for (const char* name : {"TutorialHand0", "TutorialHand1"}) {
                if (IsShown(name)) Expect(std::string(name), RectOf(*WidgetNamed(name).Find("hand")), covered);
            }
            // Only once it has come to rest.
            const Handle<SceneObject> panel = FindWidget("TutorialMessage/Panel");
            const Rect now = panel ? RectOf(*panel) : Rect{};
            if (panel && now == panelBefore) Expect("the panel", now, covered);
            panelBefore = now;
        }
    }

    void Expect(const std::string& widget, const Rect& rect, const std::vector<Part>& parts) {
        for (const Part& part : parts) {
            if (!rect.Overlaps(part.rect)) continue;
            const std::string lesson = IsShown("TutorialText") ? TextOf("TutorialText") : "";
            findings.insert(fmt::format("{} covers {} at \"{}\"", widget, part.name, lesson.substr(0, 30)));
        }
    }

    std::set<std::string> findings;
};

// Played by touch, as the hand shows. At every new target of a hand, and when the last wave comes, the player stops
// and looks.
TEST_P(TutorialLayoutTest, TheHandsAndThePanelLeaveTheLessonAndTheHeroInSight) {
    game->StartLevel(0);
    AutoPlayer player(*game);
    std::set<std::string> looked;
    int moments = 0;
    for (int move = 0; !TutorialManager::IsStepCompleted(TutorialStep::KillEnemies); ++move) {
        ASSERT_LT(move, 20'000);
        ASSERT_FALSE(IsLevelOver(*game));
        std::string moment = IsShown("TutorialText") ? TextOf("TutorialText") : "";
        for (const char* name : {"TutorialHand0", "TutorialHand1"}) {
            if (IsShown(name)) moment += "|" + WidgetNamed(name).Get<TutorialHandController>()->target()->name();
        }
        if (moment.find('|') != std::string::npos || moment == game->catalog().tutorial._killEnemiesText) {
            if (looked.insert(moment).second) {
                ++moments;
                LookAtTheLesson();
            }
        }
        player.Act();
    }
    // Farm and mill, castle, barracks, its button, the units, the banner twice, castle twice, mine, the last wave.
    EXPECT_GE(moments, 11);
    EXPECT_THAT(findings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Values(std::pair(540, 960), std::pair(1280, 720), std::pair(720, 1280),
                                         std::pair(1080, 2400)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace support
