#include "content/screens/battle/OfferSpacing.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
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
// In canvas units. The hero and his bar move after the offers have made room for them, and a tapped button springs to
// half as large again in that same frame.
constexpr float kAroundHero = 30;

struct Place {
    Handle<OfferGroup> group;  // None for the hero and his bar, who stay where they are.
    Rect rect;
    Vec2 shift{0};

    Rect Shifted() const {
        return {rect.x + shift.x - kGap, rect.y + shift.y - kGap, rect.width + 2 * kGap, rect.height + 2 * kGap};
    }
};

// From the hero's feet to the top of his bar, as wide as the bar.
std::optional<Rect> HeroAndBar() {
    GameContext& game = Contexts::sharedInstance().game;
    const GameEntity hero = game.heroEntity();
    const Handle<Camera> camera = Camera::main();
    for (GameEntity bar : game.GetGroup(Shown(GameMatcher::HealthBar))) {
        const Handle<SceneObject> object = ObjectOf(bar);
        if (bar.healthBar().target != hero || !object || !object->activeInScene() || !camera) continue;
        const Rect rect = object->Get<UiRect>()->screenRect();
        const float feet = std::min(rect.y, Vec2(camera->WorldToScreenPoint(PositionOf(hero))).y);
        const float margin = kAroundHero * Canvas::scale();
        return Rect::Between(Vec2(rect.x, feet) - margin, rect.max() + margin);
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

// A group whose building is on the screen is kept all on it, even where the building stands at its edge.
void KeepOnScreen(Place& place) {
    const Rect screen = Screen::current().bounds();
    if (!screen.Contains(place.rect.center()) || place.rect.width > screen.width) return;
    place.shift = glm::clamp(place.shift, screen.min() - place.rect.min(), screen.max() - place.rect.max());
}

// The hero's place, when there is one, comes first and stays where it is: a last round keeps every group off it,
// whatever that costs them.
void Spread(std::vector<Place>& places) {
    const std::size_t groups = !places.empty() && !places[0].group ? 1 : 0;
    const auto clearHero = [&](Place& place) {
        if (groups == 1) Separate(place, places[0]);
    };
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = groups; i < places.size(); ++i) {
            // Only in the first rounds, so that where there is no room, a group goes off the edge rather than over
            // another.
            if (round < kRounds / 2) KeepOnScreen(places[i]);
            for (std::size_t j = i + 1; j < places.size(); ++j) Separate(places[i], places[j]);
            clearHero(places[i]);
        }
    }
    for (std::size_t i = groups; i < places.size(); ++i) clearHero(places[i]);
}

}  // namespace

void OfferSpacing::Add(OfferGroup& group) {
    if (std::ranges::find(_groups, Handle<OfferGroup>(&group)) != _groups.end()) return;
    _groups.emplace_back(&group);
    group.Join(*this);
}

void OfferSpacing::OnActivate() {
    for (const Handle<OfferGroup>& group : Scene::current().FindAll<OfferGroup>(Search::IncludeInactive)) Add(*group);
    StartRoutine(KeepApart());
}

Routine OfferSpacing::KeepApart() {
    for (;;) {
        Arrange();
        co_await NextFrame();
    }
}

void OfferSpacing::Arrange() {
    std::erase_if(_groups, [](const Handle<OfferGroup>& group) { return !group; });
    const std::optional<Rect> hero = HeroAndBar();
    std::vector<Place> places;
    if (hero) places.push_back({{}, *hero});
    for (const Handle<OfferGroup>& group : _groups) {
        if (!group || !group->object().activeInScene()) continue;
        if (const std::optional<Rect> rect = group->PlaceWithoutShift()) places.push_back({group, *rect});
    }
    Spread(places);

    const float step = kSpeed * Clock::current().unscaledDeltaTime();
    const Rect heroRect = hero.value_or(Rect{});
    for (const Place& place : places) {
        if (!place.group) continue;
        const Vec2 way = place.shift - place.group->shift();
        Vec2 next = glm::length(way) <= step ? place.shift : place.group->shift() + way * (step / glm::length(way));
        // One that would glide across the hero, as when he passes its building, jumps to its new place instead.
        const Rect at{place.rect.x + next.x, place.rect.y + next.y, place.rect.width, place.rect.height};
        if (hero.has_value() && at.Overlaps(heroRect)) next = place.shift;
        place.group->MoveTo(next);
    }
}

}  // namespace content
