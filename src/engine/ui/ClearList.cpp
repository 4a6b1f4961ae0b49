#include "engine/ui/ClearList.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Enough to step past a row of widgets; each step passes at least one.
constexpr int kMostSteps = 32;
// In pixels, how far inside an entry a point must lie to be beneath it: one that another reckoning of the same place
// puts a rounding's breadth beyond the edge is on the edge.
constexpr float kEdge = 1e-3f;

// The open range of distances along `way` over which `box` overlaps `obstacle`; none when it never does.
std::optional<std::pair<float, float>> Over(const Rect& box, Vec2 way, const Rect& obstacle) {
    float from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = (box.size()[axis] + obstacle.size()[axis]) / 2;
        const float offset = obstacle.center()[axis] - box.center()[axis];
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

}  // namespace

void ClearList::Reset(Rect field) {
    _field = field;
    _entries.clear();
    _pendingLessons.clear();
    _pending.clear();
}

const ClearList::Entry* ClearList::FirstOver(const Rect& rect, ClearKinds kinds) const {
    for (const Entry& entry : _entries) {
        if (kinds.Has(entry.kind) && entry.rect.Overlaps(rect)) return &entry;
    }
    return nullptr;
}

bool ClearList::Hides(Vec2 point) const {
    return std::ranges::any_of(_entries, [point](const Entry& entry) {
        return entry.HidesWhatIsUnder() &&
               entry.rect.Grown(-kEdge).RoundedContains(point, std::max(entry.radius - kEdge, 0.0f));
    });
}

std::optional<float> ClearList::ClearAlong(const Rect& box, Vec2 way, ClearKinds kinds, float gap, float most) const {
    float along = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        bool moved = false;
        for (const Entry& entry : _entries) {
            if (!kinds.Has(entry.kind)) continue;
            const auto over = Over(box, way, entry.rect.Grown(gap));
            if (over && over->first < along && along < over->second) {
                along = over->second;
                moved = true;
            }
        }
        if (!moved) return along <= most ? std::optional(along) : std::nullopt;
        if (along > most) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
