/*
 * Repeats one effect on a grid fixed in the world, adding it at the cells near the focus point
 * whose boxes the view sees.
 */
#include "engine/render/Weather.h"

#include "engine/render/View.h"

namespace engine {
namespace {

// At 11.2 apart, discs of radius 7 overlap and leave no gap along the rows.
constexpr float kSpacing = Weather::kRadius * 1.6f;
constexpr Vec3 kReach{Weather::kRadius * 1.5f, 12, Weather::kRadius * 1.5f};
constexpr int kCellsEachWay = 6;
// So that it has long been falling when a level begins.
constexpr float kHeadStart = 60;

}  // namespace

void Weather::AddTo(View& view) const {
    const Viewpoint& viewpoint = view.viewpoint();
    const Vec3 middle = (viewpoint.position + viewpoint.forward() * viewpoint.lens.focus) / kSpacing;
    for (int z = RoundToInt(middle.z) - kCellsEachWay; z <= RoundToInt(middle.z) + kCellsEachWay; ++z) {
        for (int x = RoundToInt(middle.x) - kCellsEachWay; x <= RoundToInt(middle.x) + kCellsEachWay; ++x) {
            const Vec3 place = Vec3(x, 0, z) * kSpacing;
            if (!view.Sees({place - Flat(kReach), place + kReach})) continue;
            // The last number depends on the cell alone (x 2, z -3 gives 1997), so it stays the
            // same from frame to frame.
            _effect->AddTo(view, place, 1, view.time() + kHeadStart, static_cast<std::uint32_t>(x * 1000 + z));
        }
    }
}

}  // namespace engine
