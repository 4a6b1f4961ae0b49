#include "content/screens/battle/OfferSpacing.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/utils/ShownObjects.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

constexpr int kRounds = 24;
// In pixels: the room kept between two groups, and how fast a group glides, quickly enough that one that appears
// has made room within a frame or two.
constexpr float kGap = 4;
constexpr float kSpeed = 2400;
// The bar moves with the hero after the offers have made room for it.
constexpr float kAroundHeroBar = 10;

struct Place {
    Handle<OfferGroup> group;  // None for the hero's bar, which stays where it is.
    Rect rect;
    Vec2 shift{0};

    Rect Shifted() const {
        return {rect.x + shift.x - kGap, rect.y + shift.y - kGap, rect.width + 2 * kGap, rect.height + 2 * kGap};
    }
};

std::optional<Rect> HeroBar() {
    GameContext& game = Contexts::sharedInstance().game;
    const GameEntity hero = game.heroEntity();
    for (GameEntity bar : game.GetGroup(Shown(GameMatcher::HealthBar))) {
        const Handle<SceneObject> object = ObjectOf(bar);
        if (bar.healthBar().target != hero || !object || !object->activeInScene()) continue;
        const Rect rect = object->Get<UiRect>()->screenRect();
        return Rect{rect.x - kAroundHeroBar, rect.y - kAroundHeroBar, rect.width + 2 * kAroundHeroBar,
                    rect.height + 2 * kAroundHeroBar};
    }
    return std::nullopt;
}

// Moves `a` and `b` apart, or only `a` when `b` cannot move.
void Separate(Place& a, Place& b) {
    const Rect ra = a.Shifted(), rb = b.Shifted();
    const Vec2 overlap = glm::min(ra.max(), rb.max()) - glm::max(ra.min(), rb.min());
    if (overlap.x <= 0 || overlap.y <= 0) return;
    const int axis = overlap.x < overlap.y ? 0 : 1;
    // Apart along the line between their unmoved centres, so that the outcome does not flicker from frame to frame.
    const float side = a.rect.center()[axis] < b.rect.center()[axis] ? -1.0f : 1.0f;
    const float share = b.group ? 0.5f : 1.0f;
    a.shift[axis] += side * overlap[axis] * share;
    if (b.group) b.shift[axis] -= side * overlap[axis] * share;
}

void Spread(std::vector<Place>& places) {
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                if (places[i].group) {
                    Separate(places[i], places[j]);
                } else {
                    Separate(places[j], places[i]);
                }
            }
        }
    }
}

}  // namespace

void OfferSpacing::OnFrame() {
    std::erase_if(_groups, [](const Handle<OfferGroup>& group) { return !group; });
    std::vector<Place> places;
    if (const std::optional<Rect> bar = HeroBar()) places.push_back({{}, *bar});
    for (const Handle<OfferGroup>& group : _groups) {
        if (!group || !group->object().activeInScene()) continue;
        if (const std::optional<Rect> rect = group->PlaceWithoutShift()) places.push_back({group, *rect});
    }
    Spread(places);

    const float step = kSpeed * Clock::current().unscaledDeltaTime();
    for (const Place& place : places) {
        if (place.group) place.group->MoveToward(place.shift, step);
    }
}

}  // namespace content
