/*
 * Finds two heights for the message panel, prices what it would cover at each, and shifts the
 * panel's parent to the one chosen. Arrange gathers the surroundings into a kept question, and
 * Find answers it anew only when they differ from the last ones. The choice itself is made on
 * every call, since it also depends on where the panel is now.
 */
#include "content/screens/MessagePlace.h"

#include <array>

namespace content {
namespace {

// In canvas units, between the panel and the widgets that it rests beside.
constexpr float kGap = 16;
// Any overlap counts in full, however small: the hero and two offers cost 102. Ten offers weigh as
// much as one lesson.
constexpr float kHeroCost = 100;
constexpr float kLessonCost = 10;
constexpr float kOfferCost = 1;

float CostAt(const Rect& panel, const ClearList& list) {
    float cost = 0;
    for (const ClearList::Entry& entry : list.entries()) {
        if (entry.kind == ClearKind::Subject && entry.rect.Overlaps(panel)) cost += kHeroCost;
    }
    for (const Rect& lesson : list.pendingLessons()) cost += lesson.Overlaps(panel) ? kLessonCost : 0;
    for (const Rect& offer : list.pending()) cost += offer.Overlaps(panel) ? kOfferCost : 0;
    return cost;
}

}  // namespace

Rect MessagePlace::resting() const {
    const float scale = _panel->object().scale().x;
    // Adds the rest of the slide to the current rectangle, so the answer holds in mid-slide; it
    // includes the present raise.
    return _panel->screenRect().Moved((_rest - _panel->anchoredPosition()) * scale);
}

void MessagePlace::Raise(float pixels) {
    _raised = pixels;
    const float units = pixels / object().scale().x;
    // Opposite insets shift the area without resizing it.
    object().Get<UiRect>()->setPlacement(Inset(0, units, 0, -units));
}

MessagePlace::Places MessagePlace::Surroundings::Find() const {
    const ClearKinds display{ClearKind::Display, ClearKind::Control};
    const float height = around.field().height;
    // Up from the bottom past what stands there, and down from the top past the panels there.
    std::array<float, 2> places{around.ClearAlong(low, Vec2(0, 1), display, gap, height).value_or(0), 0};
    // With the field's top at 1080, a gap of 16 and the panel's top at 200, this is 864; 100 to
    // clear downward then leaves 764.
    const float toTop = around.field().max().y - gap - low.max().y;
    places[1] = toTop - around.ClearAlong(low.Moved(Vec2(0, toTop)), Vec2(0, -1), display, gap, height).value_or(0);
    return {places, {CostAt(low.Moved(Vec2(0, places[0])), around), CostAt(low.Moved(Vec2(0, places[1])), around)}};
}

void MessagePlace::Arrange(const ClearList& list) {
    const ClearKinds read{ClearKind::Display, ClearKind::Control, ClearKind::Subject};
    Surroundings& now = _places.question();
    // Without taking the raise off, each move would change the question and feed into the next
    // answer.
    now.low = resting().Moved(Vec2(0, -_raised));
    now.gap = kGap * object().scale().x;
    now.around.Reset(list.field());
    for (const ClearList::Entry& entry : list.entries()) {
        if (read.Has(entry.kind)) now.around.Add({.rect = entry.rect, .kind = entry.kind});
    }
    for (const Rect& lesson : list.pendingLessons()) now.around.AddPending(lesson, true);
    for (const Rect& offer : list.pending()) now.around.AddPending(offer, false);
    const auto& [places, costs] = _places.Get(&Surroundings::Find);

    // The places may have shifted since the last call, so the nearer one counts as current.
    const std::size_t current = std::abs(_raised - places[1]) < std::abs(_raised - places[0]) ? 1 : 0;
    std::size_t chosen = _afresh ? (costs[1] < costs[0] ? 1 : 0) : current;
    // Strictly less, so a tie leaves the panel where it is.
    if (costs[1 - chosen] < costs[chosen]) chosen = 1 - chosen;
    _afresh = false;
    if (places[chosen] != _raised) Raise(places[chosen]);
}

std::optional<Rect> MessageClearance::area() const {
    if (!activeAndEnabled() || !_place) return std::nullopt;
    return _place->resting();
}

}  // namespace content
