// One matcher for each component kind, from which systems build their groups:
//
//     context.GetGroup(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::Inited).NoneOf(GameMatcher::Death))
#pragma once

#include "engine/ecs/Matcher.h"
#include "game/components/Entities.h"

using engine::ecs::Matcher;

// Variadic because data kinds come with two names and flags with one; the same macro can then
// serve as both arguments of a list.
#define KIND_MATCHER(Kind, ...) ECS_MATCHER(Lookup, Kind)

struct GameMatcher : engine::ecs::Matchers {
    using Lookup = GameComponentsLookup;

    // Lookup is found inside the struct, so each struct must declare it under that name.
    GAME_KINDS(KIND_MATCHER, KIND_MATCHER)
};

struct InputMatcher : engine::ecs::Matchers {
    using Lookup = InputComponentsLookup;

    INPUT_KINDS(KIND_MATCHER, KIND_MATCHER)
};

struct RenderingMatcher : engine::ecs::Matchers {
    using Lookup = RenderingComponentsLookup;

    RENDERING_KINDS(KIND_MATCHER, KIND_MATCHER)
};

#undef KIND_MATCHER
