#include "engine/ui/Ui.h"
#include "game/controllers/menu/MenuTest.h"

namespace support {
namespace {

struct Outbox : MailService {
    void Send(const MailMessage& message) override { messages.push_back(message); }

    std::vector<MailMessage> messages;
};

class RatingTest : public MenuTest {
protected:
    bool IsAskedAfterLevel(int levelId) {
        game->StartLevel(levelId);
        LeaveBattle();
        return IsShown("RatePopUp");
    }

    void WriteFeedback() {
        ASSERT_TRUE(IsAskedAfterLevel(4));
        LocalServices::current().analytics.sent.Add([this](const AnalyticsEvent& event) { events.push_back(event); });
        Tap({"Rate2"});
        EXPECT_FALSE(IsEnabled("Send"));
        Tap({"Feedback"});
        Ui::current().TypeText("Zäh 🏰");
        EXPECT_EQ(TextOf("FeedbackLength"), "6/200");
    }

    std::vector<AnalyticsEvent> events;
};

TEST_F(RatingTest, IsAskedForOnceAfterTheFifthLevel) {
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

}  // namespace
}  // namespace support
