#include "support/player/AutoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/managers/LevelManager.h"
#include "support/player/Battlefield.h"

namespace support {
namespace {

// About as long as a person takes to react.
constexpr int kFramesBetweenMoves = 4;
// So that a button has answered before it is looked at again.
constexpr int kFramesAfterPress = 6;
// A press is a tap when it lasts a frame, and a hold once it outlasts half a second.
constexpr int kTapFrames = 1;
constexpr float kHoldSeconds = 0.7f;

Errand ErrandAt(SceneObject& target) {
    const Handle<BuildingController> building = target.GetInAncestors<BuildingController>();
    Errand errand{.building = building ? building->entity() : GameEntity(), .button = target.Get<Control>()};
    if (target.Get<BuildingController>()) {
        for (const Handle<Button>& button :
             {building->buildButton(), building->repairButton(), building->upgradeButton()}) {
            if (button->object().activeInScene()) errand.button = button;
        }
    }
    return errand;
}

std::vector<Errand> TutorialErrands() {
    std::vector<Errand> errands;
    for (const auto& hand : Scene::current().FindAll<TutorialHandController>()) {
        // A hidden hand keeps the target of its last lesson.
        if (hand->target() && hand->object().activeInScene()) errands.push_back(ErrandAt(*hand->target()));
    }
    return errands;
}

}  // namespace

void AutoPlayer::Act() {
    std::vector<Errand> errands = TutorialErrands();
    if (errands.empty()) errands = DueErrands(LevelManager::instance->levelData().resources);
    if (std::ranges::any_of(errands, [this](const Errand& errand) { return TryPress(errand); })) return;
    _game.Steer(ChooseWay(errands));
    _game.Step(kFramesBetweenMoves);
}

void AutoPlayer::Play(float seconds) {
    const double end = Clock::current().unscaledTime() + seconds;
    while (Clock::current().unscaledTime() < end && !IsLevelOver(_game)) Act();
}

bool AutoPlayer::TryPress(const Errand& errand) {
    const auto canPress = [&errand] {
        return errand.button && (errand.held || errand.button->interactable()) && IsReachable(errand.button->object());
    };
    if (!canPress()) return false;
    // The buttons move with the camera until the hero has stopped, and glide back once the stick is let go.
    _game.LetGo();
    constexpr int kMostFramesToSettle = 20;
    Rect place{};
    for (int frame = 0; frame < kMostFramesToSettle; ++frame) {
        _game.Step();
        const Rect now = errand.button->uiRect().screenRect();
        if (frame > 0 && now == place) break;
        place = now;
    }
    if (!canPress()) return false;
    Press(errand);
    return true;
}

void AutoPlayer::Press(const Errand& errand) {
    const Vec2 at = CenterOf(errand.button->object());
    const int frames = errand.held ? RoundToInt(kHoldSeconds / GameDriver::kStep) : kTapFrames;
    const auto step = [&] {
        _game.Step();
        if (_watcher) _watcher->Stepped(errand);
    };
    _game.Press(at);
    _game.Step();
    if (_watcher) _watcher->Pressing(errand);
    for (int frame = 1; frame < frames; ++frame) step();
    _game.Release(at);
    for (int frame = 0; frame <= kFramesAfterPress; ++frame) step();
    if (_watcher) _watcher->Done(errand);
}

Vec2 AutoPlayer::ChooseWay(const std::vector<Errand>& errands) {
    if (const auto plan = _tactics.Recover()) return *plan;
    if (const auto plan = _tactics.Fight()) return *plan;
    if (!errands.empty() && errands.front().building) return _tactics.WalkTo(PlaceOf(errands.front().building));
    if (const auto plan = _tactics.CollectCoins()) return *plan;
    return _tactics.StandGuard();
}

bool IsLevelOver(const GameDriver& game) {
    return LevelManager::instance->levelData().gameOverTimer >= game.catalog().game.gameOverDaley;
}

}  // namespace support
