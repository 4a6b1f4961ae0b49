/*
 * Answers what the ground is like at any point, computed on demand from the map's strokes. The
 * constructor smooths roads and water, gathers camps, landmarks and bridges, and derives the seed
 * and base height. SpotAt measures the distances, SurfaceHeight turns them into a height, and
 * ClearanceAt combines them into whether one can walk there. The map is held by reference and must
 * outlive the terrain.
 */
#include "content/levels/Terrain.h"

namespace content {

namespace {

constexpr float kRoadVerge = 3.2f;
constexpr float kPropVerge = 1.5f;
constexpr float kCampRadius = 3.9f;
constexpr float kLandmarkRadius = 2.6f;
constexpr float kParapet = 0.5f;

// Each below the land around it.
constexpr float kWaterSurface = 0.5f;
// With the surface at 0.5, this leaves 0.24 of water over a ford, against 1 over the river bed.
constexpr float kFordBed = 0.74f;
constexpr float kRiverBed = 1.5f;
// The strip along the water that is too steep to walk.
constexpr float kBank = 0.8f;

// How far the battle camera sees beyond the hero in a 16:9 window and on a 9:20 phone.
constexpr Vec2 kSightSouthWest{50, 24};
constexpr Vec2 kSightNorthEast{50, 51};

// Each shift carries high bits down and each multiplication carries low bits up, so close inputs
// give unlike results. Unsigned overflow wraps, which this relies on.
unsigned Scramble(unsigned bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return bits ^ bits >> 16;
}

std::vector<Stroke> Smoothed(std::vector<Stroke> strokes) {
    for (Stroke& stroke : strokes) stroke = stroke.Smoothed();
    return strokes;
}

Rect BoundsOf(const Map& map) {
    // Starts at the origin, so the bounds contain it on every map.
    Vec2 min{0}, max{0};
    const auto include = [&](const Stroke& stroke, float margin) {
        for (const Vec2& point : stroke.points) {
            min = glm::min(min, point - stroke.radius - margin);
            max = glm::max(max, point + stroke.radius + margin);
        }
    };
    // The noise in SpotAt can push the open edge out by up to 0.7, which the margin of 1 takes in.
    for (const Stroke& clearing : map.clearings) include(clearing, 1);
    for (const Road& road : map.roads) include(road.course, kRoadVerge + 1);
    return Rect::Between(min, max);
}

}  // namespace

Terrain::Terrain(const Map& map) : _map(map), _water(Smoothed(map.water)), _bounds(BoundsOf(map)) {
    // The cast makes the seed the same whether or not the platform's char is signed.
    for (const char letter : map.name) _seed = Scramble(_seed + static_cast<unsigned char>(letter));
    for (const Road& road : map.roads) {
        Stroke& course = _roads.emplace_back(road.course.Smoothed());
        // Smoothing keeps the ends, so this replaces the course's own first point and makes the
        // road start at the camp.
        course.points.front() = road.campPoint();
        _props.push_back({{road.campPoint()}, kCampRadius});
    }
    for (const Vec2& landmark : map.landmarks) _props.push_back({{landmark}, kLandmarkRadius});
    for (const Bridge& bridge : map.bridges)
        _bridges.push_back({{bridge.from, bridge.to}, Bridge::kWidth / 2 - kParapet});
    // Cancels the hills at the origin: under a hilltop of height 3 the lowland is -3.
    _lowland = -HillHeightAt(Vec2(0));
}

Rect Terrain::visibleBounds() const {
    return Rect::Between(_bounds.min() - kSightSouthWest, _bounds.max() + kSightNorthEast);
}

float Terrain::waterLevel() const {
    return _lowland - kWaterSurface;
}

Terrain::Spot Terrain::SpotAt(Vec2 point) const {
    const float fray = Noise(point, 5);
    const float toRoad = DistanceTo(_roads, point);
    const float toOpen =
        std::min({DistanceTo(_map.clearings, point), toRoad - kRoadVerge, DistanceToProps(point) - kPropVerge});
    // Groves and crags win over clearings and roads that they overlap. With none near, a point 2
    // from a road's edge is still open by 3.2 - 2 = 1.2, before the fray.
    const float toWilds = std::min({-toOpen, DistanceTo(_map.groves, point), DistanceTo(_map.crags, point)});
    return {point, toWilds + 0.7f * fray, DistanceTo(_water, point) + 0.4f * fray, toRoad};
}

float Terrain::SurfaceHeight(const Spot& spot) const {
    const float wildness = SmoothStep(-1, -17, spot.toWilds) * SmoothStep(1, 10, spot.toWater);
    const float relief = wildness * _map.land->relief * (0.65f + 0.5f * Noise(spot.point, 13));
    const float ford = kFordBed * SmoothStep(2.2f, -0.8f, spot.toWater);
    const float river = kRiverBed * SmoothStep(1.3f, -1.8f, spot.toWater);
    // Goes over from the ford's shallow profile to the river's deep one within 2 metres of the
    // ford's edge.
    const float bed = Lerp(ford, river, SmoothStep(0, 2, DistanceTo(_map.fords, spot.point)));
    return FoundationHeightAt(spot.point) + relief - bed;
}

float Terrain::FoundationHeightAt(Vec2 point) const {
    return _lowland + HillHeightAt(point);
}

float Terrain::FootHeightAt(Vec2 point) const {
    // WalkableGround blends samples 1 apart; the margin keeps the river bed out of the heights
    // along the deck's edge.
    if (DistanceToBridges(point) < 1.5f) return FoundationHeightAt(point);
    return SurfaceHeight(SpotAt(point));
}

float Terrain::ClearanceAt(Vec2 point) const {
    const Spot spot = SpotAt(point);
    // Any one of dry land, ford or bridge is enough, hence the max; the min below then demands
    // that wilds and props are clear as well.
    const float toWet = std::max({spot.toWater - kBank, -DistanceTo(_map.fords, point), -DistanceToBridges(point)});
    return std::min({spot.toWilds, toWet, DistanceToProps(point)});
}

float Terrain::SlopeAt(Vec2 point) const {
    float slope = 0;
    // With a slope 8 wide, distance 4 gives 1, distance 2 gives 0.5, and 0 or 8 gives 0. Beyond
    // that it turns negative and the starting 0 wins.
    for (const Hill& hill : _map.hills)
        slope = std::max(slope, 1 - std::abs(2 * hill.top.DistanceTo(point) / hill.slope - 1));
    return slope;
}

float Terrain::Noise(Vec2 point, float size) const {
    const float x = point.x / size, z = point.y / size;
    const int column = FloorToInt(x), row = FloorToInt(z);
    const auto corner = [&](int right, int up) {
        // Scrambling the column before adding the row keeps (1, 2) and (2, 1) apart. Negative
        // cells wrap to large unsigned values, which is well defined.
        const unsigned bits =
            Scramble(Scramble(_seed + static_cast<unsigned>(column + right)) + static_cast<unsigned>(row + up));
        // The 24 bits left fit a float exactly; dividing by 2^23 gives 0 to just under 2.
        return static_cast<float>(bits >> 8) / (1 << 23) - 1;
    };
    const float across = SmoothStep(0, 1, x - static_cast<float>(column));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, z - static_cast<float>(row)));
}

float Terrain::HillHeightAt(Vec2 point) const {
    float height = 0;
    // Full height on the top, nothing from the slope's width outwards. Overlapping hills add up.
    for (const Hill& hill : _map.hills) height += hill.height * SmoothStep(hill.slope, 0, hill.top.DistanceTo(point));
    return height;
}

}  // namespace content
