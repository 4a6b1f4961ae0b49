// A tween changes a value over time; a sequence plays tweens along one time line. Both start when they are made, go on
// for an inactive target, and are dropped when their target is gone.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

enum class LoopKind { Restart, Yoyo };

// A small handle. Every operation is harmless on a tween that has ended or was never made.
class Tween {
public:
    // Shows the state at an eased amount, which runs from 0 to 1.
    using Apply = std::function<void(float amount)>;

    Tween() = default;

    // `begin` runs when the tween first plays, so that inside a sequence it starts from what earlier ones left.
    static Tween Begin(const Tracked& target, float duration, std::function<Apply()> begin);
    static Tween Run(const Tracked& target, float duration, Apply apply);
    // Moves a property of `target` to `end`: `Tween::To(image, &Image::color, &Image::setColor, kWhite, 0.5f)`.
    template <class Target, class Getter, class Setter, class T>
    static Tween To(Target& target, Getter get, Setter set, T end, float duration) {
        return Begin(target, duration, [=, &target]() -> Apply {
            return [=, &target, start = T(std::invoke(get, target))](float amount) {
                std::invoke(set, target, amount == 1 ? end : Lerp(start, end, amount));
            };
        });
    }
    static Tween Sequence();

    // Out-quad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween LoopForever(LoopKind kind) const;
    // Ignores the time scale.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;

    // Hand a new tween over to this sequence: after what it holds so far, or at a time.
    Tween Append(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendCallback(std::function<void()> callback) const;

    // Whether it is still running.
    bool active() const;
    // Stops it where it is.
    void Kill() const;
    // Sends it to its end and runs its callbacks. An endless one just stops.
    void Complete() const;

private:
    explicit Tween(Handle<TweenState> state) : _state(state) {}

    Handle<TweenState> _state;
};

}  // namespace engine
