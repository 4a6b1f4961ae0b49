#include "content/screens/MessagePlace.h"

#include <optional>

#include "content/screens/HandReach.h"
#include "content/screens/battle/HeroOnScreen.h"
#include "engine/scene/Scene.h"
#include "game/controllers/battle/BuildingController.h"

namespace content {
namespace {

constexpr float kHeroCost = 100;
constexpr float kLessonCost = 10;
constexpr float kOfferCost = 1;

}  // namespace

void MessagePlace::Take(std::size_t place) {
    _place = place;
    object().Get<UiRect>()->setPlacement(_places[place]);
}

float MessagePlace::CostAt(std::size_t place) {
    const std::size_t was = _place;
    Take(place);
    const Vec2 toRest = (_rest - _panel->anchoredPosition()) * _panel->object().scale().x;
    Rect panel = _panel->screenRect();
    panel.x += toRest.x;
    panel.y += toRest.y;
    Take(was);

    float cost = 0;
    if (const std::optional<Rect> hero = HeroOnScreen(); hero && hero->Overlaps(panel)) cost += kHeroCost;
    for (const Handle<TutorialHandController>& hand : _hands) {
        const Handle<SceneObject> target = hand->target();
        if (!target || !hand->object().activeInScene()) continue;
        for (const Rect& rect : OffersOf(*target)) cost += rect.Overlaps(panel) ? kLessonCost : 0;
    }
    for (const Handle<BuildingController>& building : Scene::current().FindAll<BuildingController>()) {
        for (const Rect& rect : OffersOf(building->object())) cost += rect.Overlaps(panel) ? kOfferCost : 0;
    }
    return cost;
}

void MessagePlace::Choose(bool afresh) {
    const std::size_t other = 1 - _place;
    const float here = CostAt(_place), there = CostAt(other);
    if (there < here || (afresh && there == here && other == 0)) Take(other);
}

}  // namespace content
