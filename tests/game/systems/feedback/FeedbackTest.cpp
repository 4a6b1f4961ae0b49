/*
 * Checks the visual helpers that follow a unit or an object: hit effects, health bars and the
 * arrows to enemies out of sight. Each is an entity with a target, placed anew as frames pass and
 * removed when its target goes, so the tests move, hurt or destroy the target, step the game and
 * look at the scene object. Bars and arrows live on the canvas, which is why their places are
 * checked on several screen sizes.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"
#include "support/Widgets.h"

namespace support {
namespace {

class FeedbackTest : public FightTest {
protected:
    FeedbackTest() { Stage(Walls::Down); }

    // The short run gives the systems time to set up what belongs to a new enemy, such as its bar,
    // before a test looks for it.
    GameEntity Spawn(const UnitSettings& kind, Vec2 position) {
        const GameEntity enemy = SpawnEnemy(kind, position);
        game->Run(0.3f);
        return enemy;
    }

    // Searches the bars for the one whose target is the unit, and returns an empty handle if it
    // has none.
    static Handle<SceneObject> BarOf(GameEntity unit) {
        for (GameEntity bar : world().GetGroup(GameMatcher::HealthBar)) {
            if (bar.healthBar().target == unit) return ObjectOf(bar);
        }
        return {};
    }

    // The pips that have the colour of the first.
    static auto LitPips(SceneObject& bar) {
        // The first pip is compared with itself too, so the count is at least 1, and a bar without
        // pips must not be passed in.
        const auto colorOf = [](SceneObject* pip) { return pip->Get<Image>()->color(); };
        return std::ranges::count(bar.children(), colorOf(bar.children().front()), colorOf);
    }
};

TEST_F(FeedbackTest, AHitEffectRidesOnItsTargetAndEndsWithItsTimeOrItsTarget) {
    SceneObject& target = Scene::current().Create("Target");
    const auto show = [&](float duration) {
        const GameEntity effect = CreateShownEntity(world(), AssetReference{"effects/hit"});
        effect.AddHitEffect({.target = target, .offset = {0, 1, 2}, .duration = duration});
        return effect;
    };
    const GameEntity brief = show(0.5f), lasting = show(60);
    game->Run(0.3f);
    target.setPosition({5, 0, 5});
    target.setRotation(Yaw(90));
    game->Step();
    // The offset turns with the target: a yaw of 90 degrees carries its 2 along z over to x, so
    // (5, 0, 5) becomes (7, 1, 5).
    EXPECT_LT(glm::distance(PositionOf(brief), Vec3(7, 1, 5)), 1e-3f);

    // Now 0.8 seconds have passed, more than the 0.5 of the brief effect. The lasting one has most
    // of its 60 left and can end soon only through its target.
    game->Run(0.5f);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
    target.Destroy();
    game->Step(4);
    EXPECT_FALSE(lasting);
}

TEST_F(FeedbackTest, AScaledBarRoundsUpAndGoesWithItsUnit) {
    UnitSettings& kind = Dummy(250);
    kind.showHealthBar = true;
    kind.healthBarScale = 100;
    const GameEntity enemy = Spawn(kind, {5, -4});
    const Handle<SceneObject> bar = BarOf(enemy);
    // One pip stands for 100 health and a started hundred counts in full: 250 gives 3, 150 gives
    // 2, and both 100 and 1 give 1.
    for (const auto& [health, pips] : {std::pair{250, 3}, {150, 2}, {100, 1}, {1, 1}}) {
        enemy.unit().health = health;
        game->Step();
        EXPECT_EQ(LitPips(*bar), pips) << health;
    }
    // The loop has left the enemy with 1 health, so this hit kills it. The bar may stay until the
    // death time is over.
    QueueHit(enemy, 1);
    game->RunUntil([&] { return !bar; }, kind.deathTime + 0.5f);
}

TEST_F(FeedbackTest, BarsShowOverWhatIsOnScreenAtAnyCanvasScale) {
    UnitSettings& kind = Dummy();
    kind.showHealthBar = true;
    const GameEntity near = Spawn(kind, {6, 4});
    // The spawn point of the road lies off the screen at the sizes below, so this bar must be
    // hidden.
    const GameEntity far = Spawn(kind, level->map->roads.front().spawnPoint());
    for (const Vec2& size : {Vec2(270, 480), Vec2(2160, 3840), Vec2(1280, 720)}) {
        Screen::current().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        game->Step();
        const Vec2 feet = Camera::main()->WorldToScreenPoint(PositionOf(near));
        EXPECT_TRUE(BarOf(near)->active());
        // The offset is in canvas units and the feet are in pixels, hence the scale.
        EXPECT_LT(glm::distance(Vec2(BarOf(near)->position()), feet + kind.healthBarOffset * Canvas::scale()), 0.5f);
        EXPECT_FALSE(BarOf(far)->active());
    }
}

TEST_F(FeedbackTest, AnArrowPointsFromTheBorderAtAnEnemyOutOfSight) {
    const GameEntity enemy = Spawn(Dummy(), {5, -4});
    const GameEntity arrow = CreateShownEntity(world(), catalog->game.enemyTrackArrowAsset);
    arrow.AddTrackArrow(enemy);
    Screen::current().Resize(800, 600);
    game->Run(0.2f);
    // The enemy is still in view, so no arrow is needed.
    EXPECT_FALSE(ObjectOf(arrow)->active());

    // The last lies behind the camera.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 90}, {0, 1}}, {{90, 0}, {1, 0}}, {{-90, 0}, {-1, 0}}, {{0, -300}, {0, -1}}};
    for (const auto& [place, direction] : cases) {
        // An enabled agent would steer the enemy itself, so it is switched off before the enemy is
        // put at a place far outside.
        AgentOf(enemy).setEnabled(false);
        Put(enemy, place);
        game->Step();
        const SceneObject& object = *ObjectOf(arrow);
        const Rect border = object.parent()->Get<UiRect>()->rect();
        EXPECT_TRUE(object.active());
        // Both vectors have length 1, so 0.99 allows about 8 degrees of error.
        EXPECT_GT(glm::dot(Vec2(object.up()), direction), 0.99f) << ToString(PositionOf(enemy));
        // Measured from the centre along the direction, the arrow lies half the border's width or
        // height away, that is, on the border itself.
        EXPECT_NEAR(glm::dot(object.Get<UiRect>()->anchoredPosition(), direction),
                    glm::dot(border.size() / 2.0f, glm::abs(direction)), 0.5f);
    }
    QueueHit(enemy, 1000);
    game->Step(3);
    EXPECT_FALSE(arrow);
}

// All the way round, on a tall screen and a wide one, with the stick both at rest and held.
TEST_F(FeedbackTest, TheArrowsKeepOffTheButtonsOfTheDisplay) {
    const GameEntity enemy = Spawn(Dummy(), {5, -4});
    const GameEntity arrow = CreateShownEntity(world(), catalog->game.enemyTrackArrowAsset);
    arrow.AddTrackArrow(enemy);
    AgentOf(enemy).setEnabled(false);
    for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}, {1080, 2400}}) {
        Screen::current().Resize(width, height);
        game->Step(3);
        // Where they rest: a held stick follows the finger, and what it then covers is no arrow's business.
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const char* button : {"BannerToggle", "Pause", "Joystick/Ring"})
            buttons.emplace_back(button, WidgetNamed(button).Get<UiRect>()->screenRect());
        for (const bool held : {false, true}) {
            // A push this slight holds the stick while hardly moving the hero.
            if (held) game->Steer({0.01f, 0});
            game->Step(3);
            int shown = 0;
            for (int degrees = 0; degrees < 360; degrees += 3) {
                const float radians = glm::radians(static_cast<float>(degrees));
                Put(enemy, 60.0f * Vec2(std::cos(radians), std::sin(radians)));
                game->Step();
                const SceneObject& object = *ObjectOf(arrow);
                // The arrow is hidden where the enemy comes into view, so there is nothing to
                // overlap.
                if (!object.active()) continue;
                ++shown;
                const Rect drawn = object.Get<UiRect>()->screenRect();
                for (const auto& [button, rect] : buttons) {
                    EXPECT_FALSE(drawn.Overlaps(rect)) << button << " at " << degrees << " degrees on " << width << "x"
                                                       << height << (held ? ", the stick held" : "");
                }
            }
            // 120 angles are tried. The bound makes sure that the overlap checks above have really
            // run for most of them.
            EXPECT_GT(shown, 100);
            // Released before the next screen size, where the resting places of the buttons are
            // measured again.
            game->LetGo();
        }
    }
}

}  // namespace
}  // namespace support
