#include <set>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/DrawnFrame.h"
#include "support/GameTest.h"
#include "support/player/AutoPlayer.h"

namespace support {
namespace {

// Long enough for the panel to slide in and for a hand to bob up and down.
constexpr int kLookingFrames = 40;
constexpr float kMostTurn = 2;
// How far the fingertip may stop from its lesson at the near end of the bob, in pixels on a screen 540 wide and more on
// a larger one: the margin of some 9 that the hand keeps beyond a button's lip, about 12 off a corner, and more where
// the hero and another offer stand in its way in and it comes no nearer than some 17.
constexpr float kNearEnough = 20;
constexpr float kDesignScale = 0.5f;

using Corners = std::array<Vec2, 4>;

float DistanceTo(const Rect& rect, Vec2 point) {
    return glm::length(glm::max(glm::max(rect.min() - point, point - rect.max()), Vec2(0)));
}

// The hand's picture as the interface drew it: its corners, which way its fingers point, and where its opaque pixels
// lay, which leave out the clear corners about its finger.
struct DrawnHand {
    Corners corners;
    Vec2 up{0};
    std::vector<Vec2> opaque;
    // The opaque point farthest along its up.
    Vec2 fingertip{0};
};

std::optional<DrawnHand> HandAsDrawn(const DrawnFrame& frame, const SceneObject& picture, OpaquePixels& opaque) {
    const auto piece = std::ranges::find(frame.pieces, &picture, &DrawnFrame::Piece::widget);
    if (piece == frame.pieces.end() || piece->quadCount < 1) return std::nullopt;
    const DrawnFrame::Quad& quad = frame.QuadsOf(*piece).front();
    DrawnHand hand{
        .corners = quad.corners, .up = -glm::normalize(LaidOut(quad).down), .opaque = opaque.Of(*piece, quad)};
    if (hand.opaque.empty()) return std::nullopt;
    hand.fingertip = *std::ranges::max_element(hand.opaque, {}, [&](Vec2 point) { return glm::dot(point, hand.up); });
    return hand;
}

// Whether any of the picture's opaque points lies inside the rectangle, by more than touching.
bool Covers(const DrawnHand& hand, const Rect& rect) {
    const Rect inside = rect.Grown(-0.5f);
    return std::ranges::any_of(hand.opaque, [&](Vec2 point) { return inside.Contains(point); });
}

Vec2 ScreenPointOf(const SceneObject& target) {
    return target.Get<UiRect>() ? Vec2(target.position()) : Vec2(Camera::main()->WorldToScreenPoint(target.position()));
}

// Whether a widget of the display that hides what lies beneath it was drawn over the point.
bool UnderTheDisplay(const DrawnFrame& frame, Vec2 point) {
    return std::ranges::any_of(frame.pieces, [&](const DrawnFrame::Piece& piece) {
        if (piece.layer != content::kit::Layer::Screen && piece.layer != content::kit::Layer::PopUps) return false;
        return std::ranges::any_of(frame.QuadsOf(piece), [&](const DrawnFrame::Quad& quad) {
            return quad.alpha > 0.95f && quad.bounds.Contains(point);
        });
    });
}

// What the step teaches, as drawn, widget by widget: the button that it asks for with its price, the widget that it
// points at, or, when the player is only to walk somewhere, the point of the building. A building beneath the display
// shows no offer, and the hand then points at the building.
std::vector<Rect> LessonDrawn(const DrawnFrame& frame, const SceneObject& target, const TutorialSettings& texts) {
    const std::string step = TextOf("TutorialText");
    const SceneObject* lesson = &target;
    const Vec2 point = ScreenPointOf(target);
    if (const auto building = target.Get<BuildingController>()) {
        if (step == texts._healText || UnderTheDisplay(frame, point)) return {Rect{point.x, point.y, 0, 0}};
        const auto shown = [](const Handle<Button>& button) { return button->object().activeInScene(); };
        const Handle<Button> button = shown(building->buildButton())      ? building->buildButton()
                                      : step == texts._buildingRepairText ? building->repairButton()
                                                                          : building->upgradeButton();
        lesson = button->object().parent().get();
    }
    std::vector<Rect> drawn;
    for (const DrawnFrame::Piece* piece : frame.PiecesWithin(*lesson)) {
        std::optional<Rect> bounds;
        for (const DrawnFrame::Quad& quad : frame.QuadsOf(*piece)) {
            if (quad.alpha < 0.05f) continue;
            bounds = bounds ? bounds->Joined(quad.bounds) : quad.bounds;
        }
        if (bounds) drawn.push_back(*bounds);
    }
    return drawn;
}

float DistanceTo(std::span<const Rect> rects, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Rect& rect : rects) nearest = std::min(nearest, DistanceTo(rect, point));
    return nearest;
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

Rect RectOf(const SceneObject& object) {
    return object.Get<UiRect>()->screenRect();
}

// How far a hand's fingertip was from its lesson at most, and where it was lowest and highest in its bob.
struct Reach {
    float farthest = 0;
    Vec2 lowest{0}, highest{0};
};

class TutorialLayoutTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    TutorialLayoutTest() {
        DriverOptions options;
        options.engine.screenWidth = GetParam().first;
        options.engine.screenHeight = GetParam().second;
        Launch(options);
    }

    // Holds still and watches the widgets for a while, the hands over their whole bob.
    void LookAtTheLesson(const std::string& moment) {
        const std::optional<Rect> hero = HeroDrawn(*game);
        std::map<std::string, Reach> reaches;
        Rect panelBefore{};
        for (int frame = 0; frame < kLookingFrames; ++frame) {
            game->Step();
            const DrawnFrame drawn = DrawnFrame::Draw(game->renderer());
            for (const char* name : {"TutorialHand0", "TutorialHand1"}) {
                if (!IsShown(name)) continue;
                const auto& controller = *WidgetNamed(name).Get<TutorialHandController>();
                const std::optional<DrawnHand> hand =
                    HandAsDrawn(drawn, *WidgetNamed(name).Find("Bob")->Find("hand"), opaque);
                if (!hand) {
                    Find(name, "is not drawn", moment);
                    continue;
                }
                JudgeHand(name, *hand, controller, drawn, hero, moment, reaches[name]);
            }
            const Handle<SceneObject> panel = FindWidget("TutorialMessage/Panel");
            const Rect now = panel && panel->activeInScene() ? RectOf(*panel) : Rect{};
            // Only once it has come to rest.
            if (panel && now == panelBefore && now.width > 0) {
                if (hero && now.Overlaps(*hero)) Find("the panel", "covers the hero", moment);
                // Where the stick rests: a held one follows the finger.
                const bool held = WidgetNamed("Joystick").Get<engine::Joystick>()->pressed();
                if (!held && now.Overlaps(RectOf(WidgetNamed("Joystick/Ring"))))
                    Find("the panel", "covers the stick", moment);
            }
            panelBefore = now;
            if (IsShown("TutorialJoystick") && hero && RectOf(WidgetNamed("TutorialJoystick")).Overlaps(*hero))
                Find("the stick's hint", "covers the hero", moment);
        }
        for (const auto& [name, reach] : reaches) {
            const float bob = glm::distance(reach.lowest, reach.highest);
            if (reach.farthest > kNearEnough * Canvas::scale() / kDesignScale + bob)
                Find(name,
                     fmt::format("stops {:.0f} px short of its lesson, with a bob of {:.0f}", reach.farthest, bob),
                     moment);
        }
    }

    void JudgeHand(const std::string& name, const DrawnHand& hand, const TutorialHandController& controller,
                   const DrawnFrame& frame, const std::optional<Rect>& hero, const std::string& moment, Reach& reach) {
        // With the smoothed edge that reaches beyond the picture.
        const Rect screen = Screen::current().bounds().Grown(2);
        if (!std::ranges::all_of(hand.corners, [&](Vec2 corner) { return screen.Contains(corner); }))
            Find(name, "is cut by the screen's edge", moment);
        const Vec2 d = ScreenPointOf(*controller.target()) - Screen::current().bounds().center();
        if (glm::length(d) > 1) {
            const float turn = glm::degrees(std::acos(std::clamp(glm::dot(hand.up, glm::normalize(d)), -1.0f, 1.0f)));
            if (turn > kMostTurn)
                Find(name, fmt::format("is turned {:.0f} degrees away from its target", turn), moment);
        }
        const Vec2 tip = hand.fingertip;
        if (reach.lowest == reach.highest && reach.lowest == Vec2(0)) reach.lowest = reach.highest = tip;
        if (glm::dot(tip - reach.lowest, hand.up) < 0) reach.lowest = tip;
        if (glm::dot(tip - reach.highest, hand.up) > 0) reach.highest = tip;
        if (!controller.onTarget()) {
            // On the border, its fingertip there.
            const Rect border = Screen::current().safeArea();
            reach.farthest =
                std::max(reach.farthest, std::min({std::abs(tip.x - border.x), std::abs(tip.x - border.max().x),
                                                   std::abs(tip.y - border.y), std::abs(tip.y - border.max().y)}));
            return;
        }
        const std::vector<Rect> lesson = LessonDrawn(frame, *controller.target(), game->catalog().tutorial);
        if (lesson.empty()) {
            const engine::Floater* floater = Ui::current().floating().FloaterOf(*controller.target());
            const Vec2 point = ScreenPointOf(*controller.target());
            return Find(
                name,
                fmt::format("points at a lesson that is not drawn (its building at {:.0f} {:.0f}, its offers {})",
                            point.x, point.y, floater ? static_cast<int>(floater->outcome()) : -1),
                moment);
        }
        reach.farthest = std::max(reach.farthest, DistanceTo(lesson, tip));
        for (const Rect& piece : lesson) {
            if (piece.width > 0 && Covers(hand, piece))
                Find(name,
                     fmt::format("lies over its lesson ({:.0f} {:.0f} {:.0f} {:.0f} against {:.0f} {:.0f})", piece.x,
                                 piece.y, piece.width, piece.height, tip.x, tip.y),
                     moment);
        }
        if (hero && Covers(hand, *hero)) {
            const float length = glm::distance(hand.corners[0], hand.corners[3]) * 1.5f;
            if (DistanceTo(lesson, hero->center()) > length) Find(name, "covers the hero far from its lesson", moment);
        }
    }

    void Find(const std::string& what, const std::string& how, const std::string& moment) {
        findings.insert(fmt::format("{} {} at \"{}\"", what, how, moment.substr(0, 40)));
    }

    std::set<std::string> findings;
    OpaquePixels opaque;
};

// Played by touch, as the hand shows. At every new target of a hand, and when the stick's hint shows, the player stops
// and looks.
TEST_P(TutorialLayoutTest, TheHandPointsAtItsLessonAndThePanelsLeaveTheHeroInSight) {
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
        if (IsShown("TutorialJoystick")) moment += "|the stick";
        if (moment.find('|') != std::string::npos && looked.insert(moment).second) {
            ++moments;
            LookAtTheLesson(moment);
        }
        // While the stick's hint alone shows, the player only walks, as it asks, and leaves the farm and the mill for
        // the hands that point at them.
        if (moment.ends_with("|the stick") && moment.find('|') == moment.rfind('|')) {
            game->Steer(Vec2(0, 1));
            game->Step(4);
            continue;
        }
        player.Act();
    }
    // The stick, farm and mill, the mill alone, castle, barracks, its button, the units, the banner twice, castle
    // twice, mine.
    EXPECT_GE(moments, 12);
    EXPECT_THAT(findings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Values(std::pair(540, 960), std::pair(600, 1024), std::pair(1280, 720),
                                         std::pair(1366, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace support
