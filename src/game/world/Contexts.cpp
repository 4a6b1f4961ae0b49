/*
 * Registers the component kinds of each context from the shared lists, and holds the one set of
 * contexts.
 */
#include "game/world/Contexts.h"

using engine::ecs::KindInfo;

#define DATA_INFO(Kind, kind) KindInfo::Of<Game::Kind>(#Kind),
#define FLAG_INFO(Kind) KindInfo{#Kind},

GameContext::GameContext() : Context("Game", {GAME_KINDS(DATA_INFO, FLAG_INFO)}) {}

InputContext::InputContext() : Context("Input", {INPUT_KINDS(DATA_INFO, FLAG_INFO)}) {}

RenderingContext::RenderingContext() : Context("Rendering", {RENDERING_KINDS(DATA_INFO, FLAG_INFO)}) {}

void GameContext::setCastle(bool value) {
    // Without this check a second castle could be made.
    if (value == isCastle()) return;
    if (value) {
        CreateEntity().setCastle(true);
    } else {
        castleEntity().Destroy();
    }
}

Contexts& Contexts::sharedInstance() {
    // Built on the first call and kept until the program ends; Reset empties the contexts without
    // replacing them.
    static Contexts contexts;
    return contexts;
}

void Contexts::Reset() {
    for (engine::ecs::EntityStore* context : allContexts()) context->Reset();
}
