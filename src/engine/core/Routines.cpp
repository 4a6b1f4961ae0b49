/*
 * Runs each started coroutine as a chain of frames linked by their callers. Awaiting records in
 * the shared RoutineRun either a called routine, as the new innermost frame, or a pending wait;
 * Continue reads these once the resumed frame hands control back. Start gives a routine its first
 * turn, and each Resume gives it one more if its wait is over.
 */
#include "engine/core/Routines.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

// One started routine, with the routines that it is waiting for.
struct RoutineRun : Tracked {
    RoutineRun(Lifetime owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool running() const { return !ended && owner.alive(); }

    // Runs on until a wait or the end, passing into called routines and back out of them.
    void Continue() {
        // A pass that leaves no wait has entered a called routine or finished one, so the loop
        // goes on. An outer routine that awaits an inner one without waits takes three passes:
        // outer, inner, outer again.
        for (wait = nullptr; !wait && !ended;) {
            const Routine::Frame frame = innermost;
            frame.resume();
            if (!frame.done()) continue;
            innermost = frame.promise().caller;
            // Keeps an end that the routine set itself, by stopping its own handle while it ran.
            ended = ended || !innermost;
            // A called routine's exception normally reaches its caller through await_resume; here
            // only that of an ended run is left to throw.
            if (ended && frame.promise().exception) std::rethrow_exception(frame.promise().exception);
        }
    }

    void ContinueIfDue() {
        try {
            // The owner is tested first, since a condition may use it.
            if (running() && (!wait || wait->over())) Continue();
        } catch (...) {
            ended = true;
            Log::CurrentException();
        }
    }

    Lifetime owner;
    Routine routine;
    Routine::Frame innermost;
    // Points into the suspended frame, so Continue clears it before resuming.
    const Wait* wait = nullptr;
    bool ended = false;
};

void Routine::await_suspend(Frame caller) const {
    _frame.promise().caller = caller;
    _frame.promise().run = caller.promise().run;
    _frame.promise().run->innermost = _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().run->wait = this;
}

Seconds::Seconds(float seconds) : _end(Clock::current().time() + seconds) {}
bool Seconds::over() const {
    return Clock::current().time() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Clock::current().unscaledTime() + seconds) {}
bool RealSeconds::over() const {
    return Clock::current().unscaledTime() >= _end;
}

bool RoutineHandle::running() const {
    return _run && _run->running();
}

void RoutineHandle::Stop() const {
    if (_run) _run->ended = true;
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(const Tracked& owner, Routine routine) {
    const Routine::Frame frame = routine._frame;
    RoutineRun& run = *_runs.emplace_back(std::make_unique<RoutineRun>(owner.lifetime(), std::move(routine)));
    // Must precede the first turn, in which awaits find the run through the promise.
    frame.promise().run = &run;
    run.innermost = frame;
    run.ContinueIfDue();
    return RoutineHandle(run);
}

void Routines::Resume() {
    const std::size_t startedBefore = _runs.size();
    // Goes by index because a routine may start others, which can move the vector's storage. Those
    // have had their first turn already.
    for (std::size_t i = 0; i < startedBefore; ++i) _runs[i]->ContinueIfDue();
    // Erasing destroys the frames, so it waits until none of them is running.
    std::erase_if(_runs, [](const auto& run) { return !run->running(); });
}

}  // namespace engine
