/*
 * Reads a small map and a small level from text, then spoils one piece of that text at a time and
 * checks that the error points at the fault. The map has to be loaded before the level, which
 * looks up its map, sites and roads in the same `campaign`. The last test instead compares the
 * shipped levels with one another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "content/levels/LevelReader.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapRules.h"
#include "game/data/Campaign.h"
#include "support/ShippedContent.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kMap = R"(land: meadow
castle: [0, 7]
clearings: [{at: [0, 2], radius: 17}]
water: [{along: [[-90, -20], [90, -20]], radius: 2.5}]
bridges: [[[0, -25], [0, -15]]]
hills: []
roads:
  south: [[0, -36], [0, 1]]
sites: {west: [-8, 3], east: [8, 3], nearby: [8, 7]}
wall:
  gate: {at: [0, -8], facing: 180}
  sections:
    - [gate, [-12, -8], [-12, 14], [0, 14]]
    - [gate, [12, -8], [12, 14], [0, 14]]
)";

constexpr std::string_view kLevel = R"(map: test
wall: plot
built: {farm: west}
plots: {tower: [east]}
waves:
  - {at: 20, from: south, units: {raider: 3}}
)";

struct Slip {
    std::string_view right, wrong, error;
};

// Replaces only the first occurrence of `right`; the default slip changes nothing. If `right` is
// not in the text, `find` gives npos and `replace` throws std::out_of_range, so an outdated slip
// fails its test instead of passing unnoticed.
DataNode Parse(std::string_view text, std::string name, Slip slip = {}) {
    return DataNode::Parse(std::string(text).replace(text.find(slip.right), slip.right.size(), slip.wrong), name);
}

class CampaignLayoutTest : public testing::Test {
protected:
    void LoadMap(Slip slip = {}) {
        const DataNode file = Parse(kMap, "map.yaml", slip);
        CheckMap(campaign.maps["test"] = ReadMap(file, "test", catalog.campaign), file);
    }
    LevelLayout LoadLevel(Slip slip = {}) { return ReadLevel(Parse(kLevel, "level.yaml", slip), 1, campaign, catalog); }

    const Catalog& catalog = *support::ShippedCatalog();
    CampaignLayout campaign;
};

// The gate is centred on x 0, so each line begins 3.4 to its own side. Both sections end at [0,
// 14]: the first sets the post there and the second goes without, hence three posts against two.
TEST_F(CampaignLayoutTest, AWallRunsFromTheGatesPostsAndNoCornerGetsTwoPosts) {
    LoadMap();
    const LevelLayout level = LoadLevel();

    ASSERT_EQ(level.plots.size(), 6U);
    const Plot &west = level.plots[4], &east = level.plots[5];
    EXPECT_NEAR(west.line.front().x, -3.4f, 0.01f);
    EXPECT_NEAR(east.line.front().x, 3.4f, 0.01f);
    EXPECT_EQ(west.posts, (std::vector<Vec2>{{-12, -8}, {-12, 14}, {0, 14}}));
    EXPECT_EQ(east.posts, (std::vector<Vec2>{{12, -8}, {12, 14}}));
    EXPECT_NEAR(Stroke{west.line}.DistanceTo(west.position), 0, 0.01f);
}

TEST_F(CampaignLayoutTest, AMapThatCannotBePlayedIsRefusedAtTheFaultyField) {
    // The river runs along z -20 and reaches 2.5 to either side: without the bridge the road from
    // z -36 is cut off, and one that starts at [12, -21] starts in the water. A section from [4,
    // -8] to [-12, -8] runs across the gate at [0, -8] and shuts the road out.
    const Slip slips[] = {
        {"meadow", "moon", "map.yaml:1: land: there is no land \"moon\""},
        {"castle: [0, 7]", "castle: [0, 2]", "map.yaml:2: castle: stands on the origin"},
        {"radius: 17", "radius: 4000", "map.yaml:3: clearings[0].radius"},
        {"[[[0, -25], [0, -15]]]", "[]", "map.yaml:8: roads.south: cannot be walked to"},
        {"[0, -36]", "[12, -21]", "map.yaml:8: roads.south: starts on blocked ground"},
        {"hills: []", "hills: [{at: [0, 0], radius: 20, height: 4, slope: 3}]", "under 30 degrees"},
        {"hills: []", "hills: [{at: [-7, 1], radius: 1, height: 1, slope: 4}]", "sites.west: is not on level ground"},
        {"hills: []",
         "hills: [{at: [0, -60], radius: 20, height: 3, slope: 8}, {at: [0, -60], radius: 20, height: 3, slope: 8}]",
         "map.yaml:6: hills: overlap"},
        {"hills: []", "hills: [{at: [14, -1], radius: 1, height: 1, slope: 3}]", "sections[1]: runs over a hill"},
        {"west: [-8, 3]", "west: [-2, 0]", "map.yaml:9: sites.west: stands on the origin"},
        {"west: [-8, 3]", "west: [-30, 3]", "map.yaml:9: sites.west: is too near woods"},
        {"west: [-8, 3]", "west: [-11, 3]", "map.yaml:9: sites.west: is in the way of the wall"},
        {"[gate, [-12, -8]", "[[4, -8], [-12, -8]", "roads.south: cannot be walked to"},
        {"    - [gate, [12, -8], [12, 14], [0, 14]]\n", "", "a wall has two to four sections"},
    };
    for (const Slip& slip : slips) {
        EXPECT_THAT([&] { LoadMap(slip); }, ThrowsMessage<ContentError>(HasSubstr(std::string(slip.error))));
    }
}

TEST_F(CampaignLayoutTest, ALevelThatCannotBePlayedIsRefusedAtTheFaultyField) {
    LoadMap();
    const Slip slips[] = {
        {"farm: west", "castle: west", "level.yaml:3: built.castle: expected tower"},
        {"[east]", "[far]", "level.yaml:4: plots.tower[0]: there is no site \"far\""},
        {"[east]", "[east, nearby]", "level.yaml:4: plots.tower[1]: its buttons would overlap"},
        {"from: south", "from: above", "level.yaml:6: waves[0].from: there is no road \"above\""},
        {"raider: 3", "dragon: 3", "level.yaml:6: waves[0].units.dragon"},
        {"raider: 3", "", "level.yaml:6: waves[0].units: a wave needs a unit"},
        {"raider: 3", "knight: 3", "level.yaml:6: waves[0].units.knight: is not an enemy"},
        {"\n  - {at: 20, from: south, units: {raider: 3}}", " []", "a level needs a wave"},
    };
    for (const Slip& slip : slips) {
        EXPECT_THAT([&] { LoadLevel(slip); }, ThrowsMessage<ContentError>(HasSubstr(std::string(slip.error))));
    }
}

TEST_F(CampaignLayoutTest, EachChapterHasItsOwnLandAndNoTwoLevelsAreAlike) {
    std::map<const Land*, int> chapterOfLand;
    std::set<std::set<std::string>> layouts;
    for (const LevelLayout& level : catalog.campaign.levels) {
        const int chapter = Campaign::ChapterOf(level.id);
        // `emplace` keeps the chapter that a land was first met with, so a land that turns up in a
        // second chapter fails here.
        EXPECT_EQ(chapterOfLand.emplace(level.map->land, chapter).first->second, chapter) << level.id;

        // A set ignores order and repeats: levels that differ only in the times or units of their
        // waves count as alike.
        std::set<std::string> layout{level.map->name};
        for (const Plot& plot : level.plots)
            layout.insert(std::string(NameOf(plot.type)) + ToString({plot.position, 0}));
        for (const WaveLayout& wave : level.waves) layout.insert(wave.road->name);
        EXPECT_TRUE(layouts.insert(layout).second) << level.id;
    }
    EXPECT_EQ(chapterOfLand.size(), 5U);
}

}  // namespace
}  // namespace content
