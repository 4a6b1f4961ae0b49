/*
 * Checks when routines and tasks of a component run and what ends them: an exception, a
 * deactivation or the death of the owner. The small coroutines of the fixture leave their traces
 * in _notes and _count.
 */
#include "engine/EngineTest.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    Routine Count() {
        // Counts before it first waits, so a start alone makes it 1.
        for (;; co_await NextFrame()) ++_count;
    }
    template <class Time>
    Routine NoteAfter(float seconds, std::string note) {
        co_await Time(seconds);
        _notes.push_back(note);
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine Chain() {
        // A condition that already holds does not suspend, so the note is there when StartRoutine
        // returns.
        co_await Until([] { return true; });
        _notes.emplace_back("at once");
        co_await NoteAfter<Seconds>(1, "inner");
        co_await Throw();
        _notes.emplace_back("never");
    }
    Routine Hide() {
        _owner.object().SetActive(false);
        co_await Count();
    }

    Component& _owner = Scene::current().Create("owner").Add<Component>();
    std::vector<std::string> _notes;
    int _count = 0;
};

TEST_F(RoutineTest, RunsAtOnceCallsOthersAndEndsAtAnException) {
    const RoutineHandle chain = _owner.StartRoutine(Chain());
    EXPECT_THAT(_notes, ElementsAre("at once"));
    Run(2);
    EXPECT_THAT(_notes, ElementsAre("at once", "inner"));
    // The exception passes from Throw through Chain, which skips "never", and is logged. Taking
    // the error here keeps the fixture's destructor from failing the test.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_FALSE(chain.running());
    // Stopping a routine that has already ended must do no harm.
    chain.Stop();
}

TEST_F(RoutineTest, OnlyRealSecondsPassAtTimeScaleZero) {
    Clock::current().setTimeScale(0);
    _owner.StartRoutine(NoteAfter<Seconds>(1, "game"));
    _owner.StartRoutine(NoteAfter<RealSeconds>(1, "real"));
    Run(2);
    EXPECT_THAT(_notes, ElementsAre("real"));
}

TEST_F(RoutineTest, ARoutineDiesWithTheActivationAndATaskWithItsOwner) {
    _owner.StartTask(NoteAfter<Seconds>(1, "task"));
    _owner.StartTask(NoteAfter<Seconds>(3, "too late"));
    _owner.StartRoutine(NoteAfter<Seconds>(1, "routine"));
    _owner.StartRoutine(Hide());
    Run(2);
    _owner.object().Destroy();
    Run(2);
    EXPECT_THAT(_notes, ElementsAre("task"));
    // Hide runs on to its next wait after it has deactivated its own object, so Count gets to 1
    // and no further.
    EXPECT_EQ(_count, 1);
}

}  // namespace
}  // namespace engine
