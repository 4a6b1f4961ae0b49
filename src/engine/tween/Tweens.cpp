/*
 * Plays timed changes of values, alone or as members of a sequence. A `Tween` is a handle whose
 * methods set up a `TweenState`, and `Tweens` keeps those states in a list. Each frame
 * `Tweens::Advance` moves on the ones that play alone and then drops the ones that have ended,
 * lost a target or joined a sequence. A sequence drives its members itself: `Show` turns its
 * progress into a time, from which `ShowMember` works out each member's own progress.
 */
#include "engine/tween/Tweens.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

struct TweenState : Tracked, std::enable_shared_from_this<TweenState> {
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
        // Whether it stood at its end when last shown, so that its callback runs once a pass.
        bool finished = false;
    };

    // One member whose target is gone stops the whole sequence.
    bool targetsExist() const {
        return (!target || target->alive()) &&
               std::ranges::all_of(members, [](const Member& member) { return member.tween->targetsExist(); });
    }
    bool running() const { return !ended && targetsExist(); }
    bool playsAlone() const { return !inSequence && running(); }

    void Show(float progress) {
        const float amount = Eased(ease, progress);
        // Taken out before the call, so the setup runs once, at the first showing rather than when
        // the tween is made.
        if (begin) apply = std::exchange(begin, nullptr)();
        if (apply) apply(amount);
        for (std::size_t i = 0; i < members.size(); ++i) ShowMember(members[i], amount * duration);
    }

    static void ShowMember(Member& member, float time) {
        TweenState& tween = *member.tween;
        // With a start of 1 and a duration of 2, time 2 shows progress 0.5 and time 3 the end. A
        // member of no duration is over as soon as it starts, so the division below never meets a
        // zero.
        const bool over = time >= member.start + tween.duration;
        // Stored before the early return: a loop that goes back to an earlier time clears it, and
        // the member can finish again.
        const bool wasOver = std::exchange(member.finished, over);
        if (time < member.start || (over && wasOver) || tween.ended) return;
        tween.Show(over ? 1 : (time - member.start) / tween.duration);
        if (over && tween.onComplete) tween.onComplete();
    }

    void Advance(float delta) {
        elapsed += delta;
        if (loop && duration > 0) {
            const float period = *loop == LoopKind::Yoyo ? 2 * duration : duration;
            elapsed = std::fmod(elapsed, period);
            // On a yoyo of duration 2, an elapsed 3 gives 2 - 1.5 = 0.5, on the way back.
            Show(elapsed > duration ? 2 - elapsed / duration : elapsed / duration);
        } else if (elapsed >= duration) {
            Complete();
        } else {
            Show(elapsed / duration);
        }
    }

    void Complete() {
        // Set first, so a callback that completes this same tween finds it inactive and does not
        // recurse.
        ended = true;
        if (loop) return;
        Show(1);
        if (onComplete) onComplete();
    }

    std::optional<Lifetime> target;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    std::function<void()> onComplete;
    std::vector<Member> members;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    std::optional<LoopKind> loop;
    bool realTime = false;
    // Its sequence's shared pointer then keeps it alive, as `Tweens` drops it.
    bool inSequence = false;
    bool ended = false;
};

Tween Tween::Begin(const Tracked& target, float duration, std::function<Apply()> begin) {
    TweenState& state = Tweens::current().Add();
    state.target = target.lifetime();
    state.duration = duration > 0 ? duration : 0;
    state.begin = std::move(begin);
    state.ease = Ease::OutQuad;
    return Tween(state);
}

Tween Tween::Run(const Tracked& target, float duration, Apply apply) {
    return Begin(target, duration, [apply = std::move(apply)] { return apply; });
}

Tween Tween::Sequence() {
    return Tween(Tweens::current().Add());
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::LoopForever(LoopKind kind) const {
    if (_state) _state->loop = kind;
    return *this;
}

Tween Tween::InRealTime() const {
    if (_state) _state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween tween) const {
    return Insert(_state ? _state->duration : 0, tween);
}

Tween Tween::Insert(float time, Tween tween) const {
    if (!_state || !tween._state) return *this;
    tween._state->inSequence = true;
    _state->members.push_back({time, tween._state->shared_from_this()});
    // The length is read now: what is appended to a nested sequence later does not lengthen this
    // one.
    _state->duration = std::max(_state->duration, time + tween._state->duration);
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // An empty sequence has no duration, so its callback runs when its start is reached.
    return Append(Sequence().OnComplete(std::move(callback)));
}

bool Tween::active() const {
    return _state && _state->running();
}

void Tween::Kill() const {
    // Neither shows the end nor runs the callback; a sequence plays on past a killed member.
    if (_state) _state->ended = true;
}

void Tween::Complete() const {
    if (active()) _state->Complete();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Advance() {
    const Clock& clock = Clock::current();
    // What a callback starts meanwhile plays from the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Refers to the state, not to the list's slot, which moves if a callback adds a tween.
        TweenState& tween = *_tweens[i];
        if (!tween.playsAlone()) continue;
        Guarded([&] { tween.Advance(tween.realTime ? clock.unscaledDeltaTime() : clock.deltaTime()); });
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->playsAlone(); });
}

void Tweens::CompleteAll() {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->playsAlone()) Guarded([&] { _tweens[i]->Complete(); });
    }
}

std::size_t Tweens::runningCount() const {
    return std::ranges::count_if(_tweens, &TweenState::playsAlone);
}

TweenState& Tweens::Add() {
    return *_tweens.emplace_back(std::make_shared<TweenState>());
}

}  // namespace engine
