#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Floater.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace support {
namespace {

class LegibilityTest : public GameTest {
protected:
    void SetUp() override {
        game->WaitForMenu();
        SkipToLevel(game->catalog(), kLevel);
        game->StartLevel(kLevel);
        AutoPlayer(*game).Play(20);
    }

    // Behind the castle, as the camera looks.
    void HideTheHeroBehindTheCastle() {
        const Vec3 castle = world().castleEntity().building().buildingController->object().position();
        ObjectOf(world().heroEntity())->setPosition(castle + Vec3(0, 0, 2.5f));
        game->Step(2);
    }

    static constexpr int kLevel = 9;
};

// The check is only worth its zeros if it finds each kind of fault once it is made.
TEST_F(LegibilityTest, FindsAFadedPriceACoveredOneAndAHiddenHero) {
    const Glance clean = LookAtBattle(*game);
    EXPECT_GT(clean.pricesChecked, 0);
    EXPECT_EQ(clean.pricesHidden, 0) << testing::PrintToString(clean.findings);
    EXPECT_EQ(clean.pricesCovered, 0) << testing::PrintToString(clean.findings);
    EXPECT_FALSE(clean.heroHidden);
    EXPECT_GE(clean.smallestText, 16);

    std::vector<Handle<CanvasGroup>> prices;
    for (const auto& price : Scene::current().FindAll<CostController>()) {
        if (const auto group = price->object().Get<CanvasGroup>()) prices.push_back(group);
    }
    for (const auto& price : prices) price->setAlpha(0.5f);
    EXPECT_EQ(LookAtBattle(*game).pricesHidden, clean.pricesChecked);
    for (const auto& price : prices) price->setAlpha(1);

    // One building's offers dragged over another's.
    std::vector<Handle<Floater>> groups;
    for (const auto& group : Scene::current().FindAll<Floater>()) {
        if (group->wanted()) groups.push_back(group);
    }
    ASSERT_GE(groups.size(), 2u);
    const Vec2 way = groups[0]->wanted()->center() - groups[1]->wanted()->center();
    UiRect& moved = *groups[1]->object().Get<UiRect>();
    moved.setAnchoredPosition(moved.anchoredPosition() + way / Canvas::scale());
    EXPECT_GT(LookAtBattle(*game).pricesCovered, 0);
    game->Step();

    HideTheHeroBehindTheCastle();
    EXPECT_FALSE(LookAtBattle(*game).heroHidden);
    ObjectOf(world().heroEntity())
        ->Find("Figure")
        ->Get<ModelRenderer>()
        ->ShowWhenHidden(Color{0, 0, 0, 0}, Color{0, 0, 0, 0});
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
}

}  // namespace
}  // namespace support
