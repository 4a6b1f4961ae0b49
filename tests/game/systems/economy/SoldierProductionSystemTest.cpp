/*
 * Drives the training of soldiers and the general through the production buttons. A click trains
 * one unit, while Press switches on a repeat that goes on as long as the stock and the cap on
 * soldiers allow, and a second Press ends it. Durations and costs come from the catalog, so tests
 * run the game for a little less or more than a duration and then count the units and compare the
 * stock.
 */
#include "engine/storage/Preferences.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/controllers/hud/UnitsPanelController.h"
#include "game/data/SavedKeys.h"
#include "game/utils/Army.h"
#include "game/utils/Hits.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

using enum BuildingType;

class SoldierProductionSystemTest : public StrongholdTest {
protected:
    // The index picks the soldier among those that the building offers, and at() throws if there
    // is no such button.
    static ProductionButtonController& ButtonOf(BuildingType type, int index = 0) {
        return *ControllerOf(The(type)).productionButtons().at(index);
    }

    static GameGroup soldiers() { return world().GetGroup(kEnlistedSoldiers); }

    std::vector<SoldierProductionSettings>& barracks = catalog->buildings.at(Barack).soldierProductionSettings;
};

TEST_F(SoldierProductionSystemTest, ATapTrainsOneSoldierAndASecondTapMeanwhileCostsNothing) {
    Start();
    Build(Barack);
    stock() = kPlenty;
    ButtonOf(Barack).click();
    ButtonOf(Barack).click();
    game->Run(barracks[0].duration - 0.1f);
    EXPECT_EQ(soldiers().count(), 0);

    // Enough time for three more soldiers, had the first tap repeated or the second been taken up.
    game->Run(3 * barracks[0].duration);
    EXPECT_EQ(soldiers().count(), 1);
    EXPECT_EQ(stock(), kPlenty - barracks[0].unitSettings->productionCost);
}

TEST_F(SoldierProductionSystemTest, RepeatsFillTheCapTogetherAndGoOnWhenThereIsRoom) {
    catalog->game.maxSoldiersCount = 3;
    catalog->buildings.at(Castle).additionalSoldiersOnUpgrade = 2;
    Start();
    for (const BuildingType type : {Barack, Archery}) Build(type);
    // Two buildings repeat under one cap of 3, so together they must stop at it.
    for (const BuildingType type : {Barack, Archery}) ButtonOf(type).Press();
    game->Run(30);
    EXPECT_EQ(soldiers().count(), 3);
    EXPECT_FALSE(ButtonOf(Barack).interactable());

    // Removing one soldier makes room, and the waiting repeats fill it without another press.
    QueueHit(soldiers().first(), 100);
    game->Run(10);
    EXPECT_EQ(soldiers().count(), 3);

    Upgrade(Castle);
    game->Run(30);
    // The castle's upgrade adds 2 to the cap of 3, and the repeats fill those places too.
    EXPECT_EQ(Scene::current().Find<UnitsPanelController>()->object().GetInTree<Text>()->text(), "5/5");
}

TEST_F(SoldierProductionSystemTest, ARepeatWaitsForItsCostAndIsCancelledForNothing) {
    Start();
    const GameEntity building = Build(Barack);
    // Pays for exactly one soldier, so the repeat then stands waiting for its cost.
    stock() = barracks[0].unitSettings->productionCost;
    ButtonOf(Barack).Press();
    game->Run(3 * barracks[0].duration);
    EXPECT_EQ(soldiers().count(), 1);

    // Cancels before the stock is filled again. Had the repeat lived on, the next step would have
    // started a soldier and charged for it.
    ButtonOf(Barack).Press();
    stock() = kPlenty;
    game->Step();
    EXPECT_FALSE(building.hasSoldierProduction());
    EXPECT_EQ(stock(), kPlenty);
}

TEST_F(SoldierProductionSystemTest, ARepeatOfAnotherSoldierTakesThatSoldiersTime) {
    barracks[0].duration = 1;
    barracks[1].duration = 6;
    Start();
    Build(Barack);
    Upgrade(Castle);
    Upgrade(Barack);
    ButtonOf(Barack, 0).click();
    ButtonOf(Barack, 1).Press();
    // The second soldier starts when the first is done after 1 second and takes 6, so he comes at
    // 7. At 6.5 there must be one, at 7.5 two.
    game->Run(6.5f);
    EXPECT_EQ(soldiers().count(), 1);

    game->Run(1);
    std::vector<const UnitSettings*> trained;
    for (GameEntity soldier : soldiers()) trained.push_back(soldier.unit().unitSettings);
    EXPECT_THAT(trained, testing::ElementsAre(barracks[0].unitSettings, barracks[1].unitSettings));
}

TEST_F(SoldierProductionSystemTest, TheCastleHiresTheChosenGeneralWithHisUpgradesAndOnlyOne) {
    Preferences::current().SetInt(SavedKeys::kSelectedGeneral, 2);
    Preferences::current().SetInt(SavedKeys::GeneralUpgrade(2, UpgradeType::Cooldown), 3);
    Preferences::current().SetInt(SavedKeys::GeneralUpgrade(2, UpgradeType::Health), 2);
    UnitSettings& general = catalog->units.at(catalog->game.generals[2]->name);
    general.cooldownUpgradeMultiplier = 5;
    // Two health levels at 4 points each give the 8 that are added to the general's health below.
    general.healthUpgradeMultiplier = 4;
    Start();
    const GameGroup generals = world().GetGroup(GameMatcher::General);

    ButtonOf(Castle).Press();
    game->Run(14.5f);
    EXPECT_TRUE(generals.empty());
    game->Run(1);
    ASSERT_EQ(generals.count(), 1);
    EXPECT_EQ(generals.first().unit().health, general.health + 8);

    // The button was pressed for a repeat, yet neither a second general nor a second charge may
    // follow.
    game->Run(20);
    EXPECT_EQ(generals.count(), 1);
    EXPECT_EQ(stock(), kPlenty - general.productionCost);
}

}  // namespace
}  // namespace support
