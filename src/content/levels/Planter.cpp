/*
 * Scatters scenery over a level in two passes that share one random stream. PlantAll lays trees,
 * cliffs and rocks over all the camera can see, then undergrowth over the bounds of the walkable
 * ground. Scatter proposes one point per grid cell, drops those close to buildings, and hands the
 * rest to a visitor that picks a piece from the spot's distances to wilds, water and roads. The
 * stream is seeded by the terrain, so an added, removed or moved draw changes what is planted
 * after it.
 */
#include "content/levels/Planter.h"

namespace content {

namespace {

// Plantings keep pointers to these pieces, so they must live as long as the program does. TreeAt
// picks by index, in the order of the land's three tree weights.
constexpr SceneryPiece kTrees[] = {{"tree1", 0.012f}, {"tree2", 0.012f}, {"tree3", 0.012f}};
constexpr SceneryPiece kRocks[] = {{"rock1"}, {"rock2"}};
constexpr SceneryPiece kCliff{"cliff"};
constexpr SceneryPiece kBush{"bush", 0.03f};
constexpr SceneryPiece kTuft{"tuft", 0.2f, false};
constexpr SceneryPiece kFlower{"flower", 0, false};
constexpr SceneryPiece kPebble{"rock1", 0, false};
constexpr SceneryPiece kReeds{"reeds"};
constexpr SceneryPiece kFlotsam{"flotsam", 0, false};

constexpr float kTreeSpacing = 2.9f;
constexpr float kUndergrowthSpacing = 1.3f;
// The camera looks north, so a tree hides about this much ground behind it.
constexpr Vec2 kBehindATree{0, 2.6f};

std::vector<Stroke> GroundCoveredBy(const LevelLayout& level) {
    std::vector<Stroke> covered;
    for (const Plot& plot : level.plots) {
        // Half the diagonal covers a rectangular plot whatever its yaw: 6 by 8 gives a radius of
        // 5.
        covered.push_back(
            {plot.line.empty() ? std::vector{plot.position} : plot.line, glm::length(GroundSizeOf(plot.type)) / 2});
    }
    return covered;
}

}  // namespace

std::vector<Planting> Planter::PlantAll(const Terrain& terrain, const LevelLayout& level) {
    Planter planter(terrain, level);
    planter.Scatter(terrain.visibleBounds(), kTreeSpacing, &Planter::PlantWilds);
    planter.Scatter(terrain.bounds(), kUndergrowthSpacing, &Planter::PlantUndergrowth);
    // A member of a local object is not moved from by itself; without the move the whole list
    // would be copied.
    return std::move(planter._plantings);
}

Planter::Planter(const Terrain& terrain, const LevelLayout& level)
    : _terrain(terrain), _land(*level.map->land), _buildings(GroundCoveredBy(level)), _random(terrain.seed()) {}

template <class Visit>
void Planter::Scatter(Rect area, float spacing, Visit visit) {
    // Rounds down, so a strip narrower than one cell may stay empty at the far edges.
    const glm::ivec2 count(area.size() / spacing);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Staying off the cell's borders keeps points in neighbouring columns at least 0.2
            // cells apart, 0.58 for trees. The braces also fix the order of the two draws.
            const Vec2 nudge{_random.Range(0.1f, 0.9f), _random.Range(0.1f, 0.9f)};
            const Vec2 point = area.min() + (Vec2(column, row) + nudge) * spacing;
            if (DistanceTo(_buildings, point) > 0.5f) (this->*visit)(_terrain.SpotAt(point));
        }
    }
}

void Planter::PlantWilds(const Terrain::Spot& spot) {
    // Distances are negative inside, so this asks for half a metre of wilds around the point and
    // 1.2 of dry land.
    if (spot.toWilds > -0.5f || spot.toWater < 1.2f) return;
    const Map& map = _terrain.map();
    const bool isGrove = DistanceTo(map.groves, spot.point) < 0;
    // Raising the land's cliffs lowers the bar for noise: at 0.5 it is 0, at 0 it is 0.75.
    const bool isRocky = !isGrove && (DistanceTo(map.crags, spot.point) < 0.5f ||
                                      _terrain.Noise(spot.point + 50.0f, 12) > 0.75f - 1.5f * _land.cliffs);
    // A thick hem shows the player where the ground ends, also in a land of few trees.
    const bool isHem = spot.toWilds > -3.5f;
    const float size = WouldHideOpenGround(spot.point) ? 0.62f : 1;

    if (isRocky && spot.toWilds < -1.3f && spot.toWater > 3.5f) {
        // Cliffs grow with depth: 0.6 at 1.3 into the wilds, 1.35 from 8 on. When the draw below
        // fails, the spot stays empty and does not fall through to loose rocks.
        const float room = Lerp(0.6f, 1.35f, SmoothStep(-1.3f, -8, spot.toWilds)) * size;
        if (isHem || _random.Chance(0.55f)) Plant(kCliff, spot, room * 0.8f, room * 1.15f);
    } else if (!isRocky && (isGrove || _random.Chance(_land.woods + (isHem ? 0.25f : 0)))) {
        // Groves skip the draw and always get a tree.
        Plant(TreeAt(spot.point), spot, 0.8f * size, 1.25f * size);
    } else if (isHem || _random.Chance(0.2f)) {
        Plant(_random.Pick(kRocks), spot, 0.8f, 1.4f);
    }
}

// Only what is too low to stand in anybody's way grows on open ground.
void Planter::PlantUndergrowth(const Terrain::Spot& spot) {
    if (_terrain.DistanceToProps(spot.point) < 0 || _terrain.DistanceToBridges(spot.point) < 1.5f) return;
    // Tested before the wilds, so banks inside a wood get reeds and stones too.
    if (spot.toWater < 0.7f) return PlantWaterside(spot);
    if (spot.toWilds < -2) return;
    const float lushness = _terrain.Noise(spot.point - 50.0f, 5);

    if (spot.toRoad < 0.5f) {
        // Pebbles gather within half a metre of the road's edge, on either side, and are rare in
        // its middle.
        if (_random.Chance(spot.toRoad > -0.5f ? 0.25f : 0.04f)) Plant(kPebble, spot, 0.1f, 0.22f);
    } else if (spot.toWilds < 0) {
        // Here the spot is at most 2 deep in the wilds, so bushes form a fringe.
        if (_random.Chance(0.25f)) Plant(kBush, spot, 0.7f, 1.25f);
    } else if (_random.Chance(0.22f + 0.6f * lushness)) {
        // Lushness 0.5 gives a chance of 0.52; below about -0.37 none is left, which leaves the
        // bare patches to the flowers.
        Plant(kTuft, spot, 0.8f, 1.4f);
    } else if (_random.Chance(lushness < -0.4f ? 0.45f : 0.03f)) {
        Plant(kFlower, spot, 0.7f, 1.15f);
    }
}

void Planter::PlantWaterside(const Terrain::Spot& spot) {
    const float toFord = DistanceTo(_terrain.map().fords, spot.point);
    if (toFord < 0) {
        if (_random.Chance(0.4f)) Plant(kPebble, spot, 0.3f, 0.42f);
    } else if (toFord < 1 || (spot.toWater > -0.4f && _random.Chance(0.2f))) {
        // Rocks always line the first metre around a ford and turn up now and then along other
        // banks. On a map without fords the distance is 1000, so just the second case applies.
        Plant(kRocks[0], spot, 0.4f, 0.8f);
    } else if (spot.toWater > -0.4f) {
        if (_terrain.Noise(spot.point + 20.0f, 4) > 0) Plant(kReeds, spot, 0.8f, 1.3f);
    } else if (spot.toWater < -1.1f && _random.Chance(spot.toWater > -3.5f ? 0.16f : 0.02f)) {
        Plant(kFlotsam, spot, 0.6f, 1.2f);
        // Plant has put it on the river bed; this lifts it to the surface.
        _plantings.back().position.y = _terrain.waterLevel();
    }
}

// Trees of a kind keep loosely together.
const SceneryPiece& Planter::TreeAt(Vec2 point) {
    // The weights need not add up to 1. With weights 2, 1 and 1, a random 0.5 and noise 0.4 give
    // 0.64 * 4 = 2.56, which is past 2 but below 3: the second tree.
    const auto& [first, second, third] = _land.trees;
    const float draw =
        Clamp01(_random.Range(0.0f, 1.0f) + 0.35f * _terrain.Noise(point, 16)) * (first + second + third);
    return kTrees[draw < first ? 0 : draw < first + second ? 1 : 2];
}

bool Planter::WouldHideOpenGround(Vec2 point) const {
    return _terrain.bounds().Contains(point + kBehindATree) && _terrain.SpotAt(point + kBehindATree).toWilds > 0;
}

// Keeps the address of the piece, so never pass a temporary. The fields are set in order, which
// fixes the order of the three draws.
void Planter::Plant(const SceneryPiece& piece, const Terrain::Spot& spot, float smallest, float largest) {
    _plantings.push_back({.piece = &piece,
                          .position = {spot.point.x, _terrain.SurfaceHeight(spot), spot.point.y},
                          .yaw = _random.Range(0.0f, 360.0f),
                          .scale = _random.Range(smallest, largest),
                          .brightness = _random.Range(0.88f, 1.05f)});
}

}  // namespace content
