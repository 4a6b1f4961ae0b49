/*
 * Writes events to a journal in a temporary folder and reads the files back, to check that their
 * size stays bounded and that an uncaught error is recorded as one line of valid JSON.
 */
#include "engine/services/EventJournal.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(EventJournalTest, StaysBoundedAndKeepsTheNewestLines) {
    const support::TemporaryFolder folder;
    const EventJournal journal(folder.path(), 1000);
    // The ending checked below takes at least 27 bytes a line, so 100 lines exceed the 2000 that
    // both files may hold, and older ones must go.
    for (std::int64_t number = 0; number < 100; ++number) journal.Append("event", {"tick", {{"number", number}}});

    EXPECT_LE(folder.Read("events.jsonl").size(), 1000U);
    EXPECT_LE(folder.Read("events.previous.jsonl").size(), 1000U);
    EXPECT_THAT(folder.Read("events.jsonl"), testing::EndsWith("\"parameters\":{\"number\":99}}\n"));
}

TEST(EventJournalTest, AnUncaughtErrorBecomesOneLineOfJson) {
    const support::TemporaryFolder folder;
    const Engine engine({.folders = UserFolders::Under(folder.path())});
    // A raw line break would split the record, and the byte 0xff is never valid in UTF-8, so
    // neither can be written as it stands.
    Guarded([] { throw std::runtime_error("two\nlines and a stray \xff"); });

    const auto text = folder.Read("state/events.jsonl");
    EXPECT_EQ(std::ranges::count(text, '\n'), 1);
    const auto line = nlohmann::json::parse(text);
    EXPECT_EQ(line["kind"], "crash");
    EXPECT_THAT(line["parameters"]["message"].get<std::string>(), testing::HasSubstr("two\nlines"));
}

}  // namespace
}  // namespace engine
