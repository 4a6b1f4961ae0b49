#include "support/Legibility.h"

#include <fmt/core.h>

#include <limits>
#include <unordered_map>

#include "content/kit/Style.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/HealthBarController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

// A widget fainter than this is not seen at all.
constexpr float kSeen = 0.05f;
// A tenth of full scale.
constexpr int kNoticeable = 26;
// The hero counts as on the screen once he covers this many pixels.
constexpr int kLeastFigure = 20;
// Texts do not lie over one another by less than this, in square pixels.
constexpr float kLeastOverlap = 2;

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max(), b.max()) - glm::max(a.min(), b.min());
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

// What the interface draws, in the order in which it draws it, and with what alpha.
class Painting {
public:
    struct Mark {
        int order = 0;
        float alpha = 0;
        int layer = 0;
    };

    Painting() {
        for (const Handle<Canvas>& canvas : Ui::current().canvases()) {
            if (canvas) Visit(canvas->object(), 1, canvas->order());
        }
    }

    // None for what is not drawn.
    const Mark* Find(const SceneObject& object) const {
        const auto found = _marks.find(&object);
        return found == _marks.end() ? nullptr : &found->second;
    }
    bool Shows(const SceneObject& object) const {
        const Mark* mark = Find(object);
        return mark && mark->alpha >= kSeen;
    }
    // Drawn after `below`, and so over it.
    bool IsOver(const SceneObject& object, const SceneObject& below) const {
        const Mark *over = Find(object), *under = Find(below);
        return over && under && over->order > under->order && !below.IsWithin(object);
    }
    const std::vector<const SceneObject*>& drawn() const { return _drawn; }

private:
    void Visit(const SceneObject& object, float alpha, int layer) {
        if (!object.activeInScene()) return;
        if (const auto group = object.Get<CanvasGroup>()) alpha *= group->alpha();
        if (alpha <= 0) return;
        _marks[&object] = {static_cast<int>(_drawn.size()), alpha, layer};
        _drawn.push_back(&object);
        for (const SceneObject* child : object.children()) Visit(*child, alpha, layer);
    }

    std::unordered_map<const SceneObject*, Mark> _marks;
    std::vector<const SceneObject*> _drawn;
};

Rect RectOf(const SceneObject& object) {
    const auto rect = object.Get<UiRect>();
    return rect ? rect->screenRect() : Rect{};
}

// A build, upgrade, repair or production button that the rules show now.
struct Offer {
    std::string name;
    const SceneObject* button = nullptr;
    const SceneObject* price = nullptr;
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

std::vector<Offer> OffersOf(GameEntity entity) {
    const BuildingController& building = *entity.building().buildingController;
    const Building& record = entity.building();
    const BuildingLevel level = building.level();
    const float structure = record.structureMax > 0 ? record.FractionOf(record.structure) : 1;
    const bool stands = level == BuildingLevel::Constructed || level == BuildingLevel::Upgraded;
    const std::string& name = building.object().name();

    std::vector<Offer> offers;
    const auto add = [&](const std::string& what, const Handle<SceneObject>& button) {
        if (button) offers.push_back({fmt::format("{}'s {}", name, what), button.get(), PriceOf(*button)});
    };
    if (building.type() != BuildingType::Castle && level == BuildingLevel::NotConstructed)
        add("build button", building.buildButton()->object());
    if (level == BuildingLevel::Constructed && structure == 1)
        add("upgrade button", building.upgradeButton()->object());
    if (stands && structure < 1) add("repair button", building.repairButton()->object());
    const auto& production = building.productionButtons();
    for (std::size_t i = 0; i < production.size() && i < 2; ++i) {
        if (production[i] && (level == BuildingLevel::Upgraded || (i == 0 && stands)))
            add(fmt::format("production button {}", i), production[i]->object());
    }
    return offers;
}

class Inspector {
public:
    explicit Inspector(Glance& glance) : _glance(glance) { FindHud(); }

    void CheckPrices() {
        for (GameEntity building : Buildings()) {
            if (!building.building().buildingController) continue;
            for (const Offer& offer : OffersOf(building)) Check(offer);
        }
        CheckHeroBar();
    }

private:
    // Where the heads-up display is, a building's offer cannot be read, and need not show: in the band at the top that
    // its panels take, and wherever one of its widgets lies.
    void FindHud() {
        const Vec2 screen = Screen::current().size();
        const float screenArea = screen.x * screen.y;
        _topStrip = screen.y - content::kit::kHudDepth * Canvas::scale();
        for (const SceneObject* object : _painting.drawn()) {
            const Painting::Mark& mark = *_painting.Find(*object);
            const bool overlay = mark.layer >= static_cast<int>(content::kit::Layer::Screen) &&
                                 mark.layer < static_cast<int>(content::kit::Layer::PopUps);
            const Rect rect = RectOf(*object);
            if (!overlay || mark.alpha < kSeen || !object->Get<Graphic>()) continue;
            if (rect.width * rect.height < screenArea / 2) _hud.push_back(rect);
        }
    }

    // The first level keeps some build buttons back, with the panel that holds them, until their lesson comes.
    static bool IsHeldBackByTheTutorial(const Offer& offer) {
        const Handle<SceneObject> panel = offer.button->parent();
        return TutorialManager::instance && TutorialManager::instance->object().activeInScene() && panel &&
               !panel->active();
    }

    bool OnThePlayfield(const Offer& offer) const {
        const Rect screen = Screen::current().bounds();
        for (const SceneObject* part : {offer.button, offer.price}) {
            if (!part) continue;
            const Rect rect = RectOf(*part);
            if (!screen.Contains(rect.min()) || !screen.Contains(rect.max()) || rect.max().y > _topStrip) return false;
            for (const Rect& hud : _hud) {
                if (OverlapArea(rect, hud) > 0) return false;
            }
        }
        return true;
    }

    void Check(const Offer& offer) {
        if (!OnThePlayfield(offer) || IsHeldBackByTheTutorial(offer)) return;
        ++_glance.pricesChecked;
        if (!_painting.Shows(*offer.button)) return Hidden(offer, "does not show");
        if (!offer.price || !_painting.Shows(*offer.price)) return Hidden(offer, "shows no price");

        std::vector<const Text*> digits;
        for (const SceneObject* object : _painting.drawn()) {
            const auto text = object->Get<Text>();
            if (text && object->IsWithin(*offer.price) && !text->text().empty()) digits.push_back(text.get());
        }
        if (digits.empty()) return Hidden(offer, "has an empty price");
        for (const Text* text : digits) {
            const float alpha = _painting.Find(text->object())->alpha * text->color().a;
            if (alpha < content::kit::kLegibleAlpha)
                return Hidden(offer, fmt::format("has its price at an opacity of {:.2f}", alpha));
        }
        for (const Text* text : digits) {
            if (const std::string over = WhatLiesOver(text->object(), offer); !over.empty()) {
                ++_glance.pricesCovered;
                _glance.findings.push_back(fmt::format("{}: {} lies over its price", offer.name, over));
                return;
            }
        }
    }

    std::string WhatLiesOver(const SceneObject& digits, const Offer& offer) const {
        const Rect rect = RectOf(digits);
        for (const SceneObject* object : _painting.drawn()) {
            if (!_painting.IsOver(*object, digits) || !_painting.Shows(*object)) continue;
            if (object->IsWithin(*offer.button) || (offer.price && object->IsWithin(*offer.price))) continue;
            if (OverlapArea(RectOf(*object), rect) < kLeastOverlap) continue;
            if (object->Get<HealthBarController>()) return "a health bar";
            if (object->Get<Button>()) return fmt::format("the button {}", object->name());
            if (object->Get<CostController>()) return "another price";
        }
        return {};
    }

    // The hero's own bar must stay in sight, above all where he stands to heal by a building.
    void CheckHeroBar() {
        const GameEntity hero = GameDriver::world().heroEntity();
        for (GameEntity bar : GameDriver::world().GetGroup(Shown(GameMatcher::HealthBar))) {
            if (bar.healthBar().target != hero || !ObjectOf(bar) || !_painting.Shows(*ObjectOf(bar))) continue;
            const SceneObject& shown = *ObjectOf(bar);
            for (const SceneObject* object : _painting.drawn()) {
                const bool offer = object->Get<Button>() || object->Get<CostController>();
                if (offer && _painting.Shows(*object) && _painting.IsOver(*object, shown) &&
                    OverlapArea(RectOf(*object), RectOf(shown)) >= kLeastOverlap) {
                    ++_glance.pricesCovered;
                    _glance.findings.push_back(fmt::format("{} lies over the hero's health bar", object->name()));
                    return;
                }
            }
        }
    }

    void Hidden(const Offer& offer, const std::string& how) {
        ++_glance.pricesHidden;
        _glance.findings.push_back(fmt::format("{} {}", offer.name, how));
    }

    Glance& _glance;
    Painting _painting;
    std::vector<Rect> _hud;
    float _topStrip = std::numeric_limits<float>::infinity();
};

int Difference(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether fewer than half of the pixels that the hero covers on his own change when he is left out of the picture.
bool IsHeroHidden(GameDriver& game, Glance& glance) {
    const GameEntity hero = GameDriver::world().heroEntity();
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure) return false;

    OffscreenRenderer& renderer = game.renderer();
    const Bitmap alone = renderer.ScreenshotOfWorld({.only = figure.get()});
    const Bitmap empty = renderer.ScreenshotOfWorld({.leftOut = figure.get(), .only = figure.get()});
    const Bitmap with = renderer.ScreenshotOfWorld({});
    const Bitmap without = renderer.ScreenshotOfWorld({.leftOut = figure.get()});

    int covered = 0, seen = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.At(x, y) == empty.At(x, y)) continue;
            ++covered;
            if (Difference(with.At(x, y), without.At(x, y)) >= kNoticeable) ++seen;
        }
    }
    if (covered < kLeastFigure || 2 * seen >= covered) return false;
    glance.findings.push_back(fmt::format("the hero shows in {} of the {} pixels that he covers", seen, covered));
    return true;
}

}  // namespace

Glance LookAtBattle(GameDriver& game) {
    Glance glance;
    glance.smallestText = SmallestTextDrawn(game);
    Inspector(glance).CheckPrices();
    glance.heroHidden = IsHeroHidden(game, glance);
    return glance;
}

bool IsPopUpOpen() {
    if (Clock::current().timeScale() == 0) return true;
    const Painting painting;
    const Vec2 screen = Screen::current().size();
    // Each has a backdrop over the whole screen.
    return std::ranges::any_of(painting.drawn(), [&](const SceneObject* object) {
        const Painting::Mark& mark = *painting.Find(*object);
        const Rect rect = RectOf(*object);
        return mark.layer >= static_cast<int>(content::kit::Layer::PopUps) && mark.alpha >= kSeen &&
               object->Get<Graphic>() && rect.width * rect.height >= screen.x * screen.y / 2;
    });
}

float SmallestTextDrawn(GameDriver& game) {
    game.renderer().DrawFrame();
    return game.renderer().smallestLetterSize();
}

}  // namespace support
