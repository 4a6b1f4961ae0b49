// The entities of the three contexts, with the operations that follow from the table of kinds:
//
//     entity.AddHealZone(4.f);  entity.ReplaceHealZone(9.f);  entity.RemoveHealZone();
//     if (entity.hasHealZone()) entity.healZone().sqrRange *= 2;
//     if (!entity.isInited()) entity.setInited(true);
//
// Changing a record in place is not seen by groups or reactive systems.
#pragma once

#include "engine/ecs/Kinds.h"
#include "game/components/Kinds.h"

struct GameComponentsLookup {
    ECS_LOOKUP(GAME_KINDS)
};

struct InputComponentsLookup {
    ECS_LOOKUP(INPUT_KINDS)
};

struct RenderingComponentsLookup {
    ECS_LOOKUP(RENDERING_KINDS)
};

#define DECLARE_RECORD(Kind, kind) struct Kind;
#define NO_RECORD(Kind)
namespace Game {
GAME_KINDS(DECLARE_RECORD, NO_RECORD)
INPUT_KINDS(DECLARE_RECORD, NO_RECORD)
RENDERING_KINDS(DECLARE_RECORD, NO_RECORD)
}  // namespace Game
#undef DECLARE_RECORD
#undef NO_RECORD

#define DATA_OPERATIONS(Kind, kind) ECS_DATA_OPERATIONS(Lookup, Game::Kind, Kind, kind)
#define FLAG_OPERATIONS(Kind) ECS_FLAG_OPERATIONS(Lookup, Kind)

class GameEntity : public engine::ecs::Entity {
public:
    using Lookup = GameComponentsLookup;
    using Entity::Entity;

    GAME_KINDS(DATA_OPERATIONS, FLAG_OPERATIONS)
};

class InputEntity : public engine::ecs::Entity {
public:
    using Lookup = InputComponentsLookup;
    using Entity::Entity;

    INPUT_KINDS(DATA_OPERATIONS, FLAG_OPERATIONS)
};

class RenderingEntity : public engine::ecs::Entity {
public:
    using Lookup = RenderingComponentsLookup;
    using Entity::Entity;

    RENDERING_KINDS(DATA_OPERATIONS, FLAG_OPERATIONS)
};

#undef DATA_OPERATIONS
#undef FLAG_OPERATIONS
