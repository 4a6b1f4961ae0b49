/*
 * Covers the two ways the stock grows here: income from a farm and coins picked up by the hero.
 * Both are shown by icons that are entities of their own, so the tests compare the stock with
 * groups of those icons as time runs. Income is paid at the end of its period, whereas a coin is
 * paid when its icon has flown to the panel. The stock is emptied before a measurement so that it
 * holds just what came in.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/controllers/hud/ResourcesPanelController.h"
#include "game/utils/ShownObjects.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

class ResourceSystemsTest : public StrongholdTest {
protected:
    void DropCoin(Vec3 fromHero) {
        // Placed relative to the hero, so an empty offset puts the coin at his feet, in reach.
        const Vec3 place = PositionOf(world().heroEntity()) + fromHero;
        GameEntity coin = CreateShownEntity(world(), catalog->game.resourcesAssets[0], place);
        coin.setResource(true);
        coin.setGold(true);
    }
};

TEST_F(ResourceSystemsTest, IncomeComesEveryPeriodWithAnIconForEachUnitOfIt) {
    // One entry per level: the upgraded farm gives food every 2 seconds instead of gold and wood
    // every 5.
    catalog->buildings.at(BuildingType::Farm).resourcesProductions = {{.production = {.gold = 2, .wood = 1}, .time = 5},
                                                                      {.production = {.food = 7}, .time = 2}};
    Start();
    Upgrade(BuildingType::Castle);
    Build(BuildingType::Farm);
    stock() = {};
    const GameGroup icons = world().GetGroup(GameMatcher::ProductionEffect);
    // Two periods of 5 seconds fit in, which makes 4 gold and 2 wood. The 3 icons belong to the
    // second payment, as those of the first have already gone.
    game->Run(10.3f);
    EXPECT_EQ(stock(), (Resources{.gold = 4, .wood = 2}));
    EXPECT_EQ(icons.count(), 3);
    game->Run(2);
    EXPECT_TRUE(icons.empty());

    stock() = kPlenty;
    Upgrade(BuildingType::Farm);
    stock() = {};
    // Two periods of 2 seconds, each with 7 food.
    game->Run(4.1f);
    EXPECT_EQ(stock(), Resources{.food = 14});
}

// On a screen of any size the icons rise straight up from their place above the building, and fade as they rise.
TEST_F(ResourceSystemsTest, IncomeIconsRiseStraightUpAndFadeInStep) {
    catalog->buildings.at(BuildingType::Farm).resourcesProductions = {{.production = {.gold = 1, .wood = 1}, .time = 1},
                                                                      {}};
    const GameSettings& settings = catalog->game;
    Start();
    Screen::current().Resize(1280, 720);
    Upgrade(BuildingType::Castle);
    GameEntity farm = Build(BuildingType::Farm);
    farm.resourcesProduction().timer = 0;
    const GameGroup shown = world().GetGroup(Shown(GameMatcher::ProductionEffect));
    game->RunUntil([&] { return shown.count() == 2; }, 2, "the income icons");
    std::vector<GameEntity> icons;
    // Kept in a vector so that the same two icons can be compared with their starting places
    // later.
    for (GameEntity icon : shown) icons.push_back(icon);

    // In canvas units from the building.
    const Vec2 building(Camera::main()->WorldToScreenPoint(ControllerOf(farm).object().position()));
    // Dividing by the canvas scale makes the result comparable with the offsets in the settings,
    // whatever the screen size.
    const auto place = [&](GameEntity icon) { return (Vec2(PositionOf(icon)) - building) / Canvas::scale(); };
    const float startX[] = {place(icons[0]).x, place(icons[1]).x};
    // Stops halfway through the effect, counting the time the icon has already been shown.
    game->Run(settings.resourcesProductionEffectDuration / 2 - icons[0].productionEffect().timer);
    for (int i = 0; i < 2; ++i) {
        const float faded = 1 - ObjectOf(icons[i])->Get<Image>()->color().a;
        const float risen = place(icons[i]).y - settings.resourcesProductionEffectStartOffset.y;
        EXPECT_NEAR(place(icons[i]).x, startX[i], 0.01f);
        // Without this, an icon that neither rose nor faded would pass the next check.
        EXPECT_GT(faded, 0.1f);
        EXPECT_NEAR(risen / settings.resourcesProductionEffectMove.y, faded, 0.02f);
    }
}

TEST_F(ResourceSystemsTest, ACoinInReachIsPaidWhenItsIconReachesThePanel) {
    Start();
    Screen::current().Resize(1280, 720);
    stock() = {};
    DropCoin({});
    // Three times the collecting range away, so this coin must still lie there at the end.
    DropCoin({0, 0, -3 * catalog->game.resourcesCollectRange});
    const GameGroup flying = world().GetGroup(Shown(GameMatcher::CollectingEffect));
    game->RunUntil([&] { return !flying.empty(); }, 2, "the coin's icon");

    Vec2 lastSeen{0};
    while (!flying.empty()) {
        EXPECT_EQ(stock().gold, 0);
        // Read before the step, because the icon no longer exists after the last one.
        lastSeen = PositionOf(flying.first());
        game->Step();
    }
    EXPECT_LT(glm::distance(lastSeen, Scene::current().Find<ResourcesPanelController>()->goldIconPosition()), 10);
    game->Run(3);
    EXPECT_EQ(stock().gold, 1);
    EXPECT_EQ(DroppedCoins().count(), 1);
}

}  // namespace
}  // namespace support
