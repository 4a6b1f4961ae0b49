/*
 * Runs a frame over a set of facilities that it builds and tears down in a fixed order. Step goes
 * from time and input, through loads, components and routines, to animation, layout and
 * preferences, so that later stages work on what the earlier ones left. An event ties the scene to
 * the assets: when a scene unloads, its loads are dropped.
 */
#include "engine/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "engine/localization/Localization.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace engine {

// Each may use those above it.
struct Engine::Facilities {
    explicit Facilities(const EngineOptions& options) : options(options) {}

    // Comes first because initializers below read it. Members are destroyed in reverse order, so
    // without the explicit Clear in ~Engine the assets would go before the scene's objects.
    EngineOptions options;
    Clock clock;
    Random random{options.seed};
    Screen screen{options.screenWidth, options.screenHeight};
    Preferences preferences{options.folders.data};
    Localization localization;
    LocalServices services{options.folders, options.opensLinks};

    Pointers pointers;
    Ui ui;
    Audio audio;

    Routines routines;
    Tweens tweens;
    Graphics graphics;
    DebugDraw debugDraw;
    Physics physics;
    Navigation navigation;

    Scene scene;
    Assets assets;
};

Engine::Engine(const EngineOptions& options) : _facilities(std::make_unique<Facilities>(options)) {
    // Capturing `this` holds because an Engine can be neither copied nor moved.
    _facilities->scene.unloaded.Bind([this] { _facilities->assets.Abandon(); });
}

// The scene goes first, while everything that its components use still exists.
Engine::~Engine() {
    _facilities->scene.Clear();
}

void Engine::Step(float realSeconds) {
    Facilities& all = *_facilities;
    all.clock.Advance(realSeconds);
    all.debugDraw.DropExpired(all.clock.unscaledDeltaTime());
    all.pointers.Dispatch();

    all.services.Step(all.clock.unscaledDeltaTime());
    // Builds what earlier steps asked for. A load requested during the frames below waits for the
    // next step.
    all.assets.FinishLoads();
    all.scene.RunFirstFrames();
    all.scene.RunFrames();
    all.routines.Resume();

    all.tweens.Advance();
    all.graphics.Animate(all.clock.deltaTime());
    Guarded([&all] { all.navigation.Advance(); });

    all.scene.FinishFrame();
    all.ui.LayOut();
    all.preferences.Commit();
}

void Engine::SetPaused(bool paused) {
    if (paused) _facilities->pointers.CancelAll();
    _facilities->audio.SetPaused(paused);
    _facilities->scene.NotifyPause(paused);
}

}  // namespace engine
