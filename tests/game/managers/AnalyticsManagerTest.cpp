/*
 * Checks which analytics events are sent, which errors are logged, and how often the social
 * service is activated. Each test wakes a manager, steps the frames in which its work happens, and
 * compares the outcome, with events and errors in their order.
 */
#include "game/managers/ManagerTest.h"
#include "game/managers/SocialManager.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AnalyticsManagerTest = ManagerTest;
using SocialManagerTest = ManagerTest;

TEST_F(AnalyticsManagerTest, DropsEventsBeforeTheCheckAndAfterAFailedOne) {
    services.analytics.dependencies = DependencyStatus::Unavailable;
    const auto& analytics = Wake<AnalyticsManager>();
    // This call comes before the dependency check has ended and the next one after it failed, so
    // the check's own error stands between two refusals.
    analytics.LogLevelStartEvent(0);
    Step();
    analytics.LogLevelStartEvent(0);

    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Analytics] not ready!", "[Analytics] Could not resolve all dependencies: Unavailable",
                            "[Analytics] not ready!"));
}

TEST_F(AnalyticsManagerTest, SomeLevelsEndWithAnEventOfTheirOwn) {
    const auto& analytics = StartAnalytics();
    // Ids count from 0 and names from 1, so 9 is sent as 10. This call sends two events; the last
    // one, the same level with the flag set, sends none.
    analytics.LogLevelEndEvent(9, 61.5f, 2, false);
    analytics.LogLevelEndEvent(42, 1.5f, 0, false);
    analytics.LogLevelEndEvent(46, 2.5f, 0, true);
    analytics.LogLevelEndEvent(9, 3.5f, 0, true);

    EXPECT_THAT(TakeEvents(), ElementsAre("level_end level_name=10 success=1 score=2 duration=61.5",
                                          "level_10_end success=1 score=2 duration=61.5",
                                          "level_end level_name=43 success=0 score=0 duration=1.5",
                                          "endless_mode_2 success=0 score=0 duration=2.5"));
}

TEST_F(AnalyticsManagerTest, TheCrashTestRaisesInTheFirstFrameAndThenEverySixtyFirst) {
    Wake<AnalyticsManager>(AnalyticsManagerFields{._crashReportTest = true});
    // Sixty-one frames hold one exception, from frame 1; the next comes in frame 62.
    Step(61);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test exception please ignore")));
    Step();
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(SocialManagerTest, ReportsTheStartAndEveryReturnFromTheBackground) {
    Wake<SocialManager>();
    Step();
    _engine.SetPaused(true);
    // Going to the background adds no activation; the return does.
    EXPECT_EQ(services.social.activations(), 1);
    _engine.SetPaused(false);
    EXPECT_EQ(services.social.activations(), 2);
}

}  // namespace
}  // namespace Game
