/*
 * Builds one endless sequence on activation, with the spin inserted at time 0 so that it runs
 * beside the hop, not after it.
 */
#include "game/effects/JumpAndRotationEffect.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void JumpAndRotationEffect::OnActivate() {
    _sequence = Tween::Sequence()
                    .Append(TweenLocalJump(object(), object().localPosition(), jumpHeight, jumpCycleDuration))
                    .Insert(0, TweenLocalTurn(object(), kUp, 360, rotationCycleDuration).SetEase(Ease::Linear))
                    .LoopForever(LoopKind::Restart);
}

}  // namespace Game
