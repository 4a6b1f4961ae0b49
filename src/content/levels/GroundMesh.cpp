/*
 * Turns a level's terrain into one model for the ground and one for the water. The constructor
 * lays out a jittered grid of nodes, row by row, and gives each a height and a colour. Both
 * builders then read those nodes through ForEachTriangle, so water and ground share the same
 * triangles. The randomness is seeded by the terrain, which makes the result repeatable.
 */
#include "content/levels/GroundMesh.h"

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

constexpr float kFineSpacing = 1.25f;
constexpr float kCoarseSpacing = 3;
// A share of the spacing, either way. It must stay below a half, or neighbours could change
// places: at a spacing of 1.25 each moves by up to 0.375, which leaves at least 0.5 between them.
constexpr float kJitter = 0.3f;
constexpr float kTileSize = 16;
// How far a triangle's corners are drawn toward one flat colour.
constexpr float kFaceting = 0.4f;
constexpr float kFacetShade = 0.012f;
constexpr float kFullDepth = 0.85f;

struct GridLine {
    float at;
    float spacing;
};

// Lines run from `from` to at least `to`: the loop goes on for one coarse step more, and no step
// is longer than that.
std::vector<GridLine> GridLines(float from, float to, float fineFrom, float fineTo) {
    std::vector<GridLine> lines;
    float at = from;
    while (at < to + kCoarseSpacing) {
        // Within the fine range the larger difference is negative or zero, which gives the fine
        // spacing. At 8 units outside, the spacing is halfway, 2.125, and from 16 on it is 3.
        const float coarseness = SmoothStep(0, 16, std::max(fineFrom - at, at - fineTo));
        lines.push_back({at, Lerp(kFineSpacing, kCoarseSpacing, coarseness)});
        at += lines.back().spacing;
    }
    return lines;
}

// The ground worn bare by buildings, which ColorAt paints like road: a stretch from the castle
// toward lower y, and a spot at each gate.
std::vector<Stroke> YardsOf(const LevelLayout& level) {
    std::vector<Stroke> yards;
    for (const Plot& plot : level.plots) {
        if (plot.type == BuildingType::Castle) yards.push_back({{plot.position, plot.position - Vec2(0, 3.5f)}, 4.8f});
        if (plot.type == BuildingType::Gate) yards.push_back({{plot.position}, 3});
    }
    return yards;
}

}  // namespace

GroundMesh::GroundMesh(const Terrain& terrain, const LevelLayout& level)
    : _terrain(terrain), _land(*level.map->land), _yards(YardsOf(level)) {
    const Rect all = terrain.visibleBounds(), fine = terrain.bounds();
    const auto columns = GridLines(all.min().x, all.max().x, fine.min().x, fine.max().x);
    // The stride of `_nodes`: the node to the north of node i is i + _columns.
    _columns = columns.size();

    RandomStream random(terrain.seed());
    for (const GridLine& row : GridLines(all.min().y, all.max().y, fine.min().y, fine.max().y)) {
        for (const GridLine& column : columns) {
            // Braces fix the order of the two draws, so a seed gives the same grid with any
            // compiler.
            const Vec2 point{column.at + column.spacing * random.Range(-kJitter, kJitter),
                             row.at + row.spacing * random.Range(-kJitter, kJitter)};
            const Terrain::Spot spot = terrain.SpotAt(point);
            _nodes.push_back({{point.x, terrain.SurfaceHeight(spot), point.y}, ColorAt(spot)});
        }
    }
}

// Each layer is blended over the ones before, so their order decides what covers what. The noise
// added to the distances frays the borders.
Color GroundMesh::ColorAt(const Terrain::Spot& spot) const {
    const float broad = _terrain.Noise(spot.point, 9), fine = _terrain.Noise(spot.point, 2.7f);
    Color color = Lerp(_land.ground, _land.patches, SmoothStep(-0.45f, 0.55f, broad + 0.35f * fine));
    color = Lerp(color, _land.wilds, 0.75f * SmoothStep(0.1f, 0.7f, _terrain.SlopeAt(spot.point) + 0.15f * fine));
    // Edges given from high to low make the blend grow as the distance shrinks: none at 1.5, full
    // at -3.5.
    color = Lerp(color, _land.wilds, SmoothStep(1.5f, -3.5f, spot.toWilds + fine));
    color = Lerp(color, _land.shore, SmoothStep(2.3f, 0.9f, spot.toWater + 0.3f * fine));
    color = Lerp(color, _land.depths, 0.6f * SmoothStep(0, -2, spot.toWater));

    // The added half unit makes the worn patch round a prop smaller than a road's edge would be.
    const float toTrodden =
        std::min({spot.toRoad, DistanceTo(_yards, spot.point), _terrain.DistanceToProps(spot.point) + 0.5f});
    // A road is paler along its crown.
    const Color road = _land.road.Shaded(0.96f + 0.08f * SmoothStep(-0.3f, -1.6f, toTrodden) + 0.03f * fine);
    // The second factor ends the road at the water: it is 1 from half a unit ashore and 0 from
    // half a unit in.
    return Lerp(color, road, SmoothStep(0.5f, -0.5f, toTrodden + 0.4f * fine) * SmoothStep(-0.5f, 0.5f, spot.toWater));
}

template <class Visit>
void GroundMesh::ForEachTriangle(Visit visit) const {
    // Stops before the last row, which has no row to its north; the inner loop likewise stops
    // before the last column.
    for (std::size_t first = 0; first + _columns < _nodes.size(); first += _columns) {
        for (std::size_t i = first; i + 1 < first + _columns; ++i) {
            const Node &southWest = _nodes[i], &southEast = _nodes[i + 1];
            const Node &northWest = _nodes[i + _columns], &northEast = _nodes[i + _columns + 1];
            // Splitting along the shorter diagonal avoids slivers.
            if (SqrDistance(southWest.position, northEast.position) <
                SqrDistance(southEast.position, northWest.position)) {
                // All four triangles list their corners in the same turning direction. Keep to it,
                // or some would face the other way.
                visit(southWest, northWest, northEast);
                visit(southWest, northEast, southEast);
            } else {
                visit(southWest, northWest, southEast);
                visit(northWest, northEast, southEast);
            }
        }
    }
}

ModelRef GroundMesh::BuildGround() const {
    MeshBuilder builder;
    builder.Reserve(2 * _nodes.size());
    RandomStream random(_terrain.seed());
    ForEachTriangle([&](const Node& a, const Node& b, const Node& c) {
        // Pulling the corners toward the triangle's own average gives a shared node a different
        // colour in each triangle, so the facets show.
        const Color flat = (a.color + b.color + c.color) * (1.0f / 3);
        const float shade = 1 + random.Range(-kFacetShade, kFacetShade);
        const auto corner = [&](const Node& node) {
            return MeshBuilder::Corner{node.position, Lerp(node.color, flat, kFaceting).Shaded(shade)};
        };
        builder.AddTriangle(corner(a), corner(b), corner(c));
    });
    return Model::FromMeshes(builder.BuildTiles(kTileSize), {.castsShadow = false});
}

ModelRef GroundMesh::BuildWater() const {
    const float level = _terrain.waterLevel();
    const auto corner = [&](const Node& node) {
        // From 0 at the waterline to 1 at 0.85 and deeper; a bed 0.425 down gives 0.5. Corners on
        // dry land are clamped to 0 and so become fully transparent, which fades the water out at
        // the shore.
        const float depth = Clamp01((level - node.position.y) / kFullDepth);
        const float swirl = 0.85f + 0.15f * _terrain.Noise({node.position.x, node.position.z}, 3);
        return MeshBuilder::Corner{{node.position.x, level, node.position.z},
                                   Lerp(_land.shallows, _land.depths, depth * swirl).WithAlpha(depth)};
    };
    MeshBuilder builder;
    ForEachTriangle([&](const Node& a, const Node& b, const Node& c) {
        // One corner under water is enough, so that the triangles across the shoreline are kept;
        // wholly dry ones are dropped.
        if (std::min({a.position.y, b.position.y, c.position.y}) < level)
            builder.AddTriangle(corner(a), corner(b), corner(c));
    });
    return Model::FromMeshes(builder.BuildTiles(kTileSize),
                             {.shading = _land.molten ? Shading::Lava : Shading::Water, .castsShadow = false});
}

}  // namespace content
