/*
 * Starts the game from its boot scene, or from a wrong one, and checks that it reaches the menu
 * even when services fail. A test sets the failure flags on the local services first and then
 * waits for the menu, since the wait is what lets the start-up run. What happened is read from the
 * captured log, the errors taken from the game and the order of loaded scenes.
 */
#include "engine/core/Screen.h"
#include "engine/services/LocalServices.h"
#include "game/managers/LevelManager.h"
#include "support/GameTest.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BootTest : public GameTest {
protected:
    static LocalStartup& startup() { return LocalServices::current().startup; }

    // The listener writes into the log, so the log is declared first and outlives it: members are
    // destroyed in reverse order.
    std::vector<std::string> log;
    LogListener listener{[this](LogLevel, std::string_view text) { log.emplace_back(text); }};
};

TEST_F(BootTest, ReachesTheMenuWithoutLoggingThePushToken) {
    game->WaitForMenu();
    EXPECT_EQ(Screen::current().targetFrameRate, 30);
    // This shows that the service did log something, so the missing token below is not just due to
    // silence.
    EXPECT_THAT(log, Contains(HasSubstr("[PushNotificationsService]")));
    EXPECT_THAT(log, Not(Contains(HasSubstr(startup().pushToken()))));

    startup().notificationReceived("Your farms miss you");
    EXPECT_EQ(log.back(), "Received a notification!");
}

TEST_F(BootTest, GoesOnWithoutPushNotifications) {
    startup().pushRegistrationFails = true;
    game->WaitForMenu();
    EXPECT_THAT(log, Contains("Failed to retrieve a push notification token."));
}

TEST_F(BootTest, ReachesTheMenuWhenTheServicesFail) {
    for (bool LocalStartup::*failure : {&LocalStartup::initializationFails, &LocalStartup::dataCollectionFails}) {
        // A new launch for each flag keeps the first failure from leaking into the second round,
        // where exactly one error is expected again.
        Launch();
        startup().*failure = true;
        game->WaitForMenu();
        EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("The services failed to start")));
    }
}

TEST_F(BootTest, ASceneOpenedOutOfOrderFindsItsWayThroughTheBootScene) {
    const std::vector<std::vector<int>> routes{{Scenes::kMainMenu, Scenes::kBoot, Scenes::kMainMenu},
                                               {Scenes::kLevel, Scenes::kMainMenu, Scenes::kBoot, Scenes::kMainMenu}};
    for (const std::vector<int>& route : routes) {
        Launch({.firstScene = route.front()});
        std::vector<int> visited;
        // Declared after the list it guards, the owner is destroyed first, while the list that the
        // listener writes to still exists.
        const Tracked owner;
        Scene::current().loaded.Add(owner, [&visited](int index) { visited.push_back(index); });
        game->WaitForMenu();
        EXPECT_EQ(visited, route);
        EXPECT_EQ(world().count(), 0);
    }
}

}  // namespace
}  // namespace support
