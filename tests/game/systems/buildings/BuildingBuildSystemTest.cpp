#include "engine/ui/Text.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/utils/Hits.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

using enum BuildingType;

class BuildingBuildSystemTest : public StrongholdTest {
protected:
    void Strike(GameEntity building, int damage) {
        QueueHit(building, damage);
        game->Step(2);
    }

    // As its price shows them: the amounts that are not 0, gold first.
    static std::vector<int> ShownPrice(GameEntity building) {
        std::vector<int> amounts;
        SceneObject& price = *ControllerOf(building).buildButton()->object().parent()->Find("Cost");
        for (const auto& text : price.GetAllInTree<Text>(Search::ActiveOnly))
            amounts.push_back(std::stoi(text->text()));
        return amounts;
    }

    static Resources CostOfClicking(Handle<Button> button) {
        const Resources before = stock();
        button->click();
        return before - stock();
    }

    BuildingSettings& tower = catalog->buildings.at(Tower);
};

TEST_F(BuildingBuildSystemTest, APlotIsPaidForOnceAndStandsAfterTheWait) {
    Start();
    const GameEntity plot = The(Tower);
    EXPECT_EQ(CostOfClicking(ControllerOf(plot).buildButton()), tower.buildCost);
    EXPECT_EQ(CostOfClicking(ControllerOf(plot).buildButton()), Resources{});

    game->Run(catalog->game.constructionWaitingTime - 0.1f);
    EXPECT_EQ(ControllerOf(plot).level(), BuildingLevel::Construction);
    game->Run(0.2f);
    EXPECT_EQ(ControllerOf(plot).level(), BuildingLevel::Constructed);
    EXPECT_EQ(plot.building().structure, tower.structure[0]);
}

TEST_F(BuildingBuildSystemTest, OfTwoPurchasesInOneFrameTheUncoveredOneDoesNothing) {
    Start();
    const GameEntity barracks = Build(Barack);
    stock() = tower.buildCost;
    const auto plots = BuildingsOf(Tower);
    ControllerOf(plots[0]).buildButton()->click();
    ControllerOf(plots[1]).buildButton()->click();
    ControllerOf(barracks).productionButtons()[0]->click();
    game->Run(1);

    EXPECT_EQ(stock(), Resources{});
    EXPECT_FALSE(barracks.hasSoldierProduction());
    EXPECT_EQ(plots[1].building().level(), BuildingLevel::NotConstructed);
    EXPECT_TRUE(ControllerOf(plots[1]).buildButton()->object().active());
    EXPECT_FALSE(ControllerOf(plots[1]).buildButton()->interactable());
}

TEST_F(BuildingBuildSystemTest, TheCastleIsUpgradedFirstAndAnUpgradeTakesTheValuesOfItsLevel) {
    tower.healZones = {2, 3};
    tower.resourcesProductions = {{.production = {.gold = 1}, .time = 100}};
    Start();
    const GameEntity built = Build(Tower);
    EXPECT_FALSE(ControllerOf(built).upgradeButton()->interactable());
    EXPECT_TRUE(built.hasResourcesProduction());

    Upgrade(Castle);
    EXPECT_TRUE(ControllerOf(built).upgradeButton()->interactable());
    Upgrade(Tower);
    EXPECT_EQ(built.building().structure, tower.structure[1]);
    EXPECT_EQ(built.healZone().sqrRange, 9);
    EXPECT_FALSE(built.hasResourcesProduction());
}

TEST_F(BuildingBuildSystemTest, RepairsAndRebuildsGrowDearer) {
    tower.buildCost = {.gold = 100, .wood = 3};
    tower.structure = {40, 80};
    tower.repairCoefficient = 0.5f;
    Start();
    const GameEntity built = Build(Tower);
    for (const Resources cost : {Resources{50, 0, 2, 0}, Resources{75, 0, 3, 0}, Resources{100, 0, 3, 0}}) {
        Strike(built, 20);
        EXPECT_EQ(CostOfClicking(ControllerOf(built).repairButton()), cost);
        EXPECT_EQ(built.building().structure, 40);
    }
    for (const int multiple : {2, 3}) {
        Strike(built, 40);
        const Resources before = stock();
        Build(Tower);
        EXPECT_EQ(before - stock(), tower.buildCost * multiple);
    }
}

// The button that the fall brings up is priced before it is first drawn.
TEST_F(BuildingBuildSystemTest, ARazedBuildingShowsItsRebuildPriceInTheFrameThatItFalls) {
    tower.buildCost = {.gold = 12, .wood = 16};
    Start();
    const GameEntity built = Build(Tower);
    QueueHit(built, built.building().structureMax);
    game->Step();
    ASSERT_TRUE(ControllerOf(built).buildButton()->activeAndEnabled());
    EXPECT_THAT(ShownPrice(built), testing::ElementsAre(24, 32));
}

TEST_F(BuildingBuildSystemTest, ABuildingMayStartInTheMiddleOfItsUpgrade) {
    std::ranges::find(level.plots, Farm, &Plot::type)->startLevel = BuildingLevel::Upgrading;
    Start();
    const GameEntity farm = The(Farm);
    EXPECT_EQ(farm.building().structure, catalog->building(Farm).structure[0]);
    EXPECT_FALSE(farm.hasResourcesProduction());

    game->Run(catalog->game.upgradingWaitingTime + 0.1f);
    EXPECT_TRUE(farm.isUpgraded());
    EXPECT_TRUE(farm.hasResourcesProduction());
}

TEST_F(BuildingBuildSystemTest, AnUpgradeOrARepairThatTheStockNoLongerCoversDoesNothing) {
    Start();
    const GameEntity built = Build(Tower);
    Strike(built, 1);
    ASSERT_TRUE(ControllerOf(built).repairButton()->interactable());
    ASSERT_TRUE(ControllerOf(The(Castle)).upgradeButton()->interactable());

    stock() = {};
    ControllerOf(The(Castle)).upgradeButton()->click();
    ControllerOf(built).repairButton()->click();
    game->Run(1);
    EXPECT_EQ(stock(), Resources{});
    EXPECT_EQ(The(Castle).building().level(), BuildingLevel::Constructed);
    EXPECT_LT(built.building().structure, built.building().structureMax);
}

}  // namespace
}  // namespace support
