// Where the hero stands on the screen is asked for by every offer in every frame, and kept between askings: it must
// follow the camera and the hero all the same, whichever of them moves.
#include <cmath>

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/render/Camera.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"

namespace support {
namespace {

class HeroOnScreenTest : public GameTest {
protected:
    HeroOnScreenTest() {
        game->WaitForMenu();
        game->StartLevel(1);
        game->Step(5);
    }

    // The middle of the hero's figure, through the camera, independently of the figure's box.
    static Vec2 HeroThroughTheCamera() {
        return Vec2(Camera::main()->WorldToScreenPoint(ObjectOf(world().heroEntity())->position()));
    }
};

TEST_F(HeroOnScreenTest, FollowsTheCameraAndTheHeroWhicheverMoves) {
    const std::optional<Rect> before = content::HeroFigureOnScreen();
    ASSERT_TRUE(before);
    EXPECT_EQ(content::HeroFigureOnScreen(), before);
    const Vec2 seen = HeroThroughTheCamera();

    SceneObject& camera = Camera::main()->object();
    camera.setPosition(camera.position() + Vec3(camera.right()) * 2.0f);
    const std::optional<Rect> afterCamera = content::HeroFigureOnScreen();
    ASSERT_TRUE(afterCamera);
    const Vec2 cameraMoved = HeroThroughTheCamera() - seen;
    EXPECT_LT(cameraMoved.x, -10);
    // Seen in perspective, the figure's middle moves a little more than his feet.
    EXPECT_NEAR(afterCamera->center().x - before->center().x, cameraMoved.x, std::abs(cameraMoved.x) / 10);

    SceneObject& hero = *ObjectOf(world().heroEntity());
    const Vec2 seenNow = HeroThroughTheCamera();
    hero.setPosition(hero.position() + Vec3(camera.right()) * 3.0f);
    const std::optional<Rect> afterHero = content::HeroFigureOnScreen();
    ASSERT_TRUE(afterHero);
    const Vec2 heroMoved = HeroThroughTheCamera() - seenNow;
    EXPECT_GT(heroMoved.x, 10);
    EXPECT_NEAR(afterHero->center().x - afterCamera->center().x, heroMoved.x, heroMoved.x / 10);
}

}  // namespace
}  // namespace support
