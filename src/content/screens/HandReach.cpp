#include "content/screens/HandReach.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/ui/Button.h"
#include "engine/ui/Floater.h"
#include "engine/ui/Ui.h"
#include "game/controllers/battle/BuildingController.h"

namespace content {
namespace {

// In canvas units: between the fingertip and the lesson's edge, beyond the lip drawn beneath a button and the spring of
// one that is tapped.
constexpr float kMargin = 17;
// Where the picture may rest across the hand, as fractions of the lesson's half width that way: in line with the
// lesson's middle first, and then toward its corners, should that keep the hero or the building's other offers in
// sight.
constexpr std::array kAcross{0.0f, -0.25f, 0.25f, -0.5f, 0.5f, -0.75f, 0.75f, -1.0f, 1.0f};
constexpr float kOffScreenCost = 1000;
constexpr float kHeroCost = 100;
// How much of the hero's box the hand may cover at no cost: most of his figure still shows.
constexpr float kHeroShare = 0.25f;
constexpr float kOfferCost = 60;
// For each canvas unit by which the fingertip stops short of the lesson.
constexpr float kShortCost = 0.05f;
// The picture's outline is read from it at this width, in bands each a sixteenth of its height.
constexpr int kOutlineWidth = 128;
constexpr int kOutlineBands = 16;
// Of a pixel's alpha, from which the picture counts as drawn there.
constexpr std::uint8_t kDrawnAlpha = 128;

using Quad = std::array<Vec2, 4>;

// The hand's own axes on the screen: up, toward the target, and across, a quarter turn clockwise from it.
struct Axes {
    Vec2 up, across;
};

// A part of the picture, given as fractions of it from its top left, with the picture's fingertip at `tip`.
Quad PartAt(Vec2 tip, const Axes& axes, Vec2 size, const Rect& part) {
    const Vec2 left = axes.across * ((part.x - 0.5f) * size.x), right = axes.across * ((part.max().x - 0.5f) * size.x);
    const Vec2 top = -axes.up * (part.y * size.y), bottom = -axes.up * (part.max().y * size.y);
    return {tip + top + left, tip + top + right, tip + bottom + right, tip + bottom + left};
}

// The picture with its fingertip at `tip`, reaching back from it.
Quad PictureAt(Vec2 tip, const Axes& axes, Vec2 size) {
    return PartAt(tip, axes, size, Rect{0, 0, 1, 1});
}

Rect BoundsOf(const Quad& quad) {
    Vec2 min = quad[0], max = quad[0];
    for (const Vec2& corner : quad) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

// What the picture covers over its whole bob, from its fingertip at `tip` to `bob` pixels back.
Rect Swept(Vec2 tip, const Axes& axes, Vec2 size, float bob) {
    return BoundsOf(PictureAt(tip, axes, size)).Joined(BoundsOf(PictureAt(tip - axes.up * bob, axes, size)));
}

std::pair<float, float> Project(const Quad& quad, Vec2 axis) {
    float low = std::numeric_limits<float>::infinity(), high = -low;
    for (const Vec2& corner : quad) {
        low = std::min(low, glm::dot(corner, axis));
        high = std::max(high, glm::dot(corner, axis));
    }
    return {low, high};
}

std::pair<float, float> Project(const Rect& rect, Vec2 axis) {
    return Project(Quad{rect.min(), Vec2(rect.max().x, rect.y), rect.max(), Vec2(rect.x, rect.max().y)}, axis);
}

constexpr std::array<Vec2, 2> kUpright{Vec2(1, 0), Vec2(0, 1)};

// The stretch of distances by which a part of the picture, lying at `at`, may be moved along the hand's own up and
// overlap `rect`; none if it never does. Each axis that may part them bounds it.
std::optional<std::pair<float, float>> Meeting(const Quad& at, const Rect& rect, const Axes& axes) {
    float from = -std::numeric_limits<float>::infinity(), to = -from;
    for (const Vec2& axis : {axes.up, axes.across, kUpright[0], kUpright[1]}) {
        const auto [low, high] = Project(at, axis);
        const auto [rectLow, rectHigh] = Project(rect, axis);
        // Moving by d moves the part's projection by d × speed.
        const float speed = glm::dot(axes.up, axis);
        if (std::abs(speed) < 1e-4f) {
            if (high <= rectLow || low >= rectHigh) return std::nullopt;
            continue;
        }
        const float a = (rectLow - high) / speed, b = (rectHigh - low) / speed;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    return from < to ? std::optional(std::pair(from, to)) : std::nullopt;
}

// How far the picture, with its fingertip at `tip`, slides along the hand's own up, in from the side of the middle,
// until what it draws first meets one of `rects`; back from `tip` where it is negative, and infinite where the picture
// would pass beside them all.
float Slide(Vec2 tip, const Axes& axes, Vec2 size, std::span<const Rect> outline, std::span<const Rect> rects) {
    float meets = std::numeric_limits<float>::infinity();
    for (const Rect& rect : rects) {
        for (const Rect& band : outline) {
            if (const auto meeting = Meeting(PartAt(tip, axes, size, band), rect, axes))
                meets = std::min(meets, meeting->first);
        }
    }
    return meets;
}

// Where a ray from `from`, inside `rect`, leaves it.
Vec2 Exit(const Rect& rect, Vec2 from, Vec2 way) {
    float along = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] > 1e-6f) along = std::min(along, (rect.max()[axis] - from[axis]) / way[axis]);
        if (way[axis] < -1e-6f) along = std::min(along, (rect.min()[axis] - from[axis]) / way[axis]);
    }
    return from + way * std::max(along, 0.0f);
}

// A plot teaches building it and a damaged building its repair, whether or not they can be paid for yet; an upgrade is
// the lesson only once it can be pressed, for until then the hand shows where to walk.
const Button* LessonButton(const BuildingController& building) {
    const auto shows = [](const Handle<Button>& button) { return button->object().activeInScene(); };
    if (shows(building.buildButton())) return building.buildButton().get();
    if (shows(building.repairButton())) return building.repairButton().get();
    const Handle<Button> upgrade = building.upgradeButton();
    return shows(upgrade) && upgrade->interactable() ? upgrade.get() : nullptr;
}

}  // namespace

std::vector<Rect> OutlineOf(const Texture& picture) {
    const Bitmap pixels = picture.Decode(kOutlineWidth);
    std::vector<Rect> outline;
    const Vec2 size(static_cast<float>(pixels.width()), static_cast<float>(pixels.height()));
    for (int band = 0; band < kOutlineBands; ++band) {
        const int top = pixels.height() * band / kOutlineBands, bottom = pixels.height() * (band + 1) / kOutlineBands;
        glm::ivec2 min(pixels.width(), pixels.height()), max(-1);
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (pixels.At(x, y).a < kDrawnAlpha) continue;
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x, y));
            }
        }
        if (max.x >= min.x) outline.push_back(Rect::Between(Vec2(min) / size, Vec2(max + 1) / size));
    }
    return outline;
}

HandReach::HandReach(HandReachFields fields) : Arranger(ClearKind::Pointer), HandReachFields(std::move(fields)) {
    if (_outline.empty()) _outline.push_back(Rect{0, 0, 1, 1});
}

// A building's lesson is the group of the button that it teaches, none while it teaches none or the hand shows only
// where to walk; else the target itself.
const SceneObject* HandReach::Within() const {
    const Handle<BuildingController> building = _hand->targetBuilding();
    if (!building) return _hand->target().get();
    if (_hand->lesson() == HandLesson::Place) return nullptr;
    const Button* button = LessonButton(*building);
    return button ? button->object().parent().get() : nullptr;
}

// Only a building that teaches a button leads the other floaters; where the hand only shows where to walk,
// the building's offers give way to it like any others.
const SceneObject* HandReach::lesson() const {
    if (!_hand || !_hand->object().activeInScene() || !_hand->target()) return nullptr;
    return Within();
}

// A building teaches the button that it offers now, with its price.
std::optional<HandReach::Lesson> HandReach::LessonOf(std::vector<Rect>& parts, std::vector<Rect>& beside) const {
    parts.clear();
    beside.clear();
    const SceneObject& target = *_hand->target();
    const Floater* floater = Ui::current().floating().FloaterOf(target);
    if (!floater) {
        const Handle<UiRect> rect = target.Get<UiRect>();
        if (!rect) return std::nullopt;
        parts.push_back(rect->screenRect());
        return Lesson{.within = &target, .rect = parts.back()};
    }
    if (floater->outcome() != FloaterPlace::Outcome::Shown) return std::nullopt;
    const SceneObject* within = Within();
    if (!within) return std::nullopt;
    const std::optional<Rect> rect = floater->PartsWithin(*within, parts, beside);
    if (!rect) beside.clear();
    return rect ? std::optional(Lesson{floater, within, *rect}) : std::nullopt;
}

// The search tries the picture at each place across the lesson and keeps the one that covers least. At each, the
// picture slides in along the hand's own axis from the side of the middle, and stops where what it draws first meets
// one of the lesson's parts. Only its outline keeps clear: the picture's top corners, beside the finger, are clear, and
// a hand turned aside would otherwise stop short with a corner on the lesson. And only the parts: a button is narrower
// than its price, and the box about both would keep the fingertip off the button's side.
Vec2 HandReach::Reach::BestTip() const {
    const Axes axes{up, across};
    const float halfAcross = (std::abs(across.x) * avoid.width + std::abs(across.y) * avoid.height) / 2;
    float bestCost = std::numeric_limits<float>::infinity();
    Vec2 bestTip = point;
    for (const float fraction : kAcross) {
        const Vec2 start = Exit(avoid, avoid.center() + across * (fraction * halfAcross), -up);
        // One that passes beside all the parts stops at the box about them, or where it starts if it passes that too.
        float slides = Slide(start, axes, size, *outline, parts);
        if (std::isinf(slides)) slides = Slide(start, axes, size, *outline, std::span(&avoid, 1));
        const Vec2 tip = start + up * (std::isinf(slides) ? 0 : slides);
        const Rect swept = Swept(tip, axes, size, bob * scale);
        // The nearer the fingertip comes to the lesson, the better, all else being equal.
        float shortBy = std::numeric_limits<float>::infinity();
        for (const Rect& part : parts) {
            const Vec2 beyond = glm::max(glm::max(part.min() - tip, tip - part.max()), Vec2(0));
            shortBy = std::min(shortBy, glm::length(beyond) / scale);
        }
        float cost = shortBy * kShortCost + (field.Holds(swept) ? 0 : kOffScreenCost);
        for (const ClearList::Entry& entry : among) {
            const float area = std::max(entry.rect.width * entry.rect.height, 1.0f);
            // He may lie partly beneath a hand that points at something near him.
            if (entry.kind == ClearKind::Subject)
                cost += kHeroCost * std::max(0.0f, swept.OverlapArea(entry.rect) / area - kHeroShare);
            if (entry.kind == ClearKind::Lesson) cost += kOfferCost * swept.OverlapArea(entry.rect) / area;
        }
        for (const Rect& offer : beside)
            cost += kOfferCost * swept.OverlapArea(offer) / std::max(offer.width * offer.height, 1.0f);
        if (cost < bestCost) {
            bestCost = cost;
            bestTip = tip;
        }
    }
    return bestTip;
}

// The part that bobs rests at the hand's own point, and rises toward the target. Slid along the border, or in from the
// edge, where it would be cut.
Vec2 HandReach::Reach::Placed(Vec2 tip) const {
    tip += Swept(tip, Axes{up, across}, size, bob * scale).ShiftInto(field.Grown(-kMargin * scale));
    const Vec2 offset = tip - point;
    return Vec2(glm::dot(offset, across), glm::dot(offset, up)) / scale - Vec2(0, bob);
}

void HandReach::Arrange(const ClearList& list) {
    const Handle<SceneObject> target = _hand->target();
    if (!target) return;
    Reach& asked = _picturePlace.question();
    asked.scale = object().scale().x;
    asked.up = glm::normalize(Vec2(object().up()));
    asked.across = glm::normalize(Vec2(object().right()));
    asked.point = Vec2(object().position());
    asked.size = _picture->size() * asked.scale;
    asked.outline = &_outline;
    asked.bob = _bob;
    asked.field = list.field();
    if (!_hand->onTarget()) return _picture->setAnchoredPosition(asked.Placed(asked.point));

    const std::optional<Lesson> lesson = LessonOf(asked.parts, asked.beside);
    const Vec2 point = asked.point;
    const float margin = kMargin * asked.scale;
    asked.avoid = (lesson ? lesson->rect : Rect{point.x, point.y, 0, 0}).Grown(margin);
    if (!lesson) asked.parts.assign(1, Rect{point.x, point.y, 0, 0});
    for (Rect& part : asked.parts) part = part.Grown(margin);
    const Floater* own = lesson ? lesson->floater : nullptr;
    asked.among.clear();
    for (const ClearList::Entry& entry : list.entries()) {
        const bool lessonElsewhere = entry.kind == ClearKind::Lesson && !(own && entry.owner == &own->object());
        if (entry.kind == ClearKind::Subject || lessonElsewhere)
            asked.among.push_back({.rect = entry.rect, .kind = entry.kind});
    }
    _picture->setAnchoredPosition(_picturePlace.Get(&Reach::PicturePlace));
}

}  // namespace content
