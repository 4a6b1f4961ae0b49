#include "support/Legibility.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/HealthBarController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/managers/TutorialManager.h"
#include "game/settings/BuildingSettings.h"
#include "game/settings/UnitSettings.h"
#include "game/systems/buildings/BuildingBuildSystem.h"
#include "game/utils/ShownObjects.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;
using content::kit::Layer;
using Piece = DrawnFrame::Piece;
using Quads = std::span<const DrawnFrame::Quad>;

namespace {

// A quad fainter than this is not seen at all.
constexpr float kSeen = 0.05f;
// Quads that share less than this, in square pixels, do not lie over one another.
constexpr float kLeastOverlap = 2;
// How far the smoothed edge of a shape reaches beyond it, in pixels.
constexpr float kFringe = 1.5f;
// A tenth of full scale.
constexpr int kNoticeable = 26;
// The hero counts as on the screen once he covers this many pixels.
constexpr int kLeastFigure = 20;
constexpr float kSmallestLegible = 16;
// Below this short side, in pixels, the screen is a small one, held nearer.
constexpr float kFullSizeSide = 540;

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max(), b.max()) - glm::max(a.min(), b.min());
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect grown = Rect::Between(outer.min() - kFringe, outer.max() + kFringe);
    return grown.Contains(inner.min()) && grown.Contains(inner.max());
}

bool Shows(Quads quads) {
    return std::ranges::any_of(quads, [](const DrawnFrame::Quad& quad) { return quad.alpha >= kSeen; });
}

// The nearest of the object and its ancestors that has a T; none if none has.
template <class T>
const SceneObject* Holder(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent().get()) {
        if (at->Get<T>()) return at;
    }
    return nullptr;
}

// From beneath its canvas down to the widget.
std::string PathOf(const SceneObject& widget) {
    std::string path = widget.name();
    for (const SceneObject* at = widget.parent().get(); at && !at->Get<Canvas>(); at = at->parent().get())
        path = at->name() + "/" + path;
    return path;
}

std::string WhatIs(const Piece& piece) {
    const SceneObject& widget = *piece.widget;
    if (Holder<HealthBarController>(widget)) return "a health bar";
    if (Holder<CostController>(widget)) return "another price";
    switch (piece.layer) {
        case Layer::Field: return "the field's " + PathOf(widget);
        case Layer::Buildings:
        case Layer::Offers: {
            const SceneObject* button = Holder<Button>(widget);
            const SceneObject* canvas = Holder<Canvas>(widget);
            const std::string building = canvas && canvas->parent() ? canvas->parent()->name() : "a building";
            return fmt::format("{}'s {}", building, button ? "button " + button->name() : PathOf(widget));
        }
        case Layer::Screen: return "the display's " + PathOf(widget);
        case Layer::Tutorial: return "the tutorial's " + PathOf(widget);
        default: return "the pop-up " + PathOf(widget);
    }
}

std::string Narrow(const std::u32string& letters) {
    std::string text;
    for (const char32_t letter : letters) text += letter < 0x80 ? static_cast<char>(letter) : '?';
    return text;
}

// As the cost widget writes them: a text for each amount above 0, in the order of the resources.
std::vector<std::string> DigitsOf(const Resources& cost) {
    std::vector<std::string> digits;
    for (const int amount : cost.amounts()) {
        if (amount > 0) digits.push_back(std::to_string(amount));
    }
    return digits;
}

// A build, upgrade, repair or production button that the rules show now, and the cost that they show on it.
struct Offer {
    std::string name;
    const SceneObject* button = nullptr;
    const SceneObject* price = nullptr;
    Resources cost;
    // Where the building's canvas root sits on the screen.
    Vec2 anchor{0};
};

const SceneObject* PriceOf(const SceneObject& button) {
    const auto within = [](const SceneObject& parent) -> const SceneObject* {
        for (const SceneObject* child : parent.children()) {
            if (child->Get<CostController>()) return child;
        }
        return nullptr;
    };
    if (const SceneObject* own = within(button)) return own;
    return button.parent() ? within(*button.parent()) : nullptr;
}

Resources ProductionCostOf(const BuildingController& building, const BuildingSettings& settings, int button) {
    const auto slot = static_cast<std::size_t>(building.ProductionSlot(button));
    return settings.soldierProductionSettings.at(slot).unitSettings->productionCost;
}

std::vector<Offer> OffersOf(GameEntity entity) {
    const BuildingController& building = *entity.building().buildingController;
    const Building& record = entity.building();
    const BuildingLevel level = building.level();
    const float structure = record.structureMax > 0 ? record.FractionOf(record.structure) : 1;
    const bool stands = level == BuildingLevel::Constructed || level == BuildingLevel::Upgraded;
    const std::string& name = building.object().name();
    const Vec2 anchor(building.canvasRoot()->object().position());

    std::vector<Offer> offers;
    const auto add = [&](const std::string& what, const Handle<SceneObject>& button, Resources cost) {
        if (button)
            offers.push_back({fmt::format("{}'s {}", name, what), button.get(), PriceOf(*button), cost, anchor});
    };
    const Resources shown = BuildingBuildSystem::GetShownCost(entity);
    if (building.type() != BuildingType::Castle && level == BuildingLevel::NotConstructed)
        add("build button", building.buildButton()->object(), shown);
    if (level == BuildingLevel::Constructed && structure == 1)
        add("upgrade button", building.upgradeButton()->object(), shown);
    if (stands && structure < 1) add("repair button", building.repairButton()->object(), shown);
    const auto& production = building.productionButtons();
    for (int i = 0; i < static_cast<int>(production.size()) && i < 2; ++i) {
        const auto& button = production[static_cast<std::size_t>(i)];
        if (button && (level == BuildingLevel::Upgraded || (i == 0 && stands)))
            add(fmt::format("production button {}", i), button->object(),
                ProductionCostOf(building, *record.buildingSettings, i));
    }
    return offers;
}

// The first level keeps some build panels back until their lesson comes, and the rules hide them meanwhile.
bool IsHeldBackByTheTutorial(const Offer& offer) {
    const Handle<SceneObject> panel = offer.button->parent();
    return TutorialManager::instance && TutorialManager::instance->object().activeInScene() && panel &&
           !panel->active();
}

class PriceJudge {
public:
    PriceJudge(const DrawnFrame& frame, Glance& glance) : _frame(frame), _glance(glance) { FindDisplay(); }

    void JudgeAll() {
        for (GameEntity building : Buildings()) {
            if (!building.building().buildingController) continue;
            for (const Offer& offer : OffersOf(building)) Judge(offer);
        }
        JudgeHeroBar();
    }

private:
    // An offer as it was drawn: its button without the price, the price with its pill, and the price's texts.
    struct Drawn {
        std::vector<DrawnFrame::Quad> button, price, digits;
        std::vector<const Piece*> digitPieces;
    };

    enum class Absence { None, UnderTheDisplay, BeyondTheEdge };

    // The pause button is the display's too, though it lies on the pop-ups' canvas to stay over the level's end; no
    // pop-up is open while the battle is looked at.
    void FindDisplay() {
        for (const Piece& piece : _frame.pieces) {
            const Quads quads = _frame.QuadsOf(piece);
            const bool display =
                piece.layer == Layer::Screen || piece.layer == Layer::Tutorial || piece.layer == Layer::PopUps;
            if (display && Shows(quads)) _display.push_back(BoundsOf(quads));
        }
    }

    Drawn DrawnOf(const Offer& offer) const {
        Drawn drawn;
        for (const Piece* piece : _frame.PiecesWithin(*offer.button->parent())) {
            const Quads quads = _frame.QuadsOf(*piece);
            if (offer.price && piece->widget->IsWithin(*offer.price)) {
                drawn.price.insert(drawn.price.end(), quads.begin(), quads.end());
                if (!piece->letters.empty()) {
                    drawn.digits.insert(drawn.digits.end(), quads.begin(), quads.end());
                    drawn.digitPieces.push_back(piece);
                }
            } else if (piece->widget->IsWithin(*offer.button)) {
                drawn.button.insert(drawn.button.end(), quads.begin(), quads.end());
            }
        }
        return drawn;
    }

    // Only an offer of which nothing shows may be left out, and only where its building cannot be seen.
    Absence WhyAbsent(const Offer& offer, const Drawn& drawn) const {
        if (Shows(drawn.button) || Shows(drawn.price)) return Absence::None;
        if (!Screen::current().bounds().Contains(offer.anchor)) return Absence::BeyondTheEdge;
        const bool under = std::ranges::any_of(_display, [&](const Rect& rect) { return rect.Contains(offer.anchor); });
        return under ? Absence::UnderTheDisplay : Absence::None;
    }

    void Judge(const Offer& offer) {
        if (IsHeldBackByTheTutorial(offer)) return void(++_glance.leftOut.heldBack);
        const Drawn drawn = DrawnOf(offer);
        switch (WhyAbsent(offer, drawn)) {
            case Absence::UnderTheDisplay: return void(++_glance.leftOut.underTheDisplay);
            case Absence::BeyondTheEdge: return void(++_glance.leftOut.beyondTheEdge);
            case Absence::None: break;
        }
        ++_glance.pricesChecked;
        if (const std::string how = WhatHides(offer, drawn); !how.empty()) {
            ++_glance.pricesHidden;
            _glance.findings.push_back(fmt::format("{} {}", offer.name, how));
        } else if (const Piece* over = WhatLiesOver(offer, drawn)) {
            ++_glance.pricesCovered;
            _glance.findings.push_back(fmt::format("{}: {} lies over its price", offer.name, WhatIs(*over)));
        }
    }

    std::string WhatHides(const Offer& offer, const Drawn& drawn) const {
        const Rect screen = Screen::current().bounds();
        if (!drawn.price.empty() && !Holds(screen, BoundsOf(drawn.price))) return "has its price off the screen";
        if (!Shows(drawn.button)) return "does not show";
        // A price beneath a button that leaves the screen is not drawn at all.
        if (drawn.price.empty() && !Holds(screen, BoundsOf(drawn.button))) return "has its price off the screen";

        std::vector<std::string> shown;
        for (const Piece* piece : drawn.digitPieces) shown.push_back(Narrow(piece->letters));
        const std::vector<std::string> wanted = DigitsOf(offer.cost);
        if (shown != wanted)
            return fmt::format("shows the price [{}] where the rules show [{}]", fmt::join(shown, " "),
                               fmt::join(wanted, " "));

        for (const Piece* piece : drawn.digitPieces) {
            const Quads letters = _frame.QuadsOf(*piece);
            const float alpha = std::ranges::min(letters, {}, &DrawnFrame::Quad::alpha).alpha;
            if (alpha < content::kit::kLegibleAlpha) return fmt::format("has its price at an opacity of {:.2f}", alpha);
            if (!std::ranges::all_of(letters, [&](const auto& quad) { return Holds(piece->clip, quad.bounds); }))
                return "has its price cut off by what holds it";
        }
        return {};
    }

    const Piece* WhatLiesOver(const Offer& offer, const Drawn& drawn) const {
        if (drawn.digitPieces.empty()) return nullptr;
        const auto own = [&offer](const Piece& piece) {
            return piece.widget->IsWithin(*offer.button) || (offer.price && piece.widget->IsWithin(*offer.price));
        };
        return FirstOver(drawn.digits, *drawn.digitPieces.front(), [&](const Piece& piece) { return !own(piece); });
    }

    // The first piece drawn after `after` that lies over any of `under` and counts.
    const Piece* FirstOver(Quads under, const Piece& after, const std::function<bool(const Piece&)>& counts) const {
        for (auto piece = _frame.pieces.begin() + (&after - _frame.pieces.data()) + 1; piece != _frame.pieces.end();
             ++piece) {
            if (!counts(*piece)) continue;
            for (const DrawnFrame::Quad& quad : _frame.QuadsOf(*piece)) {
                if (quad.alpha < kSeen) continue;
                for (const DrawnFrame::Quad& below : under) {
                    if (OverlapArea(quad.bounds, below.bounds) >= kLeastOverlap) return &*piece;
                }
            }
        }
        return nullptr;
    }

    // The hero's own bar must stay in sight, above all where he stands to heal by a building.
    void JudgeHeroBar() {
        const GameEntity hero = GameDriver::world().heroEntity();
        for (GameEntity bar : GameDriver::world().GetGroup(Shown(GameMatcher::HealthBar))) {
            if (bar.healthBar().target != hero || !ObjectOf(bar)) continue;
            const std::vector<const Piece*> pieces = _frame.PiecesWithin(*ObjectOf(bar));
            if (pieces.empty()) continue;
            std::vector<DrawnFrame::Quad> quads;
            for (const Piece* piece : pieces) {
                const Quads own = _frame.QuadsOf(*piece);
                quads.insert(quads.end(), own.begin(), own.end());
            }
            const auto isOffer = [](const Piece& piece) {
                return Holder<Button>(*piece.widget) || Holder<CostController>(*piece.widget);
            };
            if (const Piece* over = FirstOver(quads, *pieces.front(), isOffer)) {
                ++_glance.pricesCovered;
                _glance.findings.push_back(fmt::format("{} lies over the hero's health bar", WhatIs(*over)));
            }
        }
    }

    const DrawnFrame& _frame;
    Glance& _glance;
    // Where a widget of the heads-up display or of the tutorial was drawn.
    std::vector<Rect> _display;
};

int Difference(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether fewer than half of the pixels that the hero covers on his own change when he is left out of the whole frame,
// the interface over it included.
bool IsHeroHidden(GameDriver& game, std::vector<std::string>& findings) {
    const GameEntity hero = GameDriver::world().heroEntity();
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure) return false;

    OffscreenRenderer& renderer = game.renderer();
    const Bitmap alone = renderer.ScreenshotOfWorld({.only = figure.get()});
    const Bitmap empty = renderer.ScreenshotOfWorld({.leftOut = figure.get(), .only = figure.get()});
    const Bitmap with = renderer.Screenshot(Sight{});
    const Bitmap without = renderer.Screenshot(Sight{.leftOut = figure.get()});

    int covered = 0, seen = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.At(x, y) == empty.At(x, y)) continue;
            ++covered;
            if (Difference(with.At(x, y), without.At(x, y)) >= kNoticeable) ++seen;
        }
    }
    if (covered < kLeastFigure || 2 * seen >= covered) return false;
    findings.push_back(fmt::format("the hero shows in {} of the {} pixels that he covers", seen, covered));
    return true;
}

// Each has a backdrop over at least half of the screen.
bool IsPopUpDrawn(const DrawnFrame& frame) {
    const Vec2 screen = Screen::current().size();
    return std::ranges::any_of(frame.pieces, [&](const Piece& piece) {
        const Rect drawn = BoundsOf(frame.QuadsOf(piece));
        return piece.layer >= Layer::PopUps && Shows(frame.QuadsOf(piece)) &&
               drawn.width * drawn.height >= screen.x * screen.y / 2;
    });
}

}  // namespace

Glance LookAtBattle(GameDriver& game) {
    const DrawnFrame frame = DrawnFrame::Draw(game.renderer());
    if (Clock::current().timeScale() == 0 || IsPopUpDrawn(frame))
        return {.popUp = true, .smallestText = frame.smallestText};
    Glance glance = JudgePrices(frame);
    glance.heroHidden = IsHeroHidden(game, glance.findings);
    return glance;
}

Glance JudgePrices(const DrawnFrame& frame) {
    Glance glance{.smallestText = frame.smallestText};
    PriceJudge(frame, glance).JudgeAll();
    return glance;
}

float SmallestTextDrawn(GameDriver& game) {
    game.renderer().DrawFrame();
    return game.renderer().smallestLetterSize();
}

float LegibleTextFloor() {
    const Vec2 screen = Screen::current().size();
    return kSmallestLegible * std::min(1.0f, std::min(screen.x, screen.y) / kFullSizeSide);
}

}  // namespace support
