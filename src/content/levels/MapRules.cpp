/*
 * Checks that the parts of a map work together once they are laid out as terrain: buildings stand
 * on level, open ground, slopes stay walkable, and the hero can walk from the origin to the
 * castle, the roads and the sites. `CheckMap` runs the checks and fails at the field to blame. It
 * builds one `Terrain` and one list of wall strokes, which the checks share. `Reach` floods the
 * walkable ground once, and each place is then looked up in the result.
 */
#include "content/levels/MapRules.h"

#include <set>

#include "content/levels/LevelLayout.h"
#include "content/levels/Terrain.h"

namespace content {

namespace {

constexpr float kUnitRadius = 0.5f;
// Heights that differ by less than 20 cm count as level.
constexpr float kLevelWithin = 0.2f;
// Half the width of the largest building but the castle.
constexpr float kSiteRadius = 2.2f;
constexpr float kTowerRadius = 1.2f;
// Where a building's recruits appear.
constexpr Vec2 kBeforeTheDoor{0, -3};
// The castle's ground ends 3.5 m from its centre, so this point lies 1.2 m in front of it.
// Buildings face the camera, toward lower z.
constexpr Vec2 kBeforeTheCastle{0, -4.7f};

// The ground that the hero can walk to from the origin, found on a coarse grid.
class Reach {
public:
    Reach(const Terrain& terrain, const std::vector<Stroke>& walls) {
        // Holds each cell that was ever queued, blocked or not, so none is tested twice. Only open
        // cells go into `_reached`, and only they pass the search on to their neighbours.
        std::set<Cell> seen{{0, 0}};
        for (std::vector<Cell> open{{0, 0}}; !open.empty();) {
            const auto [x, z] = open.back();
            open.pop_back();
            // Cell (3, -1) stands for the point (6, -2).
            const Vec2 point = Vec2(x, z) * kStep;
            if (terrain.ClearanceAt(point) < kUnitRadius || DistanceTo(walls, point) < kUnitRadius) continue;
            _reached.insert({x, z});
            for (const Cell& next : {Cell{x + 1, z}, Cell{x - 1, z}, Cell{x, z + 1}, Cell{x, z - 1}}) {
                if (seen.insert(next).second) open.push_back(next);
            }
        }
    }

    bool Includes(Vec2 point) const {
        // Finds the grid square around the point, and one reached corner of it is enough. The
        // point (5, 3) lies between cells 2 and 3 in x and 1 and 2 in z. Rounding down, not toward
        // zero, keeps this right for negative coordinates.
        const int x = FloorToInt(point.x / kStep), z = FloorToInt(point.y / kStep);
        return _reached.contains({x, z}) || _reached.contains({x + 1, z}) || _reached.contains({x, z + 1}) ||
               _reached.contains({x + 1, z + 1});
    }

private:
    using Cell = std::pair<int, int>;
    // No wider than a wall with a unit on either side, or the search would step across it.
    static constexpr float kStep = 2;

    std::set<Cell> _reached;
};

// The gate is not among these strokes, so the search can pass through its opening. The sections
// count as standing whatever a level does with them, so every place must be reachable with the
// wall up.
std::vector<Stroke> WallsOf(const Map& map) {
    std::vector<Stroke> walls;
    if (!map.rampart) return walls;
    for (const auto& section : map.rampart->sections)
        walls.push_back({section, GroundSizeOf(BuildingType::Wall).y / 2});
    return walls;
}

bool IsLevelAround(const Terrain& terrain, Vec2 center, float radius) {
    const float height = terrain.FootHeightAt(center);
    // Samples four points on the circle, one along each axis direction, and compares them with the
    // centre.
    return std::ranges::all_of(std::array{0.0f, 90.0f, 180.0f, 270.0f}, [&](float yaw) {
        return std::abs(terrain.FootHeightAt(center + Heading(yaw) * radius) - height) < kLevelWithin;
    });
}

void RequireRoom(const Terrain& terrain, const DataNode& field, Vec2 center, float radius) {
    field.Require(terrain.ClearanceAt(center) >= radius, "is too near woods, rocks, water or a landmark");
    field.Require(IsLevelAround(terrain, center, radius), "is not on level ground");
    // Being far enough along one axis will do. For a site the limit is 2.2 + 0.5 = 2.7 m, so (3,
    // 0) passes and (2.5, 2.5) does not.
    field.Require(std::max(std::abs(center.x), std::abs(center.y)) > radius + kUnitRadius,
                  "stands on the origin, where the hero starts");
}

// Each hill is gentle enough by itself, but their heights add up.
void CheckHills(const Terrain& terrain, const DataNode& field) {
    const Rect area = terrain.bounds();
    const glm::ivec2 size(area.size());
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 point = area.min() + Vec2(x, z);
            // The two samples are 1 m apart, so their difference is already the slope along that
            // axis.
            const auto rise = [&](Vec2 step) {
                return terrain.FoundationHeightAt(point + step) - terrain.FoundationHeightAt(point - step);
            };
            // The two slopes combine into the steepest one. Rises of 0.4 and 0.45 each stay under
            // the limit of about 0.577, but together make 0.60 and fail.
            const bool isGentle = std::hypot(rise({0.5f, 0}), rise({0, 0.5f})) < std::tan(Radians(30));
            // Steep ground is allowed where the clearance is negative.
            field.Require(isGentle || terrain.ClearanceAt(point) < 0, "overlap in a slope of over 30 degrees");
        }
    }
}

bool CrossesAHill(const Terrain& terrain, const std::vector<Vec2>& line, float height) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 step = Normalized(line[i] - line[i - 1]);
        // Samples each leg every metre and stops before its end, which is a corner that
        // `CheckRampart` tests itself.
        for (Vec2 point = line[i - 1]; glm::dot(line[i] - point, step) > 0; point += step) {
            const bool isLevel = std::abs(terrain.FoundationHeightAt(point) - height) < kLevelWithin;
            // A change of height counts only where a unit has room to stand, so a wall may run on
            // through blocked ground.
            if (!isLevel && terrain.ClearanceAt(point) >= kUnitRadius) return true;
        }
    }
    return false;
}

void CheckRampart(const Terrain& terrain, const Rampart& rampart, const DataNode& field) {
    RequireRoom(terrain, field["gate"], rampart.gate, Rampart::kGatePostOffset);
    const float height = terrain.FootHeightAt(rampart.gate);
    // `ReadEach` keeps the order of the file, so item i here is the field of
    // `rampart.sections[i]`.
    const auto sections = field["sections"].items();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const Vec2& corner : rampart.sections[i]) {
            // An end may run out into the water or the woods.
            const bool isLevel = std::abs(terrain.FootHeightAt(corner) - height) < kLevelWithin;
            sections[i].Require(isLevel || terrain.ClearanceAt(corner) < kUnitRadius, "is not level with the gate");
        }
        sections[i].Require(!CrossesAHill(terrain, rampart.sections[i], height), "runs over a hill");
    }
}

}  // namespace

void CheckMap(const Map& map, const DataNode& file) {
    const Terrain terrain(map);
    const std::vector<Stroke> walls = WallsOf(map);
    const float castleRadius = GroundSizeOf(BuildingType::Castle).x / 2;

    // Comes before the search, which starts at the origin: were that blocked, nothing would be
    // reached and the castle would get the blame.
    file["clearings"].Require(terrain.ClearanceAt(Vec2(0)) > 2 * kUnitRadius,
                              "must leave room for the hero at the origin");
    RequireRoom(terrain, file["castle"], map.castle, castleRadius);
    // A single hill was already held to the limit by `ReadHill`.
    if (map.hills.size() > 1) CheckHills(terrain, file["hills"]);
    if (map.rampart) CheckRampart(terrain, *map.rampart, file["wall"]);

    const Reach reach(terrain, walls);
    const auto requireReach = [&](const DataNode& field, Vec2 point) {
        field.Require(reach.Includes(point), "cannot be walked to from the origin");
    };
    requireReach(file["castle"], map.castle + kBeforeTheCastle);
    for (const Road& road : map.roads) {
        const DataNode field = file["roads"][road.name];
        // Asks for 2.5 + 0.5 = 3 m, so that an enemy at the edge of the spawn range still has room
        // for its own radius.
        field.Require(terrain.ClearanceAt(road.spawnPoint()) >= Road::kSpawnRange + kUnitRadius,
                      "starts on blocked ground");
        requireReach(field, road.spawnPoint());
    }
    for (const auto& [name, site] : map.sites) {
        const DataNode field = file["sites"][name];
        RequireRoom(terrain, field, site, kSiteRadius);
        field.Require(DistanceTo(walls, site) > kTowerRadius, "is in the way of the wall");
        // What must be reached is the spot in front of the door, 3 m from the site's centre, where
        // recruits step out.
        requireReach(field, site + kBeforeTheDoor);
    }
}

}  // namespace content
