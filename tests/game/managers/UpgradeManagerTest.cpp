/*
 * Checks the buying of hero upgrades through what it leaves behind. A test writes the hero, the
 * coins and the levels into the saved values, calls the manager, then compares the analytics
 * events and the saved values. The manager reads the fixture's settings through a pointer, so a
 * change to them takes effect on the next call. StartAnalytics has to run before the purchases
 * whose events are compared.
 */
#include "game/managers/HeroUpgradeManager.h"
#include "game/managers/ManagerTest.h"

namespace Game {
namespace {

class UpgradeManagerTest : public ManagerTest {
protected:
    // A level costs the base times 1.5 to the power of the level already held, rounded: 100, 150,
    // 225, then 337.5 as 338.
    UpgradeSettings settings{
        .maxLevel = 4, .baseCost = 100, .costMultiplier = 1.5f, .availableUpgrades = {UpgradeType::Attack}};
    HeroUpgradeManager& upgrades = Wake<HeroUpgradeManager>(BaseUpgradeManagerFields{&settings, 3});
};

TEST_F(UpgradeManagerTest, SellsLevelsAtGrowingPricesUpToTheMaximum) {
    StartAnalytics();
    saved.SetInt("selectedHero", 2);
    saved.SetInt("coinsValue", 2000);
    // One attempt more than there are levels: the fifth leaves no event, though 1187 coins remain.
    for (int attempt = 0; attempt < 5; ++attempt) upgrades.RaiseUpgradeValue(UpgradeType::Attack);

    EXPECT_THAT(
        TakeEvents(),
        testing::ElementsAre("currency_spent item=HeroUpgrade_2_Attack_to_1 currency=Coin value=100 new_balance=1900",
                             "currency_spent item=HeroUpgrade_2_Attack_to_2 currency=Coin value=150 new_balance=1750",
                             "currency_spent item=HeroUpgrade_2_Attack_to_3 currency=Coin value=225 new_balance=1525",
                             "currency_spent item=HeroUpgrade_2_Attack_to_4 currency=Coin value=338 new_balance=1187"));
    // Levels are kept per hero, so what hero 2 bought does not count for hero 1.
    saved.SetInt("selectedHero", 1);
    EXPECT_EQ(upgrades.GetUpgradeValue(UpgradeType::Attack), 0);
}

TEST_F(UpgradeManagerTest, RefusesWhatIsNotOfferedOrNotCovered) {
    StartAnalytics();
    saved.SetInt("coinsValue", 99);
    upgrades.RaiseUpgradeValue(UpgradeType::Attack);
    saved.SetInt("coinsValue", 100);
    upgrades.RaiseUpgradeValue(UpgradeType::Speed);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    // The same call with exactly 100 coins goes through, so a stock equal to the price is enough.
    upgrades.RaiseUpgradeValue(UpgradeType::Attack);
    EXPECT_EQ(saved.GetInt("coinsValue"), 0);
}

TEST_F(UpgradeManagerTest, ForgetsATypeOnceItIsNoLongerOffered) {
    StartAnalytics();
    saved.SetInt("HeroUpgrade_0_Attack", 2);
    saved.SetInt("coinsValue", 1000);
    EXPECT_EQ(upgrades.GetUpgradeValue(UpgradeType::Attack), 2);

    // The offer changes under a living manager and names one type twice, which must still sell as
    // a single upgrade.
    settings.availableUpgrades = {UpgradeType::Speed, UpgradeType::Speed};
    EXPECT_EQ(upgrades.GetUpgradeValue(UpgradeType::Attack), 0);
    EXPECT_EQ(upgrades.GetUpgradeCost(UpgradeType::Attack), 100);
    EXPECT_TRUE(upgrades.GetUpgradeAvailable(UpgradeType::Attack));
    upgrades.RaiseUpgradeValue(UpgradeType::Attack);
    upgrades.RaiseUpgradeValue(UpgradeType::Speed);

    EXPECT_THAT(
        TakeEvents(),
        testing::ElementsAre("currency_spent item=HeroUpgrade_0_Speed_to_1 currency=Coin value=100 new_balance=900"));
    // The level that now reads as 0 is still saved.
    EXPECT_EQ(saved.GetInt("HeroUpgrade_0_Attack"), 2);
}

TEST_F(UpgradeManagerTest, ImpossibleSavedValuesReadAsPossibleOnes) {
    saved.SetInt("selectedHero", 3);
    // Hero 3 reads as hero 0. A level too high reads as the maximum of 4, and one below zero as 0,
    // hence the base price.
    saved.SetInt("HeroUpgrade_0_Attack", std::numeric_limits<int>::max());
    EXPECT_EQ(upgrades.GetUpgradeValue(UpgradeType::Attack), 4);
    saved.SetInt("HeroUpgrade_0_Attack", -50);
    EXPECT_EQ(upgrades.GetUpgradeCost(UpgradeType::Attack), 100);
}

}  // namespace
}  // namespace Game
