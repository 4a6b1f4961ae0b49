// Loads the objects that entities ask for, and marks each as displaying once it is there.
#pragma once

#include "game/world/System.h"

namespace Game {

class AddressableAssetSystem : public System {
public:
    explicit AddressableAssetSystem(GameContext& context);

    void Execute() override;

private:
    GameGroup _addressablesAssetGroup;
};

}  // namespace Game
