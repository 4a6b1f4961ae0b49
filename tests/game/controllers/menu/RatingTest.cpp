/*
 * Follows the rating prompt from the battle that brings it up to what becomes of the answer. A
 * high rating opens the store page, while a low one asks for a text and mails it. The mail
 * services below decide how sending ends: delivered, refused, or impossible because there is none.
 * Only a delivered mail is reported to analytics; a refused one is kept in a file of JSON lines.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/Ui.h"
#include "game/controllers/menu/MenuTest.h"

namespace support {
namespace {

// Declaring one is enough to receive the mail: the tests hand it to nobody, so its scope decides
// how long it serves.
struct Outbox : MailService {
    void Send(const MailMessage& message) override { messages.push_back(message); }

    std::vector<MailMessage> messages;
};

struct RefusingServer : MailService {
    void Send(const MailMessage&) override { throw std::runtime_error("554 refused"); }
};

class RatingTest : public MenuTest {
protected:
    // The level is left unfinished, so the prompt depends on which level was played, not on
    // winning it.
    bool IsAskedAfterLevel(int levelId) {
        game->StartLevel(levelId);
        LeaveBattle();
        return IsShown("RatePopUp");
    }

    void WriteFeedback() {
        ASSERT_TRUE(IsAskedAfterLevel(4));
        // Listening starts only once the prompt is up, so the events of the level before it are
        // not collected.
        LocalServices::current().analytics.sent.Add([this](const AnalyticsEvent& event) { events.push_back(event); });
        Tap({"Rate2"});
        EXPECT_FALSE(IsEnabled("Send"));
        Tap({"Feedback"});
        Ui::current().TypeText("Zäh 🏰");
        // The counter goes by UTF-16 units: four for the letters and the space, two for the
        // castle. Code points would give 5, bytes 9.
        EXPECT_EQ(TextOf("FeedbackLength"), "6/200");
    }

    // Every line of the file that keeps unsent feedback.
    std::vector<nlohmann::json> UnsentFeedbackLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream text(home.Read("state/unsent-feedback.jsonl"));
        // A broken line makes parse throw, which fails the test.
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::vector<AnalyticsEvent> events;
};

TEST_F(RatingTest, IsAskedForOnceAfterTheFifthLevel) {
    // Index 3 is the fourth level, one too early; index 4 is the fifth.
    EXPECT_FALSE(IsAskedAfterLevel(3));
    game->StartEndlessMode();
    LeaveBattle();
    EXPECT_FALSE(IsShown("RatePopUp"));

    ASSERT_TRUE(IsAskedAfterLevel(4));
    Tap({"Rate4"});
    EXPECT_EQ(LocalServices::current().links.lastOpened(), "market://details?id=org.bannerhold.Bannerhold");
    EXPECT_FALSE(IsShown("Feedback"));

    Restart();
    EXPECT_FALSE(IsAskedAfterLevel(4));
}

TEST_F(RatingTest, IsAskedForAfterAQuarterOfAnHour) {
    // One second more than 15 * 60 = 900, so that even an early level brings up the prompt.
    game->engine().Step(901);
    EXPECT_TRUE(IsAskedAfterLevel(1));
}

TEST_F(RatingTest, APoorOneIsMailed) {
    WriteFeedback();
    Outbox outbox;
    Tap({"Send"});

    ASSERT_EQ(outbox.messages.size(), 1U);
    EXPECT_EQ(outbox.messages[0].subject, "Rate: 2");
    EXPECT_EQ(outbox.messages[0].body, "Zäh 🏰");
    EXPECT_THAT(events, testing::ElementsAre(AnalyticsEvent{"ChoiceRate", {{"rate", std::int64_t{2}}}}));
}

TEST_F(RatingTest, WithoutAMailAccountThePromptJustCloses) {
    WriteFeedback();
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    Tap({"Send"});

    EXPECT_THAT(log, testing::StartsWith("Email error: no mail account"));
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_FALSE(IsShown("RatePopUp"));
}

TEST_F(RatingTest, RefusedFeedbackIsKeptAndASecondIsAddedToIt) {
    const RefusingServer server;
    WriteFeedback();
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    Tap({"Send"});
    ASSERT_FALSE(IsShown("RatePopUp"));
    EXPECT_THAT(log, testing::HasSubstr((home.path() / "state/unsent-feedback.jsonl").string()));
    EXPECT_THAT(events, testing::IsEmpty());

    // The prompt comes only once, so its mark is cleared to be asked again within the same run.
    saved().SetInt(SavedKeys::kRateShown, 0);
    ASSERT_TRUE(IsAskedAfterLevel(4));
    Tap({"Rate1", "Feedback"});
    Ui::current().TypeText("second");
    Tap({"Send"});

    const auto lines = UnsentFeedbackLines();
    // The second text is appended; the first line must come through unchanged.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["rate"], 2);
    EXPECT_EQ(lines[0]["text"], "Zäh 🏰");
    EXPECT_THAT(lines[0]["time"].get<std::string>(),
                testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z)"));
    EXPECT_EQ(lines[1]["rate"], 1);
    EXPECT_EQ(lines[1]["text"], "second");
}

TEST_F(RatingTest, FeedbackThatCannotBeKeptIsAnErrorAndThePromptStillCloses) {
    const RefusingServer server;
    // A directory in the file's place makes opening it for writing fail.
    std::filesystem::create_directories(home.path() / "state/unsent-feedback.jsonl");
    WriteFeedback();
    Tap({"Send"});

    EXPECT_FALSE(IsShown("RatePopUp"));
    EXPECT_THAT(game->TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot keep the unsent feedback")));
}

}  // namespace
}  // namespace support
