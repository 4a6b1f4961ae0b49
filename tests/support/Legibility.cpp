#include "support/Legibility.h"

#include <fmt/core.h>

#include <functional>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/HealthBarController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/Prices.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;
using content::kit::Layer;
using Piece = DrawnFrame::Piece;
using Quad = DrawnFrame::Quad;
using Quads = std::span<const Quad>;

namespace {

// A quad fainter than this is not seen at all.
constexpr float kSeen = 0.05f;
// An offer that cannot be bought now is drawn faint, at about half strength, and still reads as a button on the field;
// a face fainter than this is lost on it.
constexpr float kFaintestFace = 0.35f;
// Quads that share less than this, in square pixels, do not lie over one another.
constexpr float kLeastOverlap = 2;
// How deep, in pixels, two shapes must reach into one another to lie over one another, and not only touch.
constexpr float kTouching = 0.5f;
// Shapes that reach less deep into one another than this, in pixels, only touch.
constexpr float kLeastDepth = 1;
// How far the smoothed edge of a shape reaches beyond it, in pixels.
constexpr float kFringe = 1.5f;
// A tenth of full scale.
constexpr int kNoticeable = 26;
// The hero counts as on the screen once he covers this many pixels.
constexpr int kLeastFigure = 20;
constexpr float kSmallestLegible = 16;
// Below this short side, in pixels, the screen is a small one, held nearer.
constexpr float kFullSizeSide = 540;
// A widget of the display is small: one wider or taller than this share of the screen's short side is a bar or a
// panel, which hides nothing on purpose.
constexpr float kLargestDisplayWidget = 1.0f / 3;

// An offer's button is laid out about its building's point on the screen, in canvas units: the build button just over
// the plot, the others on the building's front, 82 to either side of its middle and 40 above its foot, 92 away in all.
// A button that has been moved out of the way of others may stand two button sides (at most 96 each) beyond that: past
// the pair of a neighbour.
constexpr float kFarthestDesigned = 92;
constexpr float kButtonSide = 96;
constexpr float kHomeRange = kFarthestDesigned + 2 * kButtonSide;
// How finely, in pixels, the places about a building are tried for an offer that is missing.
constexpr float kRoomStep = 4;

// Against the colour of their pill, as a ratio of luminances. Letters need what large text needs to be read; an icon
// needs only to stand out, and a dark one tinted as a shortfall stands out by its hue.
constexpr float kLetterContrast = 3;
constexpr float kIconContrast = 1.3f;
// The share of a letter's quad, in each of its halves, or of an icon's, that must stand out so. Digits and icons drawn
// whole cover nearly twice this at least.
constexpr float kLeastInk = 0.05f;

bool Shows(Quads quads) {
    return std::ranges::any_of(quads, [](const Quad& quad) { return quad.alpha >= kSeen; });
}

float MostOpaque(Quads quads) {
    float alpha = 0;
    for (const Quad& quad : quads) alpha = std::max(alpha, quad.alpha);
    return alpha;
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect grown = Rect::Between(outer.min() - kFringe, outer.max() + kFringe);
    return grown.Contains(inner.min()) && grown.Contains(inner.max());
}

// Whether the point lies within the quad's shape, its rounded corners left out.
bool Covers(const Quad& quad, Vec2 point) {
    const Vec2 inner = glm::max(quad.bounds.min() + quad.radius, glm::min(point, quad.bounds.max() - quad.radius));
    return quad.bounds.Contains(point) && glm::distance(inner, point) <= quad.radius;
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

// The display lies over the battle; the pause button too, though it lies on the pop-ups' canvas to stay over the
// level's end. No pop-up is open while the battle is looked at.
bool IsDisplay(Layer layer) {
    return layer == Layer::Screen || layer == Layer::Tutorial || layer == Layer::PopUps;
}

// The tutorial's message is laid out before the offers, and they give way to it.
bool IsTutorialMessage(const Piece& piece) {
    const SceneObject* parent = piece.widget->parent().get();
    return piece.layer == Layer::Tutorial && piece.widget->name() == "Panel" && parent &&
           parent->name() == "TutorialMessage";
}

// Where a building stands on the screen, as the camera sees it.
struct Home {
    GameEntity building;
    std::string name;
    // In pixels; beyond the screen also when it lies behind the camera.
    Vec2 point{0};
    bool onScreen = false;
};

std::vector<Home> FindHomes() {
    std::vector<Home> homes;
    const Handle<Camera> camera = Camera::main();
    for (GameEntity building : Buildings()) {
        const SceneObject& object = building.building().buildingController->object();
        const Vec3 seen = camera->WorldToScreenPoint(object.position());
        homes.push_back({building, object.name(), Vec2(seen), seen.z > 0 && Screen::current().bounds().Contains(seen)});
    }
    return homes;
}

// A build, upgrade, repair or production button that the rules show now, and the cost that the settings ask on it.
struct Offer {
    std::string name;
    GameEntity building;
    const SceneObject* button = nullptr;
    const SceneObject* price = nullptr;
    Resources cost;
    // The build, upgrade and repair buttons share one panel.
    bool constructs = false;
};

std::vector<Offer> OffersOf(GameEntity entity) {
    const BuildingController& building = *entity.building().buildingController;
    const Building& record = entity.building();
    const BuildingLevel level = record.level();
    const bool full = record.structureMax <= 0 || record.structure >= record.structureMax;
    const bool stands = level == BuildingLevel::Constructed || level == BuildingLevel::Upgraded;
    const std::string& name = building.object().name();

    std::vector<Offer> offers;
    const auto add = [&](const std::string& what, const SceneObject& button, Resources cost, bool constructs) {
        offers.push_back({fmt::format("{}'s {}", name, what), entity, &button, PriceOf(button), cost, constructs});
    };
    if (!entity.isCastle() && level == BuildingLevel::NotConstructed)
        add("build button", building.buildButton()->object(), BuildCost(entity), true);
    if (level == BuildingLevel::Constructed && full)
        add("upgrade button", building.upgradeButton()->object(), UpgradeCost(entity), true);
    if (stands && !full) add("repair button", building.repairButton()->object(), RepairCost(entity), true);
    const auto& production = building.productionButtons();
    for (int i = 0; i < static_cast<int>(production.size()) && i < 2; ++i) {
        const auto& button = production[static_cast<std::size_t>(i)];
        if (button && (level == BuildingLevel::Upgraded || (i == 0 && stands)))
            add(fmt::format("production button {}", i), button->object(), ProductionCost(entity, i), false);
    }
    return offers;
}

// On the first level the tutorial shows the build panels of these only from their lesson on.
std::optional<TutorialStep> LessonOf(BuildingType type) {
    switch (type) {
        case BuildingType::Barack: return TutorialStep::UnitProduction;
        case BuildingType::Mine: return TutorialStep::BuildingUpgrade;
        case BuildingType::Gate:
        case BuildingType::Tower:
        case BuildingType::Wall: return TutorialStep::KillEnemies;
        default: return std::nullopt;
    }
}

// The step of the first level's tutorial that runs now; none on other levels and once all are done.
std::optional<TutorialStep> RunningLesson() {
    const GameEntity level = GameDriver::world().levelEntity();
    if (!level.hasLevel() || level.level().id != 0) return std::nullopt;
    for (int step = 0; step <= static_cast<int>(TutorialStep::KillEnemies); ++step) {
        if (!TutorialManager::IsStepCompleted(static_cast<TutorialStep>(step))) return static_cast<TutorialStep>(step);
    }
    return std::nullopt;
}

bool IsHeldBack(const Offer& offer, std::optional<TutorialStep> running) {
    const std::optional<TutorialStep> lesson = LessonOf(offer.building.building().buildingController->type());
    return offer.constructs && running && lesson && *running < *lesson;
}

// Relative luminance, as the eye weighs the three channels in linear light.
float Luminance(const Pixel& pixel) {
    const auto linear = [](std::uint8_t value) {
        const float c = static_cast<float>(value) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
}

float Contrast(const Pixel& a, const Pixel& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// How a price's icons and digits stand out from their pill in the pixels of the frame.
class Ink {
public:
    Ink(const Bitmap& pixels, Quads pill, const std::vector<Quad>& on) : _pixels(pixels) { FindPill(pill, on); }

    bool known() const { return _pill.has_value(); }

    // Whether each of so many bands of the quad, one above the other, is inked enough.
    bool Reads(const Quad& quad, float contrast, int halves) const {
        for (int half = 0; half < halves; ++half) {
            const float height = quad.bounds.height / static_cast<float>(halves);
            const Rect part{quad.bounds.x, quad.bounds.y + height * static_cast<float>(half), quad.bounds.width,
                            height};
            if (Share(part, contrast) < kLeastInk) return false;
        }
        return true;
    }

private:
    template <class Visit>
    void ForEachPixel(const Rect& area, Visit visit) const {
        const int left = std::max(0, FloorToInt(area.x)), right = std::min(_pixels.width(), CeilToInt(area.max().x));
        const int bottom = std::max(0, FloorToInt(area.y)), top = std::min(_pixels.height(), CeilToInt(area.max().y));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec2 center(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (area.Contains(center)) visit(center, _pixels.At(x, _pixels.height() - 1 - y));
            }
        }
    }

    // The pill's own colour, over whatever lies beneath it: the middle of what it shows where nothing lies on it.
    void FindPill(Quads pill, const std::vector<Quad>& on) {
        constexpr std::size_t kLeastSamples = 6;
        std::array<std::vector<std::uint8_t>, 3> channels;
        for (const Quad& quad : pill) {
            const Quad inside{Rect::Between(quad.bounds.min() + kFringe, quad.bounds.max() - kFringe), quad.alpha,
                              std::max(quad.radius - kFringe, 0.0f)};
            ForEachPixel(inside.bounds, [&](Vec2 center, const Pixel& pixel) {
                if (!Covers(inside, center)) return;
                if (std::ranges::any_of(on, [&](const Quad& over) { return over.bounds.Contains(center); })) return;
                channels[0].push_back(pixel.r);
                channels[1].push_back(pixel.g);
                channels[2].push_back(pixel.b);
            });
        }
        if (channels[0].size() < kLeastSamples) return;
        const auto middle = [](std::vector<std::uint8_t>& values) {
            std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
            return values[values.size() / 2];
        };
        _pill = Pixel{middle(channels[0]), middle(channels[1]), middle(channels[2]), 255};
    }

    float Share(const Rect& area, float contrast) const {
        int all = 0, inked = 0;
        ForEachPixel(area, [&](Vec2, const Pixel& pixel) {
            ++all;
            if (Contrast(pixel, *_pill) >= contrast) ++inked;
        });
        return all > 0 ? static_cast<float>(inked) / static_cast<float>(all) : 0;
    }

    const Bitmap& _pixels;
    std::optional<Pixel> _pill;
};

class PriceJudge {
public:
    PriceJudge(const DrawnFrame& frame, const Bitmap& pixels, Glance& glance)
        : _frame(frame), _pixels(pixels), _glance(glance), _homes(FindHomes()), _running(RunningLesson()) {
        FindDisplay();
        FindPlaced();
    }

    void JudgeAll() {
        for (const Home& home : _homes) {
            for (const Offer& offer : OffersOf(home.building)) Judge(offer, home);
        }
        JudgeHeroBar();
    }

private:
    // An offer as it was drawn: its button without the price, and the price with its pill, icons and digits.
    struct Drawn {
        std::vector<Quad> button, price, content;
        std::vector<const Piece*> buttonPieces, pill, letters, icons;
    };

    enum class Absence { None, UnderTheDisplay, BeyondTheEdge, WithoutRoom };

    // An offer drawn now, which may stand in the way of another: its floater, its building, and the least rectangle
    // about what it draws, as much its own as the rectangle that a missing one would fill.
    struct Placed {
        const Floater* floater = nullptr;
        const Home* home = nullptr;
        Rect drawn;
        // Where it could stand, as this check would pass it; found once it is asked.
        mutable std::optional<std::vector<Rect>> room;
    };

    void FindPlaced() {
        for (const Home& home : _homes) {
            for (const Offer& offer : OffersOf(home.building)) {
                const Handle<Floater> floater = offer.button->GetInAncestors<Floater>();
                const auto known = [&](const Placed& placed) { return placed.floater == floater.get(); };
                if (!floater || std::ranges::any_of(_placed, known)) continue;
                std::vector<Quad> drawn;
                for (const Piece* piece : _frame.PiecesWithin(floater->object())) {
                    std::ranges::copy_if(_frame.QuadsOf(*piece), std::back_inserter(drawn),
                                         [](const Quad& quad) { return quad.alpha >= kSeen; });
                }
                if (!drawn.empty()) _placed.push_back({floater.get(), &home, BoundsOf(drawn), {}});
            }
        }
    }

    void FindDisplay() {
        const float largest = kLargestDisplayWidget * std::min(Screen::current().width(), Screen::current().height());
        // Besides the small widgets of the display, in the way of an offer but excusing none beneath them.
        std::vector<const Piece*> solid;
        for (const Piece& piece : _frame.pieces) {
            if (piece.layer == Layer::Buildings || piece.layer == Layer::Offers) continue;
            const Quads quads = _frame.QuadsOf(piece);
            if (Holder<Control>(*piece.widget) && Shows(quads)) _controls.push_back(&piece);
            if (IsTutorialMessage(piece)) solid.push_back(&piece);
            if (!IsDisplay(piece.layer) || !piece.letters.empty()) continue;
            for (const Quad& quad : quads) {
                const bool small = quad.bounds.width <= largest && quad.bounds.height <= largest;
                if (small && quad.alpha >= content::kit::kLegibleAlpha) _covers.push_back(quad);
            }
        }
        _obstacles = _covers;
        solid.insert(solid.end(), _controls.begin(), _controls.end());
        for (GameEntity bar : HeroBars()) {
            const std::vector<const Piece*> pieces = _frame.PiecesWithin(*ObjectOf(bar));
            solid.insert(solid.end(), pieces.begin(), pieces.end());
        }
        for (const Piece* piece : solid) {
            for (const Quad& quad : _frame.QuadsOf(*piece)) {
                if (quad.alpha >= kSeen) _obstacles.push_back(quad);
            }
        }
    }

    // Those shown over the hero.
    static std::vector<GameEntity> HeroBars() {
        std::vector<GameEntity> bars;
        const GameEntity hero = GameDriver::world().heroEntity();
        for (GameEntity bar : GameDriver::world().GetGroup(Shown(GameMatcher::HealthBar))) {
            if (bar.healthBar().target == hero && ObjectOf(bar)) bars.push_back(bar);
        }
        return bars;
    }

    Drawn DrawnOf(const Offer& offer) const {
        Drawn drawn;
        for (const Piece* piece : _frame.PiecesWithin(*offer.button->parent())) {
            const Quads quads = _frame.QuadsOf(*piece);
            if (offer.price && piece->widget->IsWithin(*offer.price)) {
                drawn.price.insert(drawn.price.end(), quads.begin(), quads.end());
                if (piece->widget == offer.price) {
                    drawn.pill.push_back(piece);
                    continue;
                }
                if (!Shows(quads)) continue;
                drawn.content.insert(drawn.content.end(), quads.begin(), quads.end());
                (piece->letters.empty() ? drawn.icons : drawn.letters).push_back(piece);
            } else if (piece->widget->IsWithin(*offer.button)) {
                drawn.button.insert(drawn.button.end(), quads.begin(), quads.end());
                drawn.buttonPieces.push_back(piece);
            }
        }
        return drawn;
    }

    // Only an offer of which nothing shows may be left out, and only where its building cannot be seen, or stands so
    // near the edge that its offer, laid on the building's point, would be cut by it: it could then only be moved in,
    // toward the next building, and it is hidden as at the edge. So it is where no place about its building would pass
    // this check.
    Absence WhyAbsent(const Offer& offer, const Home& home, const Drawn& drawn) const {
        if (Shows(drawn.button) || Shows(drawn.price)) return Absence::None;
        if (!home.onScreen || !WholeOnItsPoint(offer, home)) return Absence::BeyondTheEdge;
        const bool under = std::ranges::any_of(_covers, [&](const Quad& quad) { return Covers(quad, home.point); });
        if (under) return Absence::UnderTheDisplay;
        return RoomFor(offer, home) ? Absence::None : Absence::WithoutRoom;
    }

    // An offer's size, and the places of its buttons about its middle, as its canvas lays them out; none where it lays
    // out nothing.
    struct Footprint {
        Vec2 half{0};
        std::vector<Vec2> buttons;

        Rect At(Vec2 centre) const { return Rect::Between(centre - half, centre + half); }
    };

    static std::optional<Footprint> FootprintOf(const Floater* floater) {
        const std::optional<Floater::Laid> laid = floater ? std::optional(floater->laid()) : std::nullopt;
        if (!laid || !laid->wanted || laid->buttons.empty()) return std::nullopt;
        Footprint footprint{laid->wanted->size() / 2.0f, {}};
        for (const Vec2& button : laid->buttons) footprint.buttons.push_back(button - laid->wanted->center());
        return footprint;
    }

    // Each place about the building's point, as the offer's middle, where it would be whole on the screen with each of
    // its buttons within reach of its building's point and nearer it than any other building's: nearest first.
    std::vector<Vec2> PlacesAbout(const Footprint& footprint, const Home& home) const {
        const float range = kHomeRange * Canvas::scale();
        const Rect screen = Screen::current().bounds();
        const auto nearHome = [&](Vec2 button) {
            const float away = glm::distance(button, home.point);
            return away <= range && std::ranges::none_of(_homes, [&](const Home& other) {
                       return other.building != home.building && glm::distance(button, other.point) < away;
                   });
        };
        std::vector<Vec2> places;
        for (float y = -range - footprint.half.y; y <= range + footprint.half.y; y += kRoomStep) {
            for (float x = -range - footprint.half.x; x <= range + footprint.half.x; x += kRoomStep) {
                const Vec2 centre = home.point + Vec2(x, y);
                if (!screen.Holds(footprint.At(centre))) continue;
                if (std::ranges::all_of(footprint.buttons, [&](Vec2 button) { return nearHome(centre + button); }))
                    places.push_back(centre);
            }
        }
        std::ranges::stable_sort(places, {}, [&](Vec2 centre) { return glm::distance(centre, home.point); });
        return places;
    }

    // Off the display's controls, its small opaque widgets, the tutorial's message and the hero's bar, as drawn. Laid
    // out, not drawn, the rectangle has no smoothed edge to allow for.
    bool IsClear(const Rect& rect) const { return !Meets(rect, _obstacles); }

    static Quad QuadOf(const Rect& rect) {
        return {rect, 1, 0, {rect.min(), Vec2(rect.max().x, rect.y), rect.max(), Vec2(rect.x, rect.max().y)}};
    }

    // Whether the offer, moved as one, could stand anywhere that this check would pass it, as its middle: the place
    // nearest the building's point, that point itself where the canvas lays out nothing. The hero's figure and the
    // tutorial's hand are not in the way, for each of them may give way. Another offer drawn in its way gives way only
    // where it could stand itself elsewhere, clear of this one: where two cannot both stand, one is without room.
    std::optional<Vec2> RoomFor(const Offer& offer, const Home& home) const {
        const Handle<Floater> floater = offer.button->GetInAncestors<Floater>();
        const std::optional<Footprint> footprint = FootprintOf(floater.get());
        if (!footprint) return home.point;
        for (const Vec2& centre : PlacesAbout(*footprint, home)) {
            const Rect rect = footprint->At(centre);
            if (!IsClear(rect)) continue;
            const auto givesWay = [&](const Placed& other) {
                return other.floater == floater.get() || !Overlaps(rect, other.drawn) || HasRoomBeside(other, rect);
            };
            if (std::ranges::all_of(_placed, givesWay)) return centre;
        }
        return std::nullopt;
    }

    static bool Overlaps(const Rect& a, const Rect& b) { return Overlap(QuadOf(a), QuadOf(b), kLeastDepth); }

    static bool Meets(const Rect& rect, Quads quads) {
        return std::ranges::any_of(quads, [&](const Quad& quad) { return Overlap(QuadOf(rect), quad, kLeastDepth); });
    }

    // Whether it could stand where this check would pass it, clear of `rect`.
    bool HasRoomBeside(const Placed& placed, const Rect& rect) const {
        if (!placed.room) {
            placed.room.emplace();
            if (const std::optional<Footprint> footprint = FootprintOf(placed.floater)) {
                for (const Vec2& centre : PlacesAbout(*footprint, *placed.home)) {
                    if (IsClear(footprint->At(centre))) placed.room->push_back(footprint->At(centre));
                }
            }
        }
        return std::ranges::any_of(*placed.room, [&](const Rect& other) { return !Overlaps(rect, other); });
    }

    // Of the offer's size alone, as its canvas lays it out: where it stands is the building's point, found here.
    static bool WholeOnItsPoint(const Offer& offer, const Home& home) {
        const Handle<Floater> floater = offer.button->GetInAncestors<Floater>();
        const std::optional<Rect> laid = floater ? floater->wanted() : std::nullopt;
        if (!laid) return true;
        return Holds(Screen::current().bounds(),
                     Rect::Between(home.point - laid->size() / 2.0f, home.point + laid->size() / 2.0f));
    }

    void Judge(const Offer& offer, const Home& home) {
        if (IsHeldBack(offer, _running)) return void(++_glance.leftOut.heldBack);
        const Drawn drawn = DrawnOf(offer);
        switch (WhyAbsent(offer, home, drawn)) {
            case Absence::UnderTheDisplay: return void(++_glance.leftOut.underTheDisplay);
            case Absence::BeyondTheEdge: return void(++_glance.leftOut.beyondTheEdge);
            case Absence::WithoutRoom: return void(++_glance.leftOut.withoutRoom);
            case Absence::None: break;
        }
        ++_glance.pricesChecked;
        const auto hidden = [&](const std::string& how) {
            ++_glance.pricesHidden;
            _glance.findings.push_back(fmt::format("{} {}", offer.name, how));
        };
        const auto covered = [&](const std::string& finding) {
            ++_glance.pricesCovered;
            _glance.findings.push_back(finding);
        };
        // What lies over a price accounts for its pixels, so those are looked at last.
        if (const std::string how = WhatHides(offer, home, drawn); !how.empty()) {
            hidden(how);
        } else if (const Piece* over = WhatLiesOver(offer, drawn)) {
            covered(fmt::format("{}: {} lies over its price", offer.name, WhatIs(*over)));
        } else if (const Piece* control = ControlMet(drawn)) {
            covered(fmt::format("{} lies on {}", offer.name, WhatIs(*control)));
        } else if (const std::string faint = Unreadable(drawn); !faint.empty()) {
            hidden(faint);
        }
    }

    std::string WhatHides(const Offer& offer, const Home& home, const Drawn& drawn) const {
        const Rect screen = Screen::current().bounds();
        if (!drawn.price.empty() && !Holds(screen, BoundsOf(drawn.price))) return "has its price off the screen";
        if (!Shows(drawn.button)) {
            std::string finding =
                fmt::format("does not show, its building at {:.0f} {:.0f}", home.point.x, home.point.y);
            if (const std::optional<Vec2> room = RoomFor(offer, home); room && *room != home.point)
                finding += fmt::format(", with room at {:.0f} {:.0f}", room->x, room->y);
            return finding;
        }
        // A price beneath a button that leaves the screen is not drawn at all.
        if (drawn.price.empty() && !Holds(screen, BoundsOf(drawn.button))) return "has its price off the screen";
        if (const float face = FaceAlpha(drawn); face < kFaintestFace)
            return fmt::format("has its button at an opacity of {:.2f}", face);
        if (std::string away = AwayFromHome(home, drawn); !away.empty()) return away;
        if (std::string wrong = WrongPrice(offer); !wrong.empty()) return wrong;
        return Faded(drawn);
    }

    // The shapes that make the button's body and face, each of which covers most of it, unlike a gloss, an icon or
    // the hammer that reaches out of a build button's corner.
    std::vector<const Piece*> BodyOf(const Drawn& drawn) const {
        const Rect bounds = BoundsOf(drawn.button);
        std::vector<const Piece*> body;
        for (const Piece* piece : drawn.buttonPieces) {
            const Rect shape = BoundsOf(_frame.QuadsOf(*piece));
            if (!piece->sprite && piece->letters.empty() &&
                2 * shape.width * shape.height >= bounds.width * bounds.height)
                body.push_back(piece);
        }
        return body;
    }

    // Of the faintest of the shapes of its body; a gloss or an icon on it may be fainter.
    float FaceAlpha(const Drawn& drawn) const {
        float faintest = 1;
        for (const Piece* piece : BodyOf(drawn)) faintest = std::min(faintest, MostOpaque(_frame.QuadsOf(*piece)));
        return faintest;
    }

    // Where the button's body is: what sticks out of it does not move it nearer another building.
    Vec2 CentreOf(const Drawn& drawn) const {
        std::vector<Quad> body;
        for (const Piece* piece : BodyOf(drawn)) {
            const Quads quads = _frame.QuadsOf(*piece);
            body.insert(body.end(), quads.begin(), quads.end());
        }
        return BoundsOf(body.empty() ? drawn.button : body).center();
    }

    std::string AwayFromHome(const Home& home, const Drawn& drawn) const {
        const Vec2 button = CentreOf(drawn);
        const float away = glm::distance(button, home.point);
        if (away > kHomeRange * Canvas::scale())
            return fmt::format("stands {:.0f} units from its building", away / Canvas::scale());
        for (const Home& other : _homes) {
            if (other.building != home.building && glm::distance(button, other.point) < away)
                return fmt::format("stands nearer {} than its own building", other.name);
        }
        return {};
    }

    std::string WrongPrice(const Offer& offer) const {
        if (!offer.price) return {};
        const DrawnPrice drawn = ReadPrice(_frame, *offer.price);
        if (!drawn.fault.empty()) return drawn.fault;
        if (drawn.cost != offer.cost)
            return fmt::format("shows the price [{}] where the settings ask [{}]", Words(drawn.cost),
                               Words(offer.cost));
        return {};
    }

    // As the draw list tells it.
    std::string Faded(const Drawn& drawn) const {
        std::vector<const Piece*> shown = drawn.letters;
        shown.insert(shown.end(), drawn.icons.begin(), drawn.icons.end());
        for (const Piece* piece : shown) {
            const Quads quads = _frame.QuadsOf(*piece);
            const float alpha = std::ranges::min(quads, {}, &Quad::alpha).alpha;
            if (alpha < content::kit::kLegibleAlpha) return fmt::format("has its price at an opacity of {:.2f}", alpha);
            if (!std::ranges::all_of(quads, [&](const Quad& quad) { return Holds(piece->clip, quad.bounds); }))
                return "has its price cut off by what holds it";
        }
        return {};
    }

    // As the pixels tell it, which the renderer may have made of the draw list otherwise than it says.
    std::string Unreadable(const Drawn& drawn) const {
        if (drawn.letters.empty() && drawn.icons.empty()) return {};
        Quads pill;
        if (!drawn.pill.empty()) pill = _frame.QuadsOf(*drawn.pill.front());
        // The pill's colour is read where nothing of its offer lies on it: neither its icons and digits nor the edge
        // of the button above it.
        std::vector<Quad> on = drawn.content;
        std::ranges::copy_if(drawn.button, std::back_inserter(on),
                             [](const Quad& quad) { return quad.alpha >= kSeen; });
        const Ink ink(_pixels, pill, on);
        if (!ink.known()) return "shows no pill behind its price";
        for (const Piece* piece : drawn.letters) {
            for (const Quad& quad : _frame.QuadsOf(*piece)) {
                if (!ink.Reads(quad, kLetterContrast, 2)) return "has digits that do not stand out from their pill";
            }
        }
        for (const Piece* piece : drawn.icons) {
            for (const Quad& quad : _frame.QuadsOf(*piece)) {
                if (!ink.Reads(quad, kIconContrast, 1)) return "has an icon that does not stand out from its pill";
            }
        }
        return {};
    }

    const Piece* WhatLiesOver(const Offer& offer, const Drawn& drawn) const {
        if (drawn.letters.empty()) return nullptr;
        const auto own = [&offer](const Piece& piece) {
            return piece.widget->IsWithin(*offer.button) || (offer.price && piece.widget->IsWithin(*offer.price));
        };
        std::vector<Quad> digits;
        for (const Piece* piece : drawn.letters) {
            const Quads quads = _frame.QuadsOf(*piece);
            digits.insert(digits.end(), quads.begin(), quads.end());
        }
        return FirstOver(digits, *drawn.letters.front(), [&](const Piece& piece) { return !own(piece); });
    }

    // A control of the display, above the offer or beneath it, would take the finger meant for the other.
    const Piece* ControlMet(const Drawn& drawn) const {
        std::vector<Quad> offer = drawn.button;
        offer.insert(offer.end(), drawn.price.begin(), drawn.price.end());
        for (const Piece* control : _controls) {
            for (const Quad& quad : _frame.QuadsOf(*control)) {
                if (quad.alpha < kSeen) continue;
                const auto meets = [&](const Quad& own) {
                    return own.alpha >= kSeen && Overlap(own, quad, kLeastDepth);
                };
                if (std::ranges::any_of(offer, meets)) return control;
            }
        }
        return nullptr;
    }

    // The first piece drawn after `after` that lies over any of `under` and counts.
    const Piece* FirstOver(Quads under, const Piece& after, const std::function<bool(const Piece&)>& counts) const {
        for (auto piece = _frame.pieces.begin() + (&after - _frame.pieces.data()) + 1; piece != _frame.pieces.end();
             ++piece) {
            if (!counts(*piece)) continue;
            // The tutorial's hand is turned, and its picture is clear beside the finger: only what it draws covers.
            if (piece->layer == Layer::Tutorial && piece->sprite) {
                if (DrawsOver(*piece, under)) return &*piece;
                continue;
            }
            for (const Quad& quad : _frame.QuadsOf(*piece)) {
                if (quad.alpha < kSeen) continue;
                for (const Quad& below : under) {
                    if (quad.bounds.OverlapArea(below.bounds) >= kLeastOverlap && Overlap(quad, below, kTouching))
                        return &*piece;
                }
            }
        }
        return nullptr;
    }

    bool DrawsOver(const Piece& piece, Quads under) const {
        for (const Quad& quad : _frame.QuadsOf(piece)) {
            if (quad.alpha < kSeen) continue;
            for (const Vec2& point : _opaque.Of(piece, quad)) {
                if (std::ranges::any_of(
                        under, [&](const Quad& below) { return below.bounds.Grown(-kTouching).Contains(point); }))
                    return true;
            }
        }
        return false;
    }

    // The hero's own bar must stay in sight, above all where he stands to heal by a building.
    void JudgeHeroBar() {
        for (GameEntity bar : HeroBars()) {
            const std::vector<const Piece*> pieces = _frame.PiecesWithin(*ObjectOf(bar));
            if (pieces.empty()) continue;
            std::vector<Quad> quads;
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
    const Bitmap& _pixels;
    Glance& _glance;
    const std::vector<Home> _homes;
    const std::optional<TutorialStep> _running;
    // Small widgets of the display, drawn at full strength, beneath which nothing can be seen.
    std::vector<Quad> _covers;
    // The display's buttons, toggles and joystick.
    std::vector<const Piece*> _controls;
    // What no offer may lie on: the small opaque widgets, the controls and the hero's bar, as drawn.
    std::vector<Quad> _obstacles;
    std::vector<Placed> _placed;
    mutable OpaquePixels _opaque;
};

int Difference(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether the living hero is off the screen, or fewer than half of the pixels that he covers on his own change when he
// is left out of the whole frame, the interface over it included.
bool IsHeroHidden(GameDriver& game, const Bitmap& with, std::vector<std::string>& findings) {
    const GameEntity hero = GameDriver::world().heroEntity();
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure) return false;

    OffscreenRenderer& renderer = game.renderer();
    const Bitmap alone = renderer.ScreenshotOfWorld({.only = figure.get()});
    const Bitmap empty = renderer.ScreenshotOfWorld({.leftOut = figure.get(), .only = figure.get()});
    const Bitmap without = renderer.Screenshot(Sight{.leftOut = figure.get()});

    int covered = 0, seen = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.At(x, y) == empty.At(x, y)) continue;
            ++covered;
            if (Difference(with.At(x, y), without.At(x, y)) >= kNoticeable) ++seen;
        }
    }
    if (covered < kLeastFigure) {
        findings.push_back(fmt::format("the hero is off the screen, covering {} pixels", covered));
        return true;
    }
    if (2 * seen >= covered) return false;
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
    game.renderer().setKeepsRecord(true);
    const Bitmap pixels = game.renderer().Screenshot(Sight{});
    const DrawnFrame frame = DrawnFrame::Of(game.renderer().drawList());
    if (Clock::current().timeScale() == 0 || IsPopUpDrawn(frame))
        return {.popUp = true, .smallestText = frame.smallestText};
    Glance glance = JudgePrices(frame, pixels);
    glance.heroHidden = IsHeroHidden(game, pixels, glance.findings);
    return glance;
}

Glance JudgePrices(const DrawnFrame& frame, const Bitmap& pixels) {
    Glance glance{.smallestText = frame.smallestText};
    PriceJudge(frame, pixels, glance).JudgeAll();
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
