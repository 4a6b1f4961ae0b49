// Plays the real game without a window: on a fixed step, from a seed, and by touch. Whatever it is asked to wait for
// or to touch must come about or be there, or it throws.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/window/OffscreenRenderer.h"
#include "game/world/Contexts.h"
#include "support/ShippedContent.h"
#include "support/Widgets.h"

namespace support {

using namespace content;

struct DriverOptions {
    std::shared_ptr<const Catalog> catalog = ShippedCatalog();
    // Without folders, progress is kept in memory only.
    EngineOptions engine{};
    int firstScene = Scenes::kBoot;
    std::chrono::year_month_day today = std::chrono::year(2030) / 6 / 15;
};

class GameDriver {
public:
    static constexpr float kStep = 1.0f / 30;

    // No frame has run yet, so saved keys can still be set and failures scripted.
    explicit GameDriver(const DriverOptions& options = {});

    const Catalog& catalog() const { return _application.catalog(); }
    Engine& engine() { return _application.engine(); }
    static GameContext& world() { return Contexts::sharedInstance().game; }

    // Time. Seconds are real ones, which pass while the game is paused too.
    void Step(int frames = 1);
    void Run(float seconds);
    // Whether the condition came to hold in time.
    bool TryRunUntil(const std::function<bool()>& condition, float seconds);
    void RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what = "the condition");

    // The way through the scenes, past the menu's screens.
    static int scene() { return Scene::current().activeIndex(); }
    void WaitForMenu();
    // Until the level and its hero are set up and the loading overlay is gone.
    void WaitForLevel();
    void StartLevel(int levelId);
    void StartEndlessMode();

    // Touches, in pixels from the bottom left. These three only queue their event for the next frame.
    void Press(Vec2 position, int finger = 0) { Touch(PointerPhase::Down, position, finger); }
    void Move(Vec2 position, int finger = 0) { Touch(PointerPhase::Move, position, finger); }
    void Release(Vec2 position, int finger = 0) { Touch(PointerPhase::Up, position, finger); }
    void Tap(Vec2 position);
    void Hold(Vec2 position, float seconds = 0.7f);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    // The same at the centre of a widget, which must be within reach (see Widgets.h for the names).
    void Tap(std::string_view widget) { Tap(WidgetNamed(widget)); }
    void Tap(const SceneObject& widget) { Tap(Reach(widget)); }
    void Hold(std::string_view widget) { Hold(WidgetNamed(widget)); }
    void Hold(const SceneObject& widget) { Hold(Reach(widget)); }
    // Waits for a widget to be shown and within reach.
    void WaitFor(std::string_view widget, float seconds = 10);

    // Holds the joystick with a finger of its own, deflected by up to 1, until it is steered anew or let go. Like
    // Press, neither runs a frame.
    void Steer(Vec2 deflection);
    void LetGo();

    // What a window would show now. The first call makes a graphics context.
    OffscreenRenderer& renderer() { return _renderer ? *_renderer : _renderer.emplace(); }
    void Screenshot(const std::filesystem::path& png) { renderer().Screenshot().SavePng(png); }

    // The error lines logged so far. Taking them marks them as expected.
    const std::vector<std::string>& errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    static Vec2 Reach(const SceneObject& widget);
    void Touch(PointerPhase phase, Vec2 position, int finger);

    std::vector<std::string> _errors;
    Handle<Joystick> _joystick;
    std::optional<Vec2> _steeringOrigin;
    LogListener _listener;
    Application _application;
    std::optional<OffscreenRenderer> _renderer;
};

}  // namespace support
