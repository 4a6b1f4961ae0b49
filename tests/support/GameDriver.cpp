/*
 * Drives the engine in steps of fixed length and feeds it touches as a player's fingers would.
 * Every wait comes down to TryRunUntil, which steps until a condition holds, and every touch to
 * Touch, which queues an event that a later step takes up. Gestures therefore put steps between
 * their events. Steering keeps a finger down across calls, with its origin and joystick remembered
 * until LetGo.
 */
#include "support/GameDriver.h"

#include "engine/core/Clock.h"
#include "engine/ui/Ui.h"
#include "game/managers/LevelManager.h"
#include "game/utils/ShownObjects.h"

namespace support {
namespace {

constexpr float kSceneTimeout = 5;
// Differs from the default finger 0, so that taps and drags can go on while the hero is steered.
constexpr int kSteeringFinger = 9;

int FramesIn(float seconds) {
    return RoundToInt(seconds / GameDriver::kStep);
}

// A point at which a finger meets the joystick and nothing else; none beneath a pop-up. A player's thumb goes where the
// stick is drawn at rest, or else to the lower middle of the screen.
std::optional<Vec2> FreeSpotOn(Joystick& joystick) {
    const auto meetsOnlyTheStick = [&](Vec2 spot) {
        const auto hits = Ui::current().Raycast(spot);
        return hits.size() == 1 && hits.front().get() == &joystick.object();
    };
    if (const Handle<SceneObject> ring = joystick.object().Find("Ring")) {
        const Vec2 rest = ring->Get<UiRect>()->screenRect().center();
        if (meetsOnlyTheStick(rest)) return rest;
    }
    const Rect area = joystick.uiRect().screenRect();
    for (const float y : {0.25f, 0.4f, 0.55f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            // Fractions from the bottom left of the stick's area: (0.5, 0.25) is the middle of its
            // width, a quarter of the way up.
            const Vec2 spot = area.center() + area.size() * (Vec2(x, y) - 0.5f);
            if (meetsOnlyTheStick(spot)) return spot;
        }
    }
    return std::nullopt;
}

}  // namespace

GameDriver::GameDriver(const DriverOptions& options)
    : _listener([this](LogLevel level, std::string_view text) {
          // The listener is made before the application, so errors logged while that starts up are
          // caught too.
          if (level >= LogLevel::Error) _errors.emplace_back(text);
      }),
      _application(options.catalog, options.engine, options.firstScene) {
    Log::setPrintedLevel(LogLevel::Warning);
    Clock::current().setToday(options.today);
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine().Step(kStep);
}

void GameDriver::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool GameDriver::TryRunUntil(const std::function<bool()>& condition, float seconds) {
    // Looks before the first step and again after the last, so a condition that already holds
    // costs no frame, and a time of 0 still gets one look.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    if (!TryRunUntil(condition, seconds)) throw std::runtime_error(fmt::format("Waited {} s for {}.", seconds, what));
}

void GameDriver::WaitForMenu() {
    RunUntil([] { return scene() == Scenes::kMainMenu && LevelManager::instance; }, kSceneTimeout, "the main menu");
    Step();
}

void GameDriver::WaitForLevel() {
    RunUntil([] { return IsReady(world().levelEntity()) && IsReady(world().heroEntity()); }, kSceneTimeout,
             "the level and its hero");
}

void GameDriver::StartLevel(int levelId) {
    // The manager is there only once the menu has come up, so a fresh driver waits for it first.
    if (!LevelManager::instance) WaitForMenu();
    LevelManager::instance->LoadLevel(levelId);
    // WaitForLevel looks before it steps, so the request gets a frame of its own first.
    Step();
    WaitForLevel();
}

void GameDriver::StartEndlessMode() {
    if (!LevelManager::instance) WaitForMenu();
    LevelManager::instance->EndlessMode();
    Step();
    WaitForLevel();
}

void GameDriver::Tap(Vec2 position) {
    Hold(position, kStep);
}

void GameDriver::Hold(Vec2 position, float seconds) {
    Press(position);
    Run(seconds);
    Release(position);
    // The release is only queued; this frame delivers it, so the caller finds the touch finished.
    Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Step();
    // At least one, as the loop divides by it; the default 0.3 s makes 9. The last move lands
    // exactly on the end point.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) {
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

void GameDriver::WaitFor(std::string_view widget, float seconds) {
    // The order matters: the widget is looked up by name only once it is shown.
    RunUntil([&] { return IsShown(widget) && IsReachable(WidgetNamed(widget)); }, seconds, widget);
}

void GameDriver::Steer(Vec2 deflection) {
    // Takes hold afresh on the first call, and whenever the stick is gone or no longer pressed,
    // for instance after a change of scene. The old finger is lifted before the new one goes down.
    if (!_steeringOrigin || !_joystick || !_joystick->pressed()) {
        LetGo();
        _joystick = Scene::current().Find<Joystick>();
        _steeringOrigin = _joystick ? FreeSpotOn(*_joystick) : std::nullopt;
        // With no stick or no free spot nothing is pressed, and the next call tries again.
        if (!_steeringOrigin) return;
        Press(*_steeringOrigin, kSteeringFinger);
    }
    // Measured from where the finger went down, not from its last place: a deflection of (1, 0) is
    // one full reach to the right, however often it is repeated.
    Move(*_steeringOrigin + deflection * _joystick->reach(), kSteeringFinger);
}

void GameDriver::LetGo() {
    // Cancelled rather than released, which could tap a button that has since moved under the finger.
    if (_steeringOrigin) Touch(PointerPhase::Cancel, *_steeringOrigin, kSteeringFinger);
    _steeringOrigin.reset();
    _joystick = nullptr;
}

Vec2 GameDriver::Reach(const SceneObject& widget) {
    if (!IsReachable(widget))
        throw std::runtime_error(fmt::format("The widget \"{}\" is out of reach.", widget.name()));
    return CenterOf(widget);
}

void GameDriver::Touch(PointerPhase phase, Vec2 position, int finger) {
    Pointers::current().Push({.id = finger, .phase = phase, .position = position});
}

}  // namespace support
