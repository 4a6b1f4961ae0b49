#include "support/GameDriver.h"

#include "engine/core/Clock.h"
#include "game/managers/LevelManager.h"
#include "game/utils/ShownObjects.h"

namespace support {
namespace {

constexpr float kSceneTimeout = 5;

int FramesIn(float seconds) {
    return RoundToInt(seconds / GameDriver::kStep);
}

bool IsReady(GameEntity entity) {
    return entity.isInited() && IsDisplaying(entity);
}

}  // namespace

GameDriver::GameDriver(const DriverOptions& options)
    : _listener([this](LogLevel level, std::string_view text) {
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
    if (!LevelManager::instance) WaitForMenu();
    LevelManager::instance->LoadLevel(levelId);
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
    Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Step();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) {
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

void GameDriver::Touch(PointerPhase phase, Vec2 position, int finger) {
    Pointers::current().Push({.id = finger, .phase = phase, .position = position});
}

}  // namespace support
