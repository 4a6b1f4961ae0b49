/*
 * Builds a `LevelLayout` from a level's file, resolving the names in it against the map and the
 * catalog and failing at the field that is wrong. The castle goes in first, then sites that are
 * built, sites that may be built, the wall and the waves. That order matters, because each new
 * plot is checked for button room against the plots before it, and the wall's buttons are fitted
 * in between the others. The layout points into the campaign's maps, so those must outlive it.
 */
#include "content/levels/LevelReader.h"

#include <fmt/core.h>

#include "content/Catalog.h"
#include "content/ContentFiles.h"
#include "content/settings/SettingsRules.h"

namespace content {

namespace {

constexpr float kDefaultSpawnDelay = 0.8f;
constexpr float kLatestWave = 3600;
constexpr int kMostOfAKind = 500;

// The room that a building's buttons take on the screen, as ground seen by the battle camera.
constexpr Vec2 kButtonRoom{5, 5.5f};

constexpr BuildingType kSiteBuildings[] = {BuildingType::Tower,   BuildingType::Farm,       BuildingType::Barack,
                                           BuildingType::Archery, BuildingType::LumberMill, BuildingType::Mine};

// Below 1 the buttons at this point would overlap those of another plot.
float RoomForButtons(Vec2 point, const std::vector<Plot>& plots) {
    // Stands for plenty of room when there are no plots yet.
    float room = 1000;
    for (const Plot& plot : plots) {
        // Being clear along one axis is enough. A plot 4 m away in x and 5.5 m in z gives 0.8 and
        // 1, and the larger counts, so the buttons just fit. The plot with the smallest result
        // decides.
        const Vec2 apart = glm::abs(point - plot.position) / kButtonRoom;
        room = std::min(room, std::max(apart.x, apart.y));
    }
    return room;
}

void AddPlot(LevelLayout& level, Plot plot, const DataNode& field) {
    // Checked before the plot is added, or it would be found to overlap itself.
    field.Require(RoomForButtons(plot.position, level.plots) >= 1, "its buttons would overlap another building's");
    level.plots.push_back(std::move(plot));
}

BuildingType KindOf(const DataNode& field) {
    for (const BuildingType type : kSiteBuildings) {
        if (FileNameOf(type) == field.key()) return type;
    }
    field.Fail("expected tower, farm, barracks, archery, lumber_mill or mine");
}

// Each field is a kind of building, and names one site or a list of them.
void ReadSites(LevelLayout& level, const std::optional<DataNode>& kinds, BuildingLevel startLevel) {
    if (!kinds) return;
    for (const DataNode& kind : kinds->fields()) {
        // A single site is wrapped in a list of one, so both ways of writing it take the same
        // path.
        for (const DataNode& site : kind.isList() ? kind.items() : std::vector{kind}) {
            AddPlot(level, {KindOf(kind), startLevel, EntryNamedBy(site, level.map->sites, "site")}, site);
        }
    }
}

// The point of a wall, as near its middle as may be, where its buttons have room.
Vec2 PlaceForButtons(const std::vector<Vec2>& line, const std::vector<Plot>& plots) {
    std::vector<Vec2> steps;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Steps of half a metre at most: a leg of 3.2 m gives 7 of them. Counting from 1 keeps a
        // corner shared by two legs from being listed twice, and leaves out the very start of the
        // line.
        const int count = CeilToInt(glm::distance(line[i - 1], line[i]) * 2);
        for (int step = 1; step <= count; ++step) {
            steps.push_back(Lerp(line[i - 1], line[i], static_cast<float>(step) / static_cast<float>(count)));
        }
    }
    const Vec2 middle = steps[steps.size() / 2];
    // Pairs compare by room first. Room is capped at 1, so all points with enough of it tie and
    // the one nearest the middle wins. If no point has enough, the roomiest is returned and
    // `AddPlot` then fails.
    return std::ranges::max(steps, {}, [&](Vec2 step) {
        return std::pair{std::min(RoomForButtons(step, plots), 1.0f), -glm::distance(step, middle)};
    });
}

// Where two sections meet, the post is the first one's. The gate has its own.
std::vector<Vec2> PostsOf(const std::vector<Vec2>& line, const LevelLayout& level) {
    std::vector<Vec2> posts = line;
    // The first test drops corners less than 3.8 m from the gate, which covers an end that starts
    // at a gate post, 3.4 m out. The second compares corners exactly, so sections share a post
    // only where their points are equal. It sees the earlier sections because `ReadWall` adds each
    // one before it asks for the next one's posts.
    std::erase_if(posts, [&](Vec2 corner) {
        return glm::distance(corner, level.map->rampart->gate) < GroundSizeOf(BuildingType::Gate).x / 2 ||
               std::ranges::any_of(level.plots,
                                   [&](const Plot& plot) { return std::ranges::count(plot.posts, corner) > 0; });
    });
    return posts;
}

void ReadWall(LevelLayout& level, const DataNode& field) {
    static constexpr std::string_view kStates[] = {"plot", "built"};
    const auto startLevel = field.OneOf(kStates) == 0 ? BuildingLevel::NotConstructed : BuildingLevel::Constructed;
    const std::optional<Rampart>& rampart = level.map->rampart;
    field.Require(rampart.has_value(), "this map has no wall");

    // The gate goes in before the sections, so that their buttons are placed clear of its own.
    AddPlot(level, {BuildingType::Gate, startLevel, rampart->gate, rampart->gateYaw}, field);
    for (const std::vector<Vec2>& line : rampart->sections) {
        AddPlot(level,
                {BuildingType::Wall, startLevel, PlaceForButtons(line, level.plots), 0, line, PostsOf(line, level)},
                field);
    }
}

const Road& RoadNamedBy(const DataNode& field, const Map& map) {
    const auto name = field.As<std::string>();
    const auto road = std::ranges::find(map.roads, name, &Road::name);
    if (road == map.roads.end()) field.Fail(fmt::format("there is no road \"{}\"", name));
    // Refers to the map's own road, whose address the wave keeps and `IsAttackedBy` compares.
    return *road;
}

WaveLayout ReadWave(const DataNode& field, const Map& map, const Catalog& catalog) {
    const auto every = field.Find("every");
    WaveLayout wave{.startTime = field["at"].InRange(0.0f, kLatestWave),
                    .spawnDelay = every ? every->InRange(0.0f, 60.0f) : kDefaultSpawnDelay,
                    .road = &RoadNamedBy(field["from"], map)};
    for (const DataNode& entry : field["units"].fields()) {
        wave.units.push_back({.unitSettings = &EnemyOfEntry(entry, catalog), .count = entry.InRange(0, kMostOfAKind)});
    }
    field["units"].Require(!wave.units.empty(), "a wave needs a unit");
    return wave;
}

}  // namespace

LevelLayout ReadLevel(const DataNode& file, int id, const CampaignLayout& campaign, const Catalog& catalog) {
    const Map& map = EntryNamedBy(file["map"], campaign.maps, "map");
    // The castle skips `AddPlot`, as there is nothing yet for it to overlap.
    LevelLayout level{.id = id, .map = &map, .plots = {{BuildingType::Castle, BuildingLevel::Constructed, map.castle}}};
    ReadSites(level, file.Find("built"), BuildingLevel::Constructed);
    ReadSites(level, file.Find("plots"), BuildingLevel::NotConstructed);
    if (const auto wall = file.Find("wall")) ReadWall(level, *wall);
    for (const DataNode& wave : file.OptionalItems("waves")) level.waves.push_back(ReadWave(wave, map, catalog));

    // With no waves in the layout, `IsAttackedBy` takes the map's first road as the one in use.
    if (id == 0) {
        file.Require(level.waves.empty(), "the first level must have no waves: the tutorial sends its own");
    } else {
        file.Require(!level.waves.empty(), "a level needs a wave");
    }
    file.RejectUnknownFields();
    return level;
}

}  // namespace content
