// Links an entity to the object that shows it, which is loaded by address and released explicitly. Anyone may ask for
// an object or give one up (see game/utils/ShownObjects.h); AddressableAssetSystem loads and GameCleanupSystem
// releases, which takes this component off the entity.
#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/LoadHandle.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Game {

struct AddressablesAsset {
    enum class State { Initialization, Loading, Displaying, Destroying };

    State state = State::Initialization;
    AssetReference assetReference{};
    Handle<SceneObject> gameObject{};  // from Displaying on
    LoadHandle operationHandle{};      // from Loading on
    Vec3 startedPosition{};
};

}  // namespace Game
