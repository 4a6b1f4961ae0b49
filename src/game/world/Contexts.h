// The entity world: three contexts under one root, which lives for the whole run and is emptied between levels.
#pragma once

#include <array>

#include "engine/ecs/Context.h"
#include "game/components/Components.h"
#include "game/world/Matchers.h"

using GameGroup = engine::ecs::Group<GameEntity>;
using InputGroup = engine::ecs::Group<InputEntity>;

class GameContext : public engine::ecs::Context<GameEntity> {
public:
    GameContext();

    ECS_UNIQUE_DATA(GameComponentsLookup, Game::EnemySpawner, EnemySpawner, enemySpawner)
    ECS_UNIQUE_DATA(GameComponentsLookup, Game::Hero, Hero, hero)
    ECS_UNIQUE_DATA(GameComponentsLookup, Game::Level, Level, level)

    GameEntity castleEntity() { return UniqueEntity(GameComponentsLookup::Castle); }
    bool isCastle() { return static_cast<bool>(castleEntity()); }
    // Makes a flagged entity, or destroys the whole castle.
    void setCastle(bool value);
};

class InputContext : public engine::ecs::Context<InputEntity> {
public:
    InputContext();
};

class RenderingContext : public engine::ecs::Context<RenderingEntity> {
public:
    RenderingContext();

    ECS_UNIQUE_DATA(RenderingComponentsLookup, Game::MainCamera, MainCamera, mainCamera)
};

class Contexts {
public:
    static Contexts& sharedInstance();

    std::array<engine::ecs::EntityStore*, 3> allContexts() { return {&game, &input, &rendering}; }
    void Reset();

    GameContext game;
    InputContext input;
    RenderingContext rendering;
};
