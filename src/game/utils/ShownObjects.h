// The life of an entity's object, as its owner sees it: ask for it, set it up once it shows, use it, give it up.
#pragma once

#include "game/world/Contexts.h"

namespace Game {

// The entities of a kind whose object is on its way, and those whose object has been set up.
constexpr Matcher NotInited(Matcher kind) {
    return kind.AllOf(GameMatcher::AddressablesAsset).NoneOf(GameMatcher::Inited);
}

constexpr Matcher Shown(Matcher kind) {
    return kind.AllOf(GameMatcher::AddressablesAsset, GameMatcher::Inited);
}

// Loading starts in the next pass. With an empty address the entity is destroyed there instead.
void RequestObject(GameEntity entity, const AssetReference& address, Vec3 position = {});
// Makes an entity and asks for its object.
GameEntity CreateShownEntity(GameContext& context, const AssetReference& address, Vec3 position = {});

// None while the object loads and once it, or the entity, is gone.
inline Handle<SceneObject> ObjectOf(GameEntity entity) {
    return entity.hasAddressablesAsset() ? entity.addressablesAsset().gameObject : Handle<SceneObject>();
}

inline Vec3 PositionOf(GameEntity entity) {
    return entity.addressablesAsset().gameObject->position();
}

bool IsDisplaying(GameEntity entity);

// Whether the object shows and has been set up.
inline bool IsReady(GameEntity entity) {
    return entity.isInited() && IsDisplaying(entity);
}

// Whether the object has been given up and awaits its release.
bool IsDestroying(GameEntity entity);

// The object is released at the end of the frame and the entity destroyed after it.
void GiveUpObject(GameEntity entity);

// Sets up each entity of the group whose object has come to show, then flags it Inited.
template <class SetUp>
void InitShownObjects(const GameGroup& notInited, SetUp setUp) {
    for (GameEntity entity : notInited) {
        if (!IsDisplaying(entity)) continue;
        setUp(entity);
        entity.setInited(true);
    }
}

void InitShownObjects(const GameGroup& notInited);

// Advances the timer of an effect by the frame and gives its object up once the duration is past. Returns whether the
// effect goes on.
bool AdvanceTimedEffect(GameEntity effect, float& timer, float duration);

}  // namespace Game
