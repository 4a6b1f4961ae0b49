/*
 * Plays building, upgrading, repairing and rebuilding in a running level, by clicking the buttons
 * above the buildings and comparing the stock, the structure and the shown prices. A click takes
 * its cost from the stock at once, while construction, damage and the state of the buttons follow
 * as the game steps through frames. Tests change the catalog or the level before Start, and from
 * then on act through clicks, queued hits and the stock. Several of them depend on what happens
 * within one frame, so the order of clicks, stock changes and steps matters.
 */
#include "engine/core/Routines.h"
#include "engine/ui/Text.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/settings/UnitSettings.h"
#include "game/utils/Hits.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

using enum BuildingType;

// As a lesson of the tutorial does, after the systems have run in the next frame.
Routine ScratchInTheNextFrame(GameEntity building) {
    co_await NextFrame();
    Building& record = building.building();
    // Lowers the structure directly rather than through a queued hit, so the controller has to be
    // told of the new fraction.
    --record.structure;
    record.buildingController->UpdateStructure(record.FractionOf(record.structure));
}

class BuildingBuildSystemTest : public StrongholdTest {
protected:
    // A hit is only queued here. The two frames let it land and let the systems run once more on
    // the damaged building before the caller looks at prices.
    void Strike(GameEntity building, int damage) {
        QueueHit(building, damage);
        game->Step(2);
    }

    // As the price beneath a button shows them: the amounts that are not 0, gold first, each marked when the stock
    // falls short of it.
    static std::vector<std::string> ShownPrice(SceneObject& button) {
        // Some buttons hold their price as a child, others have it beside them under the same
        // parent.
        const Handle<SceneObject> own = button.Find("Cost");
        SceneObject& price = own ? *own : *button.parent()->Find("Cost");
        std::vector<std::string> amounts;
        for (const auto& text : price.GetAllInTree<Text>(Search::ActiveOnly))
            amounts.push_back(text->text() + (text->color() == kWhite ? "" : " short"));
        return amounts;
    }

    // No frame passes between the two readings, so income or other spending cannot mix into the
    // difference. A click that buys nothing gives a cost of zero.
    static Resources CostOfClicking(Handle<Button> button) {
        const Resources before = stock();
        button->click();
        return before - stock();
    }

    // A reference into the catalog, so that tests can set costs and structures before Start.
    BuildingSettings& tower = catalog->buildings.at(Tower);
};

TEST_F(BuildingBuildSystemTest, APlotIsPaidForOnceAndStandsAfterTheWait) {
    Start();
    const GameEntity plot = The(Tower);
    EXPECT_EQ(CostOfClicking(ControllerOf(plot).buildButton()), tower.buildCost);
    // The second click falls in the same frame, before construction has moved on, and must not be
    // charged again.
    EXPECT_EQ(CostOfClicking(ControllerOf(plot).buildButton()), Resources{});

    // Looks 0.1 seconds before the end of the wait and 0.1 seconds after it.
    game->Run(catalog->game.constructionWaitingTime - 0.1f);
    EXPECT_EQ(ControllerOf(plot).level(), BuildingLevel::Construction);
    game->Run(0.2f);
    EXPECT_EQ(ControllerOf(plot).level(), BuildingLevel::Constructed);
    EXPECT_EQ(plot.building().structure, tower.structure[0]);
}

TEST_F(BuildingBuildSystemTest, OfTwoPurchasesInOneFrameTheUncoveredOneDoesNothing) {
    Start();
    const GameEntity barracks = Build(Barack);
    // The stock covers exactly one tower. The first click empties it, so the second plot and the
    // barracks are clicked with nothing left, before the systems have had a turn to disable their
    // buttons.
    stock() = tower.buildCost;
    const auto plots = BuildingsOf(Tower);
    ControllerOf(plots[0]).buildButton()->click();
    ControllerOf(plots[1]).buildButton()->click();
    ControllerOf(barracks).productionButtons()[0]->click();
    game->Run(1);

    EXPECT_EQ(stock(), Resources{});
    EXPECT_FALSE(barracks.hasSoldierProduction());
    EXPECT_EQ(plots[1].building().level(), BuildingLevel::NotConstructed);
    // The button stays up, as the plot can still be built, but cannot be pressed on an empty
    // stock.
    EXPECT_TRUE(ControllerOf(plots[1]).buildButton()->object().active());
    EXPECT_FALSE(ControllerOf(plots[1]).buildButton()->interactable());
}

TEST_F(BuildingBuildSystemTest, TheCastleIsUpgradedFirstAndAnUpgradeTakesTheValuesOfItsLevel) {
    // The lists are indexed by level. The second range of 3 gives a squared range of 9, and since
    // there is no second production, the upgrade has to take the production away.
    tower.healZones = {2, 3};
    tower.resourcesProductions = {{.production = {.gold = 1}, .time = 100}};
    Start();
    const GameEntity built = Build(Tower);
    // The stock is not what holds the tower back: the same button can be pressed once the castle
    // has been upgraded.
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
    // Half of 40 is lost each time, and each repair adds half to the price. For gold that is 100 *
    // 0.5 * 1, then * 1.5, then * 2. Wood comes to 1.5, 2.25 and 3, rounded up to 2, 3 and 3.
    for (const Resources cost : {Resources{50, 0, 2, 0}, Resources{75, 0, 3, 0}, Resources{100, 0, 3, 0}}) {
        Strike(built, 20);
        EXPECT_EQ(CostOfClicking(ControllerOf(built).repairButton()), cost);
        EXPECT_EQ(built.building().structure, 40);
    }
    // The hit takes the full 40 and fells the tower. The first build cost the plain price, so the
    // two rebuilds cost it twice and three times.
    for (const int multiple : {2, 3}) {
        Strike(built, 40);
        const Resources before = stock();
        Build(Tower);
        EXPECT_EQ(before - stock(), tower.buildCost * multiple);
    }
}

// The systems price every button in their turn, and what brings one up may come after: it still shows, from the frame
// in which it comes up, what it costs then and what the stock falls short of then.
TEST_F(BuildingBuildSystemTest, AButtonShowsItsPriceFromTheFrameInWhichItComesUp) {
    tower.buildCost = {.gold = 12, .wood = 16};
    tower.upgradeCost = {.gold = 500};
    tower.structure = {40, 80};
    Start();
    const GameEntity built = Build(Tower);
    const BuildingController& towerButtons = ControllerOf(built);
    const BuildingController& barracks = ControllerOf(The(Barack));
    const Resources& soldier = catalog->building(Barack).soldierProductionSettings.at(0).unitSettings->productionCost;
    std::vector<std::string> soldierOnNoStock;
    // Builds the list just as ShownPrice does, leaving out zeros. On an empty stock whatever the
    // soldier costs falls short.
    for (const int amount : soldier.amounts()) {
        if (amount > 0) soldierOnNoStock.push_back(std::to_string(amount) + " short");
    }
    // A soldier that cost nothing would make the later comparison one of two empty lists.
    ASSERT_FALSE(soldierOnNoStock.empty());

    struct Case {
        std::string what;
        // Runs up to the end of the frame in which the button comes up.
        std::function<void()> bringUp;
        SceneObject& button;
        std::vector<std::string> price;
    };
    // The cases run in order on the same tower. The first hit leaves 20 of 40, so the repair costs
    // half of 12 and 16. The second brings it down, and the rebuild costs double. The last
    // rebuilds it and scratches off one point: 12/40 and 16/40 both round up to 1.
    const Case cases[] = {
        {"a hit",
         [&] {
             QueueHit(built, 20);
             game->Step();
         },
         towerButtons.repairButton()->object(),
         {"6", "8"}},
        {"the fall",
         [&] {
             QueueHit(built, 20);
             game->Step();
         },
         towerButtons.buildButton()->object(),
         {"24", "32"}},
        {"a finished build",
         [&] {
             barracks.buildButton()->click();
             // Emptied after the click has paid for the barracks, so the production button comes
             // up on a stock of nothing.
             stock() = {};
             game->RunUntil([&] { return barracks.entity().isConstructed(); }, 10, "the barracks");
         },
         barracks.productionButtons().at(0)->object(), soldierOnNoStock},
        {"a lesson",
         [&] {
             stock() = kPlenty;
             Build(Tower);
             // Started before the step, the routine wakes within that step, after the systems have
             // set their prices.
             Routines::current().Start(towerButtons, ScratchInTheNextFrame(built));
             game->Step();
         },
         towerButtons.repairButton()->object(),
         {"1", "1"}},
    };
    for (const Case& brought : cases) {
        brought.bringUp();
        // A hidden button would yield an empty price, so the test stops here instead of comparing
        // it.
        ASSERT_TRUE(brought.button.activeInScene()) << brought.what;
        EXPECT_EQ(ShownPrice(brought.button), brought.price) << brought.what;
    }
}

// A repair that the stock covered in the systems' turn costs more once a lesson has scratched the building after it:
// the button shows the dearer price and cannot be pressed, so that a tap does not seem to buy a repair that it cannot.
TEST_F(BuildingBuildSystemTest, AButtonWhosePriceRisesPastTheStockAfterTheSystemsCannotBePressed) {
    tower.buildCost = {.gold = 12, .wood = 16};
    tower.structure = {40, 80};
    Start();
    const GameEntity built = Build(Tower);
    const BuildingController& buttons = ControllerOf(built);
    // Two of 40 points are lost: 12 * 2/40 is 0.6 and 16 * 2/40 is 0.8, both rounded up to 1,
    // which the stock of 1 and 1 just covers.
    Strike(built, 2);
    stock() = {.gold = 1, .wood = 1};
    game->Step();
    ASSERT_EQ(ShownPrice(buttons.repairButton()->object()), (std::vector<std::string>{"1", "1"}));
    ASSERT_TRUE(buttons.repairButton()->interactable());

    Routines::current().Start(buttons, ScratchInTheNextFrame(built));
    game->Step();
    // With a third point gone gold is 0.9 and still costs 1, but wood is 1.2 and costs 2, one more
    // than the stock holds.
    EXPECT_EQ(ShownPrice(buttons.repairButton()->object()), (std::vector<std::string>{"1", "2 short"}));
    EXPECT_FALSE(buttons.repairButton()->interactable());
}

TEST_F(BuildingBuildSystemTest, ABuildingMayStartInTheMiddleOfItsUpgrade) {
    // Has to be set before Start, which creates the buildings from the plots. The level must have
    // a farm, since the result of the search is used unchecked.
    std::ranges::find(level.plots, Farm, &Plot::type)->startLevel = BuildingLevel::Upgrading;
    Start();
    const GameEntity farm = The(Farm);
    // While the upgrade lasts the farm keeps the structure of its first level and produces
    // nothing.
    EXPECT_EQ(farm.building().structure, catalog->building(Farm).structure[0]);
    EXPECT_FALSE(farm.hasResourcesProduction());

    game->Run(catalog->game.upgradingWaitingTime + 0.1f);
    EXPECT_TRUE(farm.isUpgraded());
    EXPECT_TRUE(farm.hasResourcesProduction());
}

TEST_F(BuildingBuildSystemTest, AnUpgradeOrARepairThatTheStockNoLongerCoversDoesNothing) {
    Start();
    const GameEntity built = Build(Tower);
    // One point of damage is enough to bring up the repair button.
    Strike(built, 1);
    ASSERT_TRUE(ControllerOf(built).repairButton()->interactable());
    ASSERT_TRUE(ControllerOf(The(Castle)).upgradeButton()->interactable());

    // Emptied in the same frame as the clicks, so both buttons are still enabled from the last
    // turn of the systems. The purchase itself has to compare the cost with the stock.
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
