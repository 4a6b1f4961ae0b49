/*
 * Walks each requested object through its loading states, one step per run: a request in its
 * initial state starts an instantiation, and a loading one is polled until it succeeds or fails.
 * The outcome is kept in the entity's component, where other systems read it.
 */
#include "game/systems/level/AddressableAssetSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

using State = AddressablesAsset::State;

void StartLoading(GameEntity entity, AddressablesAsset& asset) {
    asset.operationHandle = Assets::current().Instantiate(asset.assetReference, asset.startedPosition);
    asset.state = State::Loading;
    // Releasing the handle is what takes the component off, and GameCleanupSystem relies on that
    // when it releases a valid handle. The test covers a component that is already gone by then.
    asset.operationHandle.OnReleased([entity] {
        if (entity.hasAddressablesAsset()) entity.RemoveAddressablesAsset();
    });
}

void CheckLoading(AddressablesAsset& asset) {
    switch (asset.operationHandle.status()) {
        case LoadStatus::Succeeded:
            asset.gameObject = asset.operationHandle.result();
            asset.state = State::Displaying;
            break;
        case LoadStatus::Failed:
            Log::Error("[AddressableAssetSystem] Error asset loading: '{}'", asset.assetReference.subObjectName());
            // A failed load is treated like an object that was given up, so the cleanup pass
            // releases it.
            asset.state = State::Destroying;
            break;
        case LoadStatus::Running: break;
    }
}

}  // namespace

AddressableAssetSystem::AddressableAssetSystem(GameContext& context)
    : _addressablesAssetGroup(context.GetGroup(GameMatcher::AddressablesAsset)) {}

void AddressableAssetSystem::Execute() {
    for (GameEntity entity : _addressablesAssetGroup) {
        AddressablesAsset& asset = entity.addressablesAsset();
        // Checked before the state, so that no load is ever started for an empty reference on an
        // entity that is not inited.
        if (!entity.isInited() && asset.assetReference.empty()) {
            entity.Destroy();  // an optional object that the settings leave out
        } else if (asset.state == State::Initialization) {
            StartLoading(entity, asset);
        } else if (asset.state == State::Loading) {
            CheckLoading(asset);
        }
    }
}

}  // namespace Game
