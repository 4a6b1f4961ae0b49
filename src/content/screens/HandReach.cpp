#include "content/screens/HandReach.h"

#include <optional>

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/CostController.h"

namespace content {
namespace {

// In canvas units: the room left around what the hand keeps clear of, which also takes in a tapped button's spring.
constexpr float kMargin = 14;
constexpr int kMostSteps = 64;

// The picture's upright box on the screen, as it slides along one way from the fingertip.
struct Track {
    Vec2 base;  // the box's centre with the fingertip on the target
    Vec2 way;   // a pixel further along
    Vec2 half;  // the box's half size

    Rect At(float along) const {
        const Vec2 center = base + way * along;
        return Rect::Between(center - half, center + half);
    }

    // The open range of distances over which the box overlaps `rect`; none when it never does.
    std::optional<std::pair<float, float>> Over(const Rect& rect) const {
        float from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 2; ++axis) {
            const float reach = half[axis] + rect.size()[axis] / 2;
            const float offset = rect.center()[axis] - base[axis];
            if (std::abs(way[axis]) < 1e-6f) {
                if (std::abs(offset) >= reach) return std::nullopt;
                continue;
            }
            const float a = (offset - reach) / way[axis], b = (offset + reach) / way[axis];
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
        if (from >= to) return std::nullopt;
        return std::pair(from, to);
    }

    // The least distance at which the box is clear of every one of `obstacles`.
    float Clear(const std::vector<Rect>& obstacles) const {
        float along = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            bool moved = false;
            for (const Rect& obstacle : obstacles) {
                const auto over = Over(obstacle);
                if (over && over->first < along && along < over->second) {
                    along = over->second;
                    moved = true;
                }
            }
            if (!moved) break;
        }
        return along;
    }
};

Rect Grown(const Rect& rect, float margin) {
    return Rect::Between(rect.min() - margin, rect.max() + margin);
}

}  // namespace

// A button of a building is one of its offers, which the hand leaves all in sight, as they hang together.
std::vector<Rect> OffersOf(SceneObject& target) {
    std::vector<Rect> rects;
    if (const auto rect = target.Get<UiRect>()) rects.push_back(rect->screenRect());
    const Handle<BuildingController> building = target.GetInAncestors<BuildingController>();
    SceneObject& offers = building ? building->object() : target;
    for (const auto& button : offers.GetAllInTree<Button>(Search::ActiveOnly))
        rects.push_back(button->object().Get<UiRect>()->screenRect());
    for (const auto& cost : offers.GetAllInTree<CostController>(Search::ActiveOnly))
        rects.push_back(cost->object().Get<UiRect>()->screenRect());
    return rects;
}

void HandReach::OnWake() {
    // Once the offers that it points at have been placed in this frame.
    Ui::current().laidOut.Add(*this, [this] {
        if (_hand && _hand->object().activeInScene()) Arrange();
    });
}

void HandReach::Arrange() {
    const float scale = object().scale().x;
    std::vector<Rect> obstacles;
    for (const Handle<TutorialHandController>& hand : _hands) {
        const Handle<SceneObject> target = hand ? hand->target() : Handle<SceneObject>();
        if (!target || !hand->object().activeInScene()) continue;
        for (const Rect& rect : OffersOf(*target)) obstacles.push_back(Grown(rect, kMargin * scale));
    }
    if (const std::optional<Rect> hero = HeroOnScreen()) obstacles.push_back(Grown(*hero, kMargin * scale));

    // The picture's box with the whole of the bob, which runs along the hand's own axis.
    const Vec2 up(object().up());
    const Vec2 size = _picture->size() * scale;
    const float span = size.y + _bob * scale;
    const Vec2 half =
        0.5f * Vec2(std::abs(up.y) * size.x + std::abs(up.x) * span, std::abs(up.x) * size.x + std::abs(up.y) * span);
    const Vec2 tip(object().position());
    const Track nearSide{tip + up * ((_bob * scale - size.y) / 2), -up, half};
    const Track farSide{tip + up * ((_bob * scale + size.y) / 2), up, half};

    const float nearDistance = nearSide.Clear(obstacles), farDistance = farSide.Clear(obstacles);
    const Rect screen = Screen::current().bounds();
    // Where the near side is blocked, as by the hero in the middle of the screen, the far side may run off the screen's
    // edge, as long as the half that points stays on it.
    const bool far = farDistance < nearDistance && screen.Contains(farSide.At(farDistance).center());
    _picture->setAnchoredPosition(Vec2(0, far ? farDistance : -nearDistance) / scale);
    _picture->object().setLocalRotation(far ? Roll(180) : kNoRotation);
}

}  // namespace content
