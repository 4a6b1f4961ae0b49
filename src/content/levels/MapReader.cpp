/*
 * Reads lands and maps from their files into plain structs, checking each value by itself as it
 * comes in. Small readers for points, lines and strokes are combined by `ReadEach` into readers
 * for hills, roads, bridges and wall sections. A map keeps a pointer to its land inside the
 * campaign, so the lands are read first and must outlive it. Whether the parts of a map fit
 * together is left to `CheckMap`.
 */
#include "content/levels/MapReader.h"

#include "content/ContentFiles.h"

namespace content {

namespace {

// Bounds that keep a slip of the finger from asking for a map the size of a county.
constexpr float kFarthest = 100;
constexpr float kWidest = 40;

constexpr float kRoadHalfWidth = 1.9f;
constexpr float kShortestLeg = 1;
// How far a wall's end lies beyond the centre of the gate post, measured away from the gate.
constexpr float kWallIntoPost = 0.6f;

Vec2 ReadPoint(const DataNode& field) {
    const auto point = field.As<Vec2>();
    // Each axis is bounded by itself, so the corner (100, 100) is still allowed.
    field.Require(std::abs(point.x) <= kFarthest && std::abs(point.y) <= kFarthest,
                  "must lie within 100 m of the origin");
    return point;
}

void RequireLine(const DataNode& field, const std::vector<Vec2>& points) {
    field.Require(points.size() >= 2, "needs at least two points");
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Later code takes directions from neighbouring points, such as a camp's yaw or the steps
        // along a wall, and two equal points would give none.
        field.Require(glm::distance(points[i - 1], points[i]) >= kShortestLeg, "its points must be at least 1 m apart");
    }
}

template <class Read>
auto ReadEach(const std::vector<DataNode>& items, Read read) {
    // `items.front()` is only named for its type and never run, so an empty list is fine and gives
    // an empty result.
    std::vector<decltype(read(items.front()))> values;
    values.reserve(items.size());
    for (const DataNode& item : items) values.push_back(read(item));
    return values;
}

std::vector<Vec2> ReadLine(const DataNode& field) {
    auto points = ReadEach(field.items(), ReadPoint);
    RequireLine(field, points);
    return points;
}

Stroke ReadStroke(const DataNode& field) {
    // `at` gives a stroke of a single point, which need not pass `RequireLine`. Without it,
    // `along` must be there.
    const auto center = field.Find("at");
    return {center ? std::vector{ReadPoint(*center)} : ReadLine(field["along"]),
            field["radius"].InRange(0.5f, kWidest)};
}

Hill ReadHill(const DataNode& field) {
    // By the test below, a hill 2 m high needs a slope a little over 5.2 m wide, as 1.5 * 2 / 5.2
    // is just under tan 30°, about 0.577.
    Hill hill{ReadStroke(field), field["height"].InRange(0.0f, 10.0f), field["slope"].InRange(1.0f, kWidest)};
    // A smooth step is half again as steep in its middle as it is on average.
    field["slope"].Require(1.5f * hill.height / hill.slope < std::tan(Radians(30)),
                           "must be wider, to stay under 30 degrees");
    return hill;
}

Bridge ReadBridge(const DataNode& field) {
    const auto ends = ReadLine(field);
    field.Require(ends.size() == 2, "a bridge has two ends");
    return {ends[0], ends[1]};
}

Road ReadRoad(const DataNode& field) {
    // The field's key becomes the road's name, by which a level's waves refer to it. The order of
    // the points matters: the first is where enemies appear.
    return {field.key(), {ReadLine(field), kRoadHalfWidth}};
}

// A section may begin with the word "gate" in place of a point: it then sets out from the nearer post.
std::vector<Vec2> ReadSection(const DataNode& field, const Rampart& rampart) {
    auto items = field.items();
    // A first item that is a list is a point, so the section is an ordinary line. Sections with
    // fewer than two items also go this way, and `ReadLine` turns them down.
    if (items.size() < 2 || items.front().isList()) return ReadLine(field);
    items.front().Require(items.front().As<std::string>() == "gate", "expected a point or the word \"gate\"");
    // The word goes before the rest are read as points. At least one item is left, so
    // `points.front()` below exists.
    items.erase(items.begin());

    auto points = ReadEach(items, ReadPoint);
    // Points sideways from the gate's facing, 2.8 + 0.6 = 3.4 m long. The sign of the dot product
    // below tells on which side of the gate the section's first written point lies, and so which
    // post it starts from.
    const Vec2 toPost = Heading(rampart.gateYaw + 90) * (Rampart::kGatePostOffset + kWallIntoPost);
    points.insert(points.begin(),
                  rampart.gate + (glm::dot(points.front() - rampart.gate, toPost) > 0 ? toPost : -toPost));
    // Checked only now, because the first leg begins at the point just put in.
    RequireLine(field, points);
    return points;
}

Rampart ReadRampart(const DataNode& field) {
    // The gate must be filled in before the sections are read, since `ReadSection` works out the
    // posts from it.
    Rampart rampart{ReadPoint(field["gate"]["at"]), field["gate"]["facing"].InRange(0.0f, 360.0f)};
    const DataNode sections = field["sections"];
    rampart.sections = ReadEach(sections.items(), [&](const DataNode& item) { return ReadSection(item, rampart); });
    sections.Require(rampart.sections.size() >= 2 && rampart.sections.size() <= 4, "a wall has two to four sections");
    return rampart;
}

Lighting ReadLighting(const DataNode& field) {
    Lighting lighting;
    // Sun, sky and ground keep the defaults of `Lighting` when the file leaves them out. The
    // fields after them are read without a default.
    lighting.sun = field.Get("sun", lighting.sun);
    lighting.sky = field.Get("sky", lighting.sky);
    lighting.ground = field.Get("ground", lighting.ground);
    lighting.background = field["background"].As<Color>();
    lighting.haze = field["haze"].InRange(0.0f, 1.0f);
    lighting.clouds = field["clouds"].InRange(0.0f, 1.0f);
    lighting.vignette = field["vignette"].InRange(0.0f, 1.0f);
    return lighting;
}

}  // namespace

Land ReadLand(const DataNode& file, std::string name, const ArtLibrary& art) {
    const DataNode colors = file["colors"];
    const auto trees = file["trees"].As<Vec3>();
    file["trees"].Require(std::min({trees.x, trees.y, trees.z}) >= 0, "must not be negative");
    const auto weather = file.Find("weather");
    // `weather` stays null when the file names none, and `AddLandscape` then adds no weather.
    Land land{
        .name = std::move(name),
        .ground = colors["ground"].As<Color>(),
        .patches = colors["patches"].As<Color>(),
        .wilds = colors["wilds"].As<Color>(),
        .road = colors["road"].As<Color>(),
        .shore = colors["shore"].As<Color>(),
        .shallows = colors["shallows"].As<Color>(),
        .depths = colors["depths"].As<Color>(),
        .molten = file.Get<bool>("molten"),
        .trees = {trees.x, trees.y, trees.z},
        .woods = file["woods"].InRange(0.0f, 1.0f),
        .cliffs = file["cliffs"].InRange(0.0f, 1.0f),
        .relief = file["relief"].InRange(0.0f, 10.0f),
        .lighting = ReadLighting(file["light"]),
        .weather = weather ? art.EffectNamedBy(*weather) : nullptr,
    };
    file.RejectUnknownFields();
    return land;
}

Map ReadMap(const DataNode& file, std::string name, const CampaignLayout& campaign) {
    Map map{
        .name = std::move(name),
        .land = &EntryNamedBy(file["land"], campaign.lands, "land"),
        .clearings = ReadEach(file["clearings"].items(), ReadStroke),
        .groves = ReadEach(file.OptionalItems("groves"), ReadStroke),
        .crags = ReadEach(file.OptionalItems("crags"), ReadStroke),
        .hills = ReadEach(file.OptionalItems("hills"), ReadHill),
        .water = ReadEach(file.OptionalItems("water"), ReadStroke),
        .fords = ReadEach(file.OptionalItems("fords"), ReadStroke),
        .bridges = ReadEach(file.OptionalItems("bridges"), ReadBridge),
        .roads = ReadEach(file["roads"].fields(), ReadRoad),
        .landmarks = ReadEach(file.OptionalItems("landmarks"), ReadPoint),
        .castle = ReadPoint(file["castle"]),
    };
    // `IsAttackedBy` takes the first road of a level without waves, so the list must not be empty.
    file["roads"].Require(!map.roads.empty(), "a map needs a road");
    // The keys are the names by which level files pick their sites.
    for (const DataNode& site : file["sites"].fields()) map.sites[site.key()] = ReadPoint(site);
    if (const auto wall = file.Find("wall")) map.rampart = ReadRampart(*wall);
    file.RejectUnknownFields();
    return map;
}

}  // namespace content
