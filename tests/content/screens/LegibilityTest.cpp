#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Floater.h"
#include "engine/ui/Text.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/controllers/hud/ResourcesPanelController.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace support {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class LegibilityTest : public GameTest {
protected:
    void SetUp() override {
        game->WaitForMenu();
        SkipToLevel(game->catalog(), kLevel);
        game->StartLevel(kLevel);
        AutoPlayer(*game).Play(20);
        // Where the camera, which follows him, frames no offer across the edge of the screen or beneath the display.
        const Vec3 castle = world().castleEntity().building().buildingController->object().position();
        SceneObject& hero = *ObjectOf(world().heroEntity());
        hero.setPosition(Vec3(castle.x, hero.position().y, castle.z - 4));
        game->Step(30);
        // The icons of an income rise from a building's offers, and may pass over a price.
        game->RunUntil([] { return world().GetGroup(GameMatcher::ProductionEffect).empty(); }, 10, "the income shown");
    }

    // The castle's production button shows its price all through the battle.
    static SceneObject& CastleOffer() {
        return world().castleEntity().building().buildingController->productionButtons().at(0)->object();
    }
    static SceneObject& CastlePrice() { return CastleOffer().GetAllInTree<CostController>().at(0)->object(); }
    static Text& FirstAmount() { return *CastlePrice().GetAllInTree<Text>(Search::ActiveOnly).at(0); }

    // Behind the castle, as the camera looks.
    void HideTheHeroBehindTheCastle() {
        const Vec3 castle = world().castleEntity().building().buildingController->object().position();
        ObjectOf(world().heroEntity())->setPosition(castle + Vec3(0, 0, 2.5f));
        game->Step(2);
    }

    // Lays the tutorial's hand, which points at nothing, over the hero's chest.
    static void LayTheHandOverTheHero() {
        SceneObject& hand = *TutorialManager::instance->object().Find("TutorialHand0");
        hand.SetActive(true);
        const Vec3 hero = ObjectOf(world().heroEntity())->position();
        const Vec2 chest(Camera::main()->WorldToScreenPoint(hero + Vec3(0, 0.8f, 0)));
        const Vec2 picture = hand.Find("hand")->Get<UiRect>()->screenRect().center();
        hand.setPosition(hand.position() + Vec3(chest - picture, 0));
    }

    static void Move(SceneObject& object, Vec2 by) { object.setPosition(object.position() + Vec3(by, 0)); }

    static constexpr int kLevel = 9;
};

// A way to spoil the frame, which it undoes, and what the check must find then.
struct Spoiling {
    std::string what;
    std::function<std::function<void()>()> spoil;
    int Glance::*count;
    std::string finding;
};

// The check is only worth its zeros if it finds each kind of fault once it is made.
TEST_F(LegibilityTest, FindsEachWayInWhichAPriceIsHiddenOrCovered) {
    const Glance clean = LookAtBattle(*game);
    EXPECT_GT(clean.pricesChecked, 0);
    EXPECT_THAT(clean.findings, testing::IsEmpty());
    EXPECT_GE(clean.smallestText, LegibleTextFloor());

    const std::vector<Spoiling> spoilings{
        {"every price faded",
         [] {
             std::vector<Handle<CanvasGroup>> prices;
             for (const auto& price : Scene::current().FindAll<CostController>()) {
                 if (const auto group = price->object().Get<CanvasGroup>()) prices.push_back(group);
             }
             for (const auto& price : prices) price->setAlpha(0.5f);
             return [prices] {
                 for (const auto& price : prices) price->setAlpha(1);
             };
         },
         &Glance::pricesHidden, "castle's production button 0 has its price at an opacity of 0.50"},
        {"an amount switched off",
         [] {
             FirstAmount().setEnabled(false);
             return [&text = FirstAmount()] { text.setEnabled(true); };
         },
         &Glance::pricesHidden, "castle's production button 0 shows the price"},
        {"an amount emptied",
         [] {
             Text& text = FirstAmount();
             const std::string was = text.text();
             text.setText("");
             return [&text, was] { text.setText(was); };
         },
         &Glance::pricesHidden, "castle's production button 0 shows the price"},
        {"the resources panel over a price",
         [] {
             SceneObject& stock = *Scene::current().FindAll<ResourcesPanelController>().at(0)->object().children()[0];
             const Vec2 by = FirstAmount().uiRect().screenRect().center() - Vec2(stock.position());
             Move(stock, by);
             return [&stock, by] { Move(stock, -by); };
         },
         &Glance::pricesCovered, "castle's production button 0: the display's"},
        {"a price cut by the edge of the screen",
         [] {
             const Vec2 by(Screen::current().width() - CastlePrice().Get<UiRect>()->screenRect().center().x, 0);
             Move(CastleOffer(), by);
             return [by] { Move(CastleOffer(), -by); };
         },
         &Glance::pricesHidden, "castle's production button 0 has its price off the screen"},
        {"one building's offers dragged over another's",
         [] {
             std::vector<Handle<Floater>> groups;
             for (const auto& group : Scene::current().FindAll<Floater>()) {
                 if (group->wanted() && group->outcome() == FloatPlace::Outcome::Shown) groups.push_back(group);
             }
             const Vec2 by = groups.at(0)->wanted()->center() - groups.at(1)->wanted()->center();
             SceneObject& moved = groups[1]->object();
             Move(moved, by);
             return [&moved, by] { Move(moved, -by); };
         },
         &Glance::pricesCovered, "lies over its price"},
    };
    for (const Spoiling& spoiling : spoilings) {
        const std::function<void()> undo = spoiling.spoil();
        const Glance spoiled = LookAtBattle(*game);
        EXPECT_GT(spoiled.*spoiling.count, 0) << spoiling.what;
        EXPECT_THAT(spoiled.findings, Contains(HasSubstr(spoiling.finding))) << spoiling.what;
        undo();
    }
    EXPECT_EQ(LookAtBattle(*game).findings, clean.findings);
}

// What the widgets ask for is not read: a price that the renderer draws faint is hidden.
TEST_F(LegibilityTest, JudgesTheAlphaThatWasDrawn) {
    DrawnFrame frame = DrawnFrame::Draw(game->renderer());
    for (const DrawnFrame::Piece& piece : frame.pieces) {
        if (piece.letters.empty() || !piece.widget->IsWithin(CastlePrice())) continue;
        for (DrawnFrame::Quad& quad : frame.QuadsOf(piece)) quad.alpha = 0.6f;
    }
    const Glance glance = JudgePrices(frame);
    EXPECT_EQ(glance.pricesHidden, 1);
    EXPECT_THAT(glance.findings,
                Contains(AllOf(HasSubstr("castle's production button 0"), HasSubstr("opacity of 0.60"))));
}

TEST_F(LegibilityTest, FindsTheHeroBehindTheCastleOrUnderTheTutorialsHand) {
    HideTheHeroBehindTheCastle();
    EXPECT_FALSE(LookAtBattle(*game).heroHidden);

    LayTheHandOverTheHero();
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
    TutorialManager::instance->object().Find("TutorialHand0")->SetActive(false);

    ObjectOf(world().heroEntity())
        ->Find("Figure")
        ->Get<ModelRenderer>()
        ->ShowWhenHidden(Color{0, 0, 0, 0}, Color{0, 0, 0, 0});
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
}

}  // namespace
}  // namespace support
