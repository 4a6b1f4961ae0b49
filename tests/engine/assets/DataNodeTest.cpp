/*
 * Feeds small YAML texts to the content reader and compares the messages of the errors it throws.
 * ErrorOf reads a text as a loader would, with a checked range, an optional list and typed fields,
 * and gives "none" when nothing throws.
 */
#include "engine/assets/DataNode.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string ErrorOf(const std::string& text) {
    try {
        const DataNode root = DataNode::Parse(text, "unit.yaml");
        root["health"].InRange(1, 99);
        for (const DataNode& drop : root.OptionalItems("drops")) drop["offset"].As<Vec2>();
        // Comes last, since only the reads above tell which fields are known.
        root.RejectUnknownFields();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "none";
}

TEST(DataNodeTest, ErrorsNameFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"health: 5\ndrops:\n  - offset: [1, 2.5]", "none"},
        {"drops: []", "unit.yaml:1: health: is missing"},
        {"\nhealth: 1.5", "unit.yaml:2: health: expected a whole number, not \"1.5\""},
        {"health: 0", "unit.yaml:1: health: must be from 1 to 99, not 0"},
        {"health: 5\nhealth: 6", "unit.yaml:2: health: is given twice"},
        {"health: 5\ndrops:\n  - offset: [1, nan]", "unit.yaml:3: drops[0].offset[1]: expected a number"},
        {"health: 5\ndrops:\n  - offset: [1, 2]\n    size: 3", "unit.yaml:4: drops[0].size: unknown field"},
        {"health: 5\ndrops: [", "unit.yaml:"},
        {"health: &loop [*loop]", "unit.yaml:1: health[0]"},
    };
    // The expectation is just a prefix, so the unclosed list pins down the file name but not the
    // parser's own words.
    for (const auto& [text, expected] : cases) EXPECT_THAT(ErrorOf(text), testing::StartsWith(expected)) << text;
}

}  // namespace
}  // namespace engine
