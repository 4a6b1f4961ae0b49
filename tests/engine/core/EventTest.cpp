/*
 * Pins down what listeners may do to an event's list while it is raised, and what ends a listener.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EventTest, ListenersMayChangeTheListWhileItIsRaised) {
    Event<> event;
    const Tracked first;
    const Tracked second;
    std::string calls;
    event.Add(first, [&] {
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { calls += 'c'; });
        calls += 'a';
    });
    event.Add(second, [&] { calls += 'b'; });
    // The first raise calls only 'a': the second listener is removed before its turn, and the new
    // one waits for the next raise.
    event();
    event();
    EXPECT_EQ(calls, "ac");
}

TEST(EventTest, AListenerEndsWithItsOwnerAndClearSparesTheBoundOnes) {
    Event<char> event;
    std::string calls;
    // The temporary owner dies with this statement, before the event is raised.
    event.Add(Tracked(), [&](char) { calls += "gone"; });
    event.Add([&](char) { calls += '+'; });
    event.Bind([&](char letter) { calls += letter; });
    event('a');
    event.Clear();
    event('b');
    EXPECT_EQ(calls, "+ab");
}

}  // namespace
}  // namespace engine
