/*
 * Keeps the life of an entity's object in the state of its AddressablesAsset: a request adds the
 * component, and giving up only marks it Destroying. An entity without the component is neither
 * displaying nor destroying.
 */
#include "game/utils/ShownObjects.h"

#include "engine/core/Clock.h"

namespace Game {

using State = AddressablesAsset::State;

void RequestObject(GameEntity entity, const AssetReference& address, Vec3 position) {
    entity.AddAddressablesAsset({.assetReference = address, .startedPosition = position});
}

GameEntity CreateShownEntity(GameContext& context, const AssetReference& address, Vec3 position) {
    const GameEntity entity = context.CreateEntity();
    RequestObject(entity, address, position);
    return entity;
}

bool IsDisplaying(GameEntity entity) {
    return entity.hasAddressablesAsset() && entity.addressablesAsset().state == State::Displaying;
}

bool IsDestroying(GameEntity entity) {
    return entity.hasAddressablesAsset() && entity.addressablesAsset().state == State::Destroying;
}

void GiveUpObject(GameEntity entity) {
    if (entity.hasAddressablesAsset()) entity.addressablesAsset().state = State::Destroying;
}

void InitShownObjects(const GameGroup& notInited) {
    InitShownObjects(notInited, [](GameEntity) {});
}

bool AdvanceTimedEffect(GameEntity effect, float& timer, float duration) {
    timer += DeltaTime();
    // The frame that lands exactly on the duration still counts as running: with 0.25 s and 0.1 s
    // frames, the object is given up on the third.
    if (timer <= duration) return true;
    GiveUpObject(effect);
    return false;
}

}  // namespace Game
