#include "content/kit/Elements.h"
#include "content/kit/Icons.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Floater.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/GameController.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/controllers/hud/ResourcesPanelController.h"
#include "game/managers/LevelManager.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "support/Payments.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Battlefield.h"
#include "support/player/Progress.h"

#include <map>

namespace support {
namespace {

using content::kit::Layer;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The castle's production button shows its price all through the battle.
SceneObject& CastleOffer() {
    return GameDriver::world().castleEntity().building().buildingController->productionButtons().at(0)->object();
}
SceneObject& CastlePrice() {
    return CastleOffer().GetAllInTree<CostController>().at(0)->object();
}

// Where a building's point is on the screen.
Vec2 PointOf(GameEntity building) {
    return Vec2(Camera::main()->WorldToScreenPoint(PlaceOf(building)));
}

// Those of the building nearest the castle whose offer shows.
Floater& NeighbourOffers() {
    const GameEntity castle = GameDriver::world().castleEntity();
    Floater* nearest = nullptr;
    float distance = std::numeric_limits<float>::infinity();
    for (GameEntity building : Buildings()) {
        const BuildingController& controller = *building.building().buildingController;
        for (const Handle<Button>& button : {controller.buildButton(), controller.upgradeButton()}) {
            Floater* floater = button ? button->object().GetInAncestors<Floater>().get() : nullptr;
            const float away = glm::distance(PointOf(building), PointOf(castle));
            if (building != castle && floater && button->object().activeInScene() &&
                floater->outcome() == FloaterPlace::Outcome::Shown && away < distance) {
                nearest = floater;
                distance = away;
            }
        }
    }
    if (!nearest) throw std::runtime_error("no other building shows an offer");
    return *nearest;
}

SceneObject& CanvasOf(Layer layer) {
    for (const auto& canvas : Ui::current().canvases()) {
        if (canvas && canvas->order() == static_cast<int>(layer) && canvas->object().activeInScene())
            return canvas->object();
    }
    throw std::runtime_error("no such canvas");
}

void Move(SceneObject& object, Vec2 by) {
    object.setPosition(object.position() + Vec3(by, 0));
}

// Moves it by `by` until the returned undoing is called.
std::function<void()> Moved(SceneObject& object, Vec2 by) {
    Move(object, by);
    return [&object, by] { Move(object, -by); };
}

class LegibilityTest : public GameTest {
protected:
    void SetUp() override {
        game->WaitForMenu();
        SkipToLevel(game->catalog(), kLevel);
        game->StartLevel(kLevel);
        AutoPlayer(*game).Play(20);
        // Where the camera, which follows him, frames no offer across the edge of the screen, beneath the display or
        // away from its building.
        const Vec3 castle = PlaceOf(world().castleEntity());
        SceneObject& hero = *ObjectOf(world().heroEntity());
        hero.setPosition(Vec3(castle.x, hero.position().y, castle.z - 6));
        game->Step(30);
        // The icons of an income rise from a building's offers, and may pass over a price.
        game->RunUntil([] { return world().GetGroup(GameMatcher::ProductionEffect).empty(); }, 10, "the income shown");
    }

    // All that floats over the castle, which moves as one.
    static SceneObject& CastleOffers() { return *CastleOffer().parent(); }
    static Text& FirstAmount() { return *CastlePrice().GetAllInTree<Text>(Search::ActiveOnly).at(0); }

    struct Drawn {
        DrawnFrame frame;
        Bitmap pixels;
    };

    Drawn Draw() {
        game->renderer().setKeepsRecord(true);
        Bitmap pixels = game->renderer().Screenshot(engine::Sight{});
        return {DrawnFrame::Of(game->renderer().drawList()), std::move(pixels)};
    }

    // Behind the castle, as the camera looks.
    void HideTheHeroBehindTheCastle() {
        ObjectOf(world().heroEntity())->setPosition(PlaceOf(world().castleEntity()) + Vec3(0, 0, 2.5f));
        game->Step(2);
    }

    // Lays the tutorial's hand, which points at nothing and stands upright, with the point of its picture given as
    // fractions across it and down it on the screen's `point`, until the returned undoing is called.
    static std::function<void()> LayTheHand(Vec2 point, Vec2 fraction) {
        SceneObject& hand = *TutorialManager::instance->object().Find("TutorialHand0");
        hand.SetActive(true);
        const Rect picture = hand.Find("hand")->Get<UiRect>()->screenRect();
        const Vec2 at = picture.min() + picture.size() * Vec2(fraction.x, 1 - fraction.y);
        const std::function<void()> undo = Moved(hand, point - at);
        return [&hand, undo] {
            undo();
            hand.SetActive(false);
        };
    }

    // Over the hero's chest.
    static void LayTheHandOverTheHero() {
        const Vec3 hero = ObjectOf(world().heroEntity())->position();
        LayTheHand(Vec2(Camera::main()->WorldToScreenPoint(hero + Vec3(0, 0.8f, 0))), Vec2(0.5f));
    }

    static constexpr int kLevel = 9;
};

// A way to spoil the scene, which it undoes, and what the check must find then.
struct Spoiling {
    std::string what;
    std::function<std::function<void()>()> spoil;
    int Glance::*count;
    std::string finding;
};

// The check is only worth its zeros if it finds each kind of fault once it is made.
TEST_F(LegibilityTest, FindsEachWayInWhichAPriceIsHiddenStraysOrIsCovered) {
    const Glance clean = LookAtBattle(*game);
    EXPECT_GT(clean.pricesChecked, 0);
    EXPECT_THAT(clean.findings, IsEmpty());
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
         &Glance::pricesHidden, "castle's production button 0 shows"},
        {"an amount that is not what the settings ask",
         [] {
             Text& text = FirstAmount();
             const std::string was = text.text();
             text.setText(std::to_string(std::stoi(was) + 1));
             return [&text, was] { text.setText(was); };
         },
         &Glance::pricesHidden, "castle's production button 0 shows the price"},
        {"the amounts coloured as their pill",
         [] {
             std::vector<std::pair<Handle<Text>, Color>> amounts;
             for (const Handle<Text>& text : CastlePrice().GetAllInTree<Text>(Search::ActiveOnly)) {
                 amounts.emplace_back(text, text->color());
                 text->setColor(content::kit::kShade.WithAlpha(1));
             }
             return [amounts] {
                 for (const auto& [text, color] : amounts) text->setColor(color);
             };
         },
         &Glance::pricesHidden, "castle's production button 0 has digits that do not stand out from their pill"},
        {"the resources panel over a price",
         [] {
             SceneObject& stock = *Scene::current().FindAll<ResourcesPanelController>().at(0)->object().children()[0];
             return Moved(stock, FirstAmount().uiRect().screenRect().center() - Vec2(stock.position()));
         },
         &Glance::pricesCovered, "castle's production button 0: the display's"},
        {"a price cut by the edge of the screen",
         [] {
             const Vec2 by(Screen::current().width() - CastlePrice().Get<UiRect>()->screenRect().center().x, 0);
             return Moved(CastleOffer(), by);
         },
         &Glance::pricesHidden, "castle's production button 0 has its price off the screen"},
        {"the castle's offers moved far from it",
         [] { return Moved(CastleOffers(), Vec2(300, -100) * Canvas::scale()); }, &Glance::pricesHidden,
         "castle's upgrade button stands"},
        {"the castle's offer moved onto another building",
         [&] {
             const Vec2 castle = PointOf(world().castleEntity());
             GameEntity nearest;
             for (GameEntity building : Buildings()) {
                 if (building != world().castleEntity() &&
                     (!nearest || glm::distance(PointOf(building), castle) < glm::distance(PointOf(nearest), castle)))
                     nearest = building;
             }
             return Moved(CastleOffer(), PointOf(nearest) - CastleOffer().Get<UiRect>()->screenRect().center());
         },
         &Glance::pricesHidden, "castle's production button 0 stands"},
        {"the banner toggle over an offer's button",
         [] {
             SceneObject& toggle = Scene::current().FindAll<GameController>().at(0)->bannerToggle()->object();
             const Rect button = CastleOffer().Get<UiRect>()->screenRect();
             return Moved(toggle, Vec2(button.center().x, button.max().y) - Vec2(toggle.position()));
         },
         &Glance::pricesCovered, "castle's production button 0 lies on the display's"},
        {"the tutorial's hand over a price",
         [] { return LayTheHand(FirstAmount().uiRect().screenRect().center(), Vec2(0.5f)); }, &Glance::pricesCovered,
         "castle's production button 0: the tutorial's"},
        {"an offer on the joystick's ring",
         [] {
             SceneObject& ring = *Scene::current().FindAll<Joystick>().at(0)->object().Find("Ring");
             return Moved(ring, CastlePrice().Get<UiRect>()->screenRect().center() - Vec2(ring.position()));
         },
         &Glance::pricesCovered, "castle's production button 0 lies on the field's"},
    };
    for (const Spoiling& spoiling : spoilings) {
        const std::function<void()> undo = spoiling.spoil();
        const Glance spoiled = LookAtBattle(*game);
        EXPECT_GT(spoiled.*spoiling.count, 0) << spoiling.what;
        EXPECT_THAT(spoiled.findings, Contains(HasSubstr(spoiling.finding))) << spoiling.what;
        undo();
    }
    EXPECT_EQ(LookAtBattle(*game).findings, clean.findings);
    // The picture of the hand is clear in its corners, beside the finger.
    const std::function<void()> undo = LayTheHand(FirstAmount().uiRect().screenRect().center(), {0.93f, 0.07f});
    EXPECT_EQ(LookAtBattle(*game).findings, clean.findings);
    undo();
}

// Laid edge to edge with an offer's button, the banner toggle only touches it, for each draws its outline inside its
// own edge; two pixels further in, it lies on it.
TEST_F(LegibilityTest, AControlEdgeToEdgeWithAnOfferOnlyTouchesIt) {
    SceneObject& toggle = Scene::current().FindAll<GameController>().at(0)->bannerToggle()->object();
    const Rect button = CastleOffer().Get<UiRect>()->screenRect(), own = toggle.Get<UiRect>()->screenRect();
    for (const auto& [into, covered] : {std::pair(0.0f, false), std::pair(2.0f, true)}) {
        const std::function<void()> undo =
            Moved(toggle, Vec2(button.center().x - own.center().x, button.max().y - own.min().y - into));
        const Glance glance = LookAtBattle(*game);
        undo();
        EXPECT_EQ(glance.pricesCovered > 0, covered) << into << " px in: " << testing::PrintToString(glance.findings);
    }
}

// What lies over a building whose offers do not show excuses them only if it is a small widget at full strength.
TEST_F(LegibilityTest, ExcusesAMissingOfferOnlyBeneathASmallOpaqueWidgetOrWhereItHasNoRoom) {
    enum class Excuse { None, UnderTheDisplay, WithoutRoom };
    struct Cover {
        std::string what;
        float side;
        float alpha;
        bool control;
        Excuse excuse;
        // The tutorial's message, which the offers give way to.
        bool message = false;
    };
    const auto castleMissing = [](const Glance& glance) {
        return std::ranges::count_if(glance.findings, [](const std::string& finding) {
            return finding.starts_with("castle's") && finding.find("does not show") != std::string::npos;
        });
    };
    const Glance before = LookAtBattle(*game);
    Floater& floater = *CastleOffers().GetInAncestors<Floater>();
    floater.SetShown(false);
    const Glance bare = LookAtBattle(*game);
    EXPECT_GE(castleMissing(bare), 2);
    EXPECT_EQ(bare.leftOut.underTheDisplay, before.leftOut.underTheDisplay);
    EXPECT_EQ(bare.leftOut.withoutRoom, before.leftOut.withoutRoom);

    // A control takes the finger meant for an offer on it, so none may lie there; one that fills all the room about
    // the castle leaves its offer nowhere to go, and so does the tutorial's message, however wide.
    for (const Cover& cover :
         {Cover{"a small opaque one", 120, 1, false, Excuse::UnderTheDisplay},
          Cover{"a faint one", 120, 0.3f, false, Excuse::None}, Cover{"a wide one", 900, 1, false, Excuse::None},
          Cover{"a small faint control", 120, 0.3f, true, Excuse::None},
          Cover{"a wide faint control", 900, 0.3f, true, Excuse::WithoutRoom},
          Cover{"the tutorial's message", 900, 1, false, Excuse::WithoutRoom, true}}) {
        SceneObject& holder = cover.message ? content::kit::AddArea(CanvasOf(Layer::Tutorial), "TutorialMessage")
                                            : CanvasOf(Layer::Screen);
        SceneObject& widget = content::kit::AddBox(holder, cover.message ? "Panel" : "Cover",
                                                   At(Vec2(0), Vec2(cover.side)), kWhite.WithAlpha(cover.alpha))
                                  .object();
        if (cover.control) widget.Add<Button>();
        widget.setPosition(Vec3(PointOf(world().castleEntity()), 0));
        const Glance glance = LookAtBattle(*game);
        const auto excused = [&](Excuse excuse) {
            return cover.excuse == excuse ? static_cast<int>(castleMissing(bare)) : 0;
        };
        EXPECT_EQ(glance.leftOut.underTheDisplay - bare.leftOut.underTheDisplay, excused(Excuse::UnderTheDisplay))
            << cover.what;
        EXPECT_EQ(glance.leftOut.withoutRoom - bare.leftOut.withoutRoom, excused(Excuse::WithoutRoom)) << cover.what;
        EXPECT_EQ(castleMissing(glance), cover.excuse == Excuse::None ? castleMissing(bare) : 0) << cover.what;
        (cover.message ? holder : widget).Destroy();
    }

    // Another building's offer, drawn over all the room about the castle, leaves the castle's offer without room only
    // where it could not stand elsewhere itself.
    Floater& neighbour = NeighbourOffers();
    SceneObject& box =
        content::kit::AddBox(neighbour.object(), "Cover", At(Vec2(0), Vec2(900)), kWhite.WithAlpha(0.3f)).object();
    Move(box, PointOf(world().castleEntity()) - box.Get<UiRect>()->screenRect().center());
    const Glance beside = LookAtBattle(*game);
    EXPECT_EQ(beside.leftOut.withoutRoom, bare.leftOut.withoutRoom) << "an offer with room of its own";
    EXPECT_EQ(castleMissing(beside), castleMissing(bare)) << "an offer with room of its own";
    // With parts on two opposite corners of the screen it has none, and it fills all about the castle, though it
    // draws nothing there.
    box.Destroy();
    const Vec2 screen = Screen::current().size();
    std::vector<SceneObject*> corners;
    for (const Vec2& corner : {Vec2(0), screen}) {
        UiRect& part = content::kit::AddBox(neighbour.object(), "Corner", At(Vec2(0), Vec2(40)), kWhite).uiRect();
        Move(part.object(), corner - part.screenRect().center());
        neighbour.AddPart(part);
        corners.push_back(&part.object());
    }
    neighbour.Changed();
    const Glance crowded = LookAtBattle(*game);
    EXPECT_EQ(crowded.leftOut.withoutRoom - bare.leftOut.withoutRoom, castleMissing(bare)) << "an offer with none";
    EXPECT_EQ(castleMissing(crowded), 0) << "an offer with none";
    for (SceneObject* corner : corners) corner->Destroy();
    neighbour.Changed();
    floater.SetShown(true);
}

// The most common colour of the castle's pill, where no letter or icon lies.
Pixel PillColour(const DrawnFrame& frame, const Bitmap& pixels, const std::vector<DrawnFrame::Piece*>& letters,
                 const std::vector<DrawnFrame::Piece*>& icons) {
    std::vector<DrawnFrame::Piece*> content = letters;
    content.insert(content.end(), icons.begin(), icons.end());
    const Rect pill = BoundsOf(frame.QuadsOf(*frame.PiecesWithin(CastlePrice()).front()));
    std::map<std::array<std::uint8_t, 3>, int> seen;
    for (int y = CeilToInt(pill.y + 2); y < FloorToInt(pill.max().y - 2); ++y) {
        for (int x = CeilToInt(pill.x + 2); x < FloorToInt(pill.max().x - 2); ++x) {
            const Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const bool covered = std::ranges::any_of(content, [&](const DrawnFrame::Piece* piece) {
                return std::ranges::any_of(frame.QuadsOf(*piece),
                                           [&](const auto& quad) { return quad.bounds.Contains(at); });
            });
            const Pixel& pixel = pixels.At(x, pixels.height() - 1 - y);
            if (!covered) ++seen[{pixel.r, pixel.g, pixel.b}];
        }
    }
    const auto most = std::ranges::max_element(seen, {}, [](const auto& entry) { return entry.second; });
    return {most->first[0], most->first[1], most->first[2], 255};
}

// A way to tamper with the frame as drawn, or with its pixels, and what the check must find then.
struct Tampering {
    std::string what;
    std::function<void(DrawnFrame&, Bitmap&)> tamper;
    std::string finding;
};

// What the scene asks for is not read: the check judges what was drawn, down to the pixels.
TEST_F(LegibilityTest, JudgesWhatWasDrawnAndThePixelsThatItCameTo) {
    const auto pieces = [](DrawnFrame& frame, const SceneObject& within, auto test) {
        std::vector<DrawnFrame::Piece*> found;
        for (DrawnFrame::Piece& piece : frame.pieces) {
            if (piece.widget->IsWithin(within) && test(piece)) found.push_back(&piece);
        }
        return found;
    };
    const auto letters = [&](DrawnFrame& frame) {
        return pieces(frame, CastlePrice(), [](const auto& piece) { return !piece.letters.empty(); });
    };
    const auto icons = [&](DrawnFrame& frame) {
        return pieces(frame, CastlePrice(), [](const auto& piece) { return piece.sprite != nullptr; });
    };
    // Paints the part of each quad from `from` to `to` of its height, from the bottom, in the colour of the pill.
    const auto paint = [&](DrawnFrame& frame, const std::vector<DrawnFrame::Piece*>& over, Bitmap& pixels, float from,
                           float to) {
        const Pixel shade = PillColour(frame, pixels, letters(frame), icons(frame));
        for (const DrawnFrame::Piece* piece : over) {
            for (const DrawnFrame::Quad& quad : frame.QuadsOf(*piece)) {
                const float bottom = quad.bounds.y + quad.bounds.height * from;
                const float top = quad.bounds.y + quad.bounds.height * to;
                for (int y = FloorToInt(bottom); y < CeilToInt(top); ++y) {
                    for (int x = FloorToInt(quad.bounds.x); x < CeilToInt(quad.bounds.max().x); ++x)
                        pixels.At(x, pixels.height() - 1 - y) = shade;
                }
            }
        }
    };

    const std::vector<Tampering> tamperings{
        {"the digits drawn faint",
         [&](DrawnFrame& frame, Bitmap&) {
             for (DrawnFrame::Piece* piece : letters(frame)) {
                 for (DrawnFrame::Quad& quad : frame.QuadsOf(*piece)) quad.alpha = 0.6f;
             }
         },
         "castle's production button 0 has its price at an opacity of 0.60"},
        {"the button's face drawn nearly clear on its lip",
         [&](DrawnFrame& frame, Bitmap&) {
             for (DrawnFrame::Piece* piece :
                  pieces(frame, CastleOffer(), [](const auto& piece) { return piece.widget->name() == "Face"; })) {
                 for (DrawnFrame::Quad& quad : frame.QuadsOf(*piece)) quad.alpha = 0.06f;
             }
         },
         "castle's production button 0 has its button at an opacity of 0.06"},
        {"an icon of another resource",
         [&](DrawnFrame& frame, Bitmap&) {
             const bool gold = icons(frame).front()->sprite == content::kit::Icon("gold");
             icons(frame).front()->sprite = content::kit::Icon(gold ? "stone" : "gold");
         },
         "castle's production button 0 shows"},
        {"an icon that is no resource's",
         [&](DrawnFrame& frame, Bitmap&) { icons(frame).front()->sprite = content::kit::Icon("castle"); },
         "castle's production button 0 shows an icon that is no resource's"},
        {"the icons in reverse order",
         [&](DrawnFrame& frame, Bitmap&) {
             const auto drawn = icons(frame);
             std::swap(drawn.front()->sprite, drawn.back()->sprite);
         },
         "castle's production button 0 shows"},
        {"the digits painted over with their pill",
         [&](DrawnFrame& frame, Bitmap& pixels) { paint(frame, letters(frame), pixels, 0, 1); },
         "castle's production button 0 has digits that do not stand out from their pill"},
        {"the upper half of the digits cut away",
         [&](DrawnFrame& frame, Bitmap& pixels) { paint(frame, letters(frame), pixels, 0.5f, 1); },
         "castle's production button 0 has digits that do not stand out from their pill"},
        {"the icons painted over with their pill",
         [&](DrawnFrame& frame, Bitmap& pixels) { paint(frame, icons(frame), pixels, 0, 1); },
         "castle's production button 0 has an icon that does not stand out from its pill"},
    };
    Drawn clean = Draw();
    ASSERT_GE(icons(clean.frame).size(), 2u);
    EXPECT_THAT(JudgePrices(clean.frame, clean.pixels).findings, IsEmpty());
    for (const Tampering& tampering : tamperings) {
        Drawn drawn = clean;
        tampering.tamper(drawn.frame, drawn.pixels);
        const Glance glance = JudgePrices(drawn.frame, drawn.pixels);
        EXPECT_EQ(glance.pricesHidden, 1) << tampering.what;
        EXPECT_THAT(glance.findings, Contains(HasSubstr(tampering.finding))) << tampering.what;
    }

    // A price that the stock falls short of is tinted. The button's face reaching down over most of its pill, lighter
    // than the pill where it lies, leaves such digits as legible as they were: the pill is what shows where nothing of
    // its offer lies on it. The colour is what a face drew over a pill in a frame of the game.
    LevelManager::instance->levelData().resources = {};
    game->Step();
    Drawn reached = Draw();
    ASSERT_THAT(JudgePrices(reached.frame, reached.pixels).findings, IsEmpty());
    const Rect pill = BoundsOf(reached.frame.QuadsOf(*reached.frame.PiecesWithin(CastlePrice()).front()));
    const Rect reach = Rect::Between(Vec2(pill.x, pill.y + pill.height * 0.3f), pill.max());
    DrawnFrame::Piece& face =
        *pieces(reached.frame, CastleOffer(), [](const auto& piece) { return piece.widget->name() == "Face"; }).at(0);
    DrawnFrame::Quad& faceQuad = reached.frame.QuadsOf(face).front();
    faceQuad.bounds = faceQuad.bounds.Joined(reach);
    std::vector<DrawnFrame::Piece*> content = letters(reached.frame);
    const std::vector<DrawnFrame::Piece*> drawnIcons = icons(reached.frame);
    content.insert(content.end(), drawnIcons.begin(), drawnIcons.end());
    for (int y = FloorToInt(reach.y); y < CeilToInt(reach.max().y); ++y) {
        for (int x = FloorToInt(reach.x); x < CeilToInt(reach.max().x); ++x) {
            const Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const bool onContent = std::ranges::any_of(content, [&](const DrawnFrame::Piece* piece) {
                return std::ranges::any_of(reached.frame.QuadsOf(*piece),
                                           [&](const auto& quad) { return quad.bounds.Contains(at); });
            });
            if (!onContent) reached.pixels.At(x, reached.pixels.height() - 1 - y) = Pixel{86, 90, 109, 255};
        }
    }
    EXPECT_THAT(JudgePrices(reached.frame, reached.pixels).findings, IsEmpty());
}

TEST_F(LegibilityTest, FindsTheHeroBehindTheCastleOffTheScreenOrUnderTheTutorialsHand) {
    HideTheHeroBehindTheCastle();
    EXPECT_FALSE(LookAtBattle(*game).heroHidden);

    LayTheHandOverTheHero();
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
    TutorialManager::instance->object().Find("TutorialHand0")->SetActive(false);

    SceneObject& hero = *ObjectOf(world().heroEntity());
    const Vec3 stands = hero.position();
    hero.setPosition(stands + Vec3(0, 0, 200));
    const Glance away = LookAtBattle(*game);
    EXPECT_TRUE(away.heroHidden);
    EXPECT_THAT(away.findings, Contains(HasSubstr("the hero is off the screen")));
    hero.setPosition(stands);

    hero.Find("Figure")->Get<ModelRenderer>()->ShowWhenHidden(Color{0, 0, 0, 0}, Color{0, 0, 0, 0});
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
}

// Shows the watched presses a price of its own making: 99 of everything.
class ShownAmiss final : public PressWatcher {
public:
    explicit ShownAmiss(PaymentCheck& check) : _check(check) {}

    void Pressing(const Errand& errand) override {
        SceneObject& panel = *errand.button->object().parent();
        if (const SceneObject* price = PriceOf(errand.button->object())) {
            for (const Handle<Text>& amount : panel.GetAllInTree<Text>(Search::ActiveOnly)) {
                if (amount->object().IsWithin(*price)) amount->setText("99");
            }
        }
        _check.Pressing(errand);
    }
    void Stepped(const Errand& errand) override { _check.Stepped(errand); }
    void Done(const Errand& errand) override { _check.Done(errand); }

private:
    PaymentCheck& _check;
};

// Each press takes from the stock what its offer showed in the frame before, or the check says so.
TEST_F(LegibilityTest, HoldsEveryPressToThePriceThatItsOfferShowed) {
    for (const bool amiss : {false, true}) {
        PaymentCheck check(*game);
        ShownAmiss misshowing(check);
        AutoPlayer player(*game);
        player.Watch(amiss ? static_cast<PressWatcher*>(&misshowing) : &check);
        PaymentReport report;
        for (int round = 0; round < 20 && report.compared < 3; ++round) {
            LevelManager::instance->levelData().resources = {500, 500, 500, 500};
            player.Play(2);
            const PaymentReport more = check.TakeReport();
            report.compared += more.compared;
            report.wrong += more.wrong;
            report.findings.insert(report.findings.end(), more.findings.begin(), more.findings.end());
        }
        player.Watch(nullptr);
        EXPECT_GE(report.compared, 3) << amiss;
        if (amiss) {
            EXPECT_GT(report.wrong, 0);
            EXPECT_THAT(report.findings, Contains(AllOf(HasSubstr("showed [99"), HasSubstr("and took ["))));
        } else {
            EXPECT_EQ(report.wrong, 0);
            EXPECT_THAT(report.findings, IsEmpty());
        }
    }
}

// On the first level, the build panels that the running lesson shows are judged as shown, whatever their state.
class FirstLevelLegibilityTest : public GameTest {
protected:
    void SetUp() override {
        game->WaitForMenu();
        game->StartLevel(0);
        game->Step(30);
    }
};

TEST_F(FirstLevelLegibilityTest, ExcusesOnlyThePanelsThatTheRunningLessonKeepsBack) {
    const GameEntity barracks = BuildingsOf(BuildingType::Barack).at(0);
    ASSERT_TRUE(Screen::current().bounds().Contains(PointOf(barracks)));
    const auto barracksMissing = [](const Glance& glance) {
        return std::ranges::any_of(glance.findings, [](const std::string& finding) {
            return finding.starts_with("barracks's build button does not show");
        });
    };
    const Glance moving = LookAtBattle(*game);
    EXPECT_GT(moving.leftOut.heldBack, 0);
    EXPECT_FALSE(barracksMissing(moving));

    // Its lesson comes once the hero has healed; a tutorial that skipped showing its panel would look like this.
    for (const TutorialStep step : {TutorialStep::Move, TutorialStep::Build, TutorialStep::Fight, TutorialStep::Heal})
        Preferences::current().SetInt(TutorialManager::GetPlayerPrefsKey(step), 1);
    EXPECT_TRUE(barracksMissing(LookAtBattle(*game)));
}

}  // namespace
}  // namespace support
