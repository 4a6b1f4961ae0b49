// Reports an activation to the social service at start-up and whenever the game returns from the background.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

class SocialManager : public Component {
public:
    static inline Handle<SocialManager> instance;

    void Init();

private:
    void OnWake() override;
    void OnPause(bool paused) override;
};

}  // namespace Game
