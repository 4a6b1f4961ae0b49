/*
 * Buys, upgrades and selects heroes, generals and flags in the campaign's pop-ups, then checks
 * that the choice reaches the save or the battlefield. The tests set wins and balances before the
 * campaign opens, and two of them grant exactly the price of what they buy, so that one purchase
 * empties the balance and must disable the other offers. A restart then separates what was saved
 * from what the running menu merely remembered.
 */
#include "engine/localization/Localization.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/controllers/menu/MenuTest.h"

namespace support {
namespace {

class PurchasesTest : public MenuTest {
protected:
    void OpenCampaignWith(int levelsWon, int coins, int diamonds) {
        WinLevels(levelsWon);
        saved().SetInt(SavedKeys::kCoins, coins);
        saved().SetInt(SavedKeys::kDiamonds, diamonds);
        OpenCampaign();
    }

    // The restart comes before the battle so that the battle can only learn of a purchase from the
    // save.
    void RestartAndPlay() {
        Restart();
        OpenCampaign();
        Tap({"Play"});
        game->WaitForLevel();
    }

    // A flag is told by the texture offset of a renderer's second material. Renderers with a
    // single material are passed over first, as they have no material(1) to ask.
    static bool IsFlying(Vec2 flagOffset) {
        return std::ranges::any_of(Scene::current().FindAll<ModelRenderer>(), [&](const auto& renderer) {
            return renderer->materialCount() > 1 && renderer->material(1).textureOffset == flagOffset;
        });
    }

    // The path names the showcase because the preview and each card have a Figure of their own.
    static TextureRef PortraitOf(std::string_view showcase) {
        return WidgetNamed(fmt::format("{}/Figure", showcase)).Get<RawImage>()->texture();
    }

    const GameSettings& settings = game->catalog().game;
};

TEST_F(PurchasesTest, ABoughtAndUpgradedHeroTakesTheField) {
    const UnitSettings& hero = *settings.heroes[1];
    // Despite its name the multiplier is added, not multiplied: a health of 100 and a multiplier
    // of 12 give 112 after one upgrade.
    const int upgradedHealth = hero.health + RoundToInt(hero.healthUpgradeMultiplier);
    // Coins for one first upgrade and diamonds for hero 1 alone; the unlock list starts with hero
    // 1, so its entry 0 is that hero's price.
    OpenCampaignWith(1, game->catalog().heroUpgrades.baseCost, settings.heroesUnlockSettings.unitUnlocks[0].cost);

    Tap({"LordTab", "ViewHero1"});
    EXPECT_EQ(ShownNumber("HeroHealth"), hero.health);
    EXPECT_TRUE(IsShown("Preview/lock"));
    EXPECT_TRUE(IsShown("SelectHero2"));

    // Buying draws the cards again but not the preview, which keeps its lock until a card is viewed.
    Tap({"BuyHero1"});
    EXPECT_EQ(ShownNumber("Diamonds"), 0);
    EXPECT_FALSE(IsEnabled("BuyHero3"));
    EXPECT_TRUE(IsShown("Preview/lock"));
    // Buying does not select: hero 0 stays chosen until SelectHero1 is tapped.
    EXPECT_EQ(saved().GetInt(SavedKeys::kSelectedHero), 0);

    // Selecting moves the mark between the cards, and shows the card's portrait and marks with its own values, not
    // those of the card viewed before.
    Tap({"ViewHero3", "SelectHero1"});
    EXPECT_TRUE(IsShown("CardHero1/Selected") && !IsShown("CardHero0/Selected"));
    EXPECT_EQ(PortraitOf("Preview"), PortraitOf("CardHero1"));
    EXPECT_TRUE(IsShown("Preview/check") && !IsShown("Preview/lock"));
    EXPECT_EQ(ShownNumber("HeroAttack"), hero.damage);
    EXPECT_EQ(ShownNumber("HeroHealth"), hero.health);
    EXPECT_EQ(TextOf("HeroSpeed"), Localization::current().Number(hero.speed));

    Tap({"HeroUpgradesTab"});
    EXPECT_EQ(ShownNumber("HeroHealth"), hero.health);
    Tap({"UpgradeHeroHealth"});
    EXPECT_EQ(ShownNumber("HeroHealth"), upgradedHealth);
    EXPECT_EQ(ShownNumber("Coins"), 0);
    // The first upgrade took the last coin, so the other one is out of reach.
    EXPECT_FALSE(IsEnabled("UpgradeHeroAttack"));

    RestartAndPlay();
    EXPECT_EQ(world().heroEntity().unit().unitSettings, &hero);
    EXPECT_EQ(world().heroEntity().unit().health, upgradedHealth);
}

TEST_F(PurchasesTest, GeneralsWaitForTheTenthLevel) {
    // Money is plentiful here, so that only the count of won levels can hold the purchase back.
    OpenCampaignWith(9, 1'000'000, 1000);
    Tap({"HeroesTab"});
    game->WaitFor("GeneralPopUpClose");
    EXPECT_FALSE(IsReachable(WidgetNamed("BuyGeneral1")));

    // The tenth win is written beneath the open pop-up, which has to be closed and opened again to
    // take notice.
    WinLevels(10);
    Tap({"GeneralPopUpClose", "HeroesTab", "BuyGeneral1", "SelectGeneral1"});
    EXPECT_EQ(ShownNumber("GeneralHealth"), settings.generals[1]->health);
    Tap({"GeneralUpgradesTab"});
    EXPECT_EQ(TextOf("GeneralCooldown"), "30");

    const int maxLevel = game->catalog().generalUpgrades.maxLevel;
    // Each tap buys one level; at the maximum the button goes dead and its price disappears.
    for (int level = 0; level < maxLevel; ++level) Tap({"UpgradeGeneralCooldown"});
    EXPECT_FALSE(IsEnabled("UpgradeGeneralCooldown") || IsShown("UpgradeGeneralCooldown/Price"));
    EXPECT_LT(ShownNumber("GeneralCooldown"), 30);

    Restart();
    EXPECT_EQ(saved().GetInt("GeneralUpgrade_1_Cooldown"), maxLevel);
}

TEST_F(PurchasesTest, AFlagIsPreviewedBoughtChosenAndFlown) {
    const auto& flag = settings.flagsSettings.flags[3];
    OpenCampaignWith(1, flag.cost, 0);

    Tap({"CastleTab", "Flag3/Preview"});
    EXPECT_TRUE(IsFlying(flag.offset) && IsShown("FlagPreviewed"));
    // The same button ends the preview it began.
    Tap({"Flag3/Preview"});
    EXPECT_FALSE(IsFlying(flag.offset) || IsShown("FlagPreviewed"));

    // The buttons come back from their pool in another order.
    Tap({"CastlePopUpClose", "CastleTab", "Flag3/Buy"});
    EXPECT_EQ(ShownNumber("Coins"), 0);
    EXPECT_FALSE(IsEnabled("Flag1/Buy"));
    EXPECT_LT(CenterOf(WidgetNamed("Flag0")).x, CenterOf(WidgetNamed("Flag3")).x);

    Tap({"Flag3/Select"});
    RestartAndPlay();
    EXPECT_TRUE(IsFlying(flag.offset));
}

}  // namespace
}  // namespace support
