// Routines are coroutines that run over several frames:
//
//     Routine Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await Until([this] { return IsClear(); });
//         co_await Swing();  // another routine, run to its end
//     }
//
// Write them as functions or methods that take their arguments by value; a lambda's captures would not outlive a wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// The base of the waits. A wait is looked at in each round of routines that begins after it was made.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    virtual bool over() const = 0;

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool over() const override { return true; }
};

// Seconds of game time, which stand still at time scale 0.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool over() const override;

private:
    double _end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool over() const override;

private:
    double _end;
};

// Does not wait at all when the condition holds already.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return over(); }
    bool over() const override { return _condition(); }

private:
    std::function<bool()> _condition;
};

// Refers to a started routine. Stopping one that has ended is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineRun> run) : _run(run) {}

    bool running() const;
    void Stop() const;

private:
    Handle<RoutineRun> _run;
};

}  // namespace engine
