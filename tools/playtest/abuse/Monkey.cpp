/*
 * Plays the game at random by drawing weighted tricks, from taps and drags to failing loads and
 * leaps in time. Play draws tricks until its frames are used up, and GoHome then has to find a way
 * back to the start panel. Nearly all frames pass through Step, which lets the watchdog check the
 * game after each. The draws come from one seeded stream, so adding, removing or reordering one
 * changes what a seed plays.
 */
#include "playtest/abuse/Monkey.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Ui.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Hits.h"
#include "game/utils/ShownObjects.h"

namespace playtest {
namespace {

constexpr int kSecondFinger = 1;
constexpr int kTriesToGetHome = 200;
constexpr std::string_view kHome = "StartPanel";
// Parts of the names of the buttons that lead toward it, the most direct first.
constexpr std::string_view kWaysOut[] = {"MainMenu", "Home", "Back", "Close", "Accept", "Pause", "Take", "Skip"};

std::vector<Handle<Control>> ControlsWithinReach() {
    auto controls = Scene::current().FindAll<Control>();
    std::erase_if(controls, [](const Handle<Control>& control) { return !IsReachable(control->object()); });
    return controls;
}

// The panel's presence is not enough: one of its controls must be within reach, which fails while
// a pop-up covers them all.
bool IsHome() {
    const Handle<SceneObject> panel = FindWidget(kHome);
    return panel && std::ranges::any_of(panel->GetAllInTree<Control>(Search::ActiveOnly),
                                        [](const Handle<Control>& control) { return IsReachable(control->object()); });
}

Handle<Control> WayOut() {
    const auto controls = ControlsWithinReach();
    // The names form the outer loop, so a better name wins over an earlier control: with "Pause"
    // and "PauseMainMenu" in reach, the second is taken.
    for (const std::string_view name : kWaysOut) {
        for (const Handle<Control>& control : controls) {
            if (control->interactable() && control->object().name().find(name) != std::string::npos) return control;
        }
    }
    return nullptr;
}

}  // namespace

Monkey::Monkey(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed), _watchdog(game) {
    // Each failure is announced to the watchdog before it happens, so that it is not taken for a
    // fault of the game.
    Assets::current().shouldFail = [this](const AssetReference& reference) {
        const bool fails = _random.Chance(_loadFailureChance);
        if (fails) _watchdog.ExpectFailedLoad(reference);
        return fails;
    };
}

Monkey::~Monkey() {
    // The hook holds this object's address and must not outlive it.
    Assets::current().shouldFail = nullptr;
}

// The last trick is played to its end, so the frames may run over a little.
void Monkey::Play(std::int64_t frames) {
    const std::int64_t end = Clock::current().frame() + frames;
    while (Clock::current().frame() < end) PlayTrick();
}

void Monkey::GoHome() {
    // Failing loads, steering and held fingers could each block the way, so they end before the
    // search begins.
    _loadFailureChance = 0;
    _game.LetGo();
    Pointers::current().CancelAll();
    for (int tries = 0; tries < kTriesToGetHome; ++tries) {
        // Gives a screen ten frames to open or close before it is judged. With no way out in
        // reach, the next try simply waits again.
        Step(10);
        if (IsHome()) return;
        if (const Handle<Control> way = WayOut()) Tap(CenterOf(way->object()));
    }
    std::string names;
    for (const Handle<Control>& control : ControlsWithinReach()) names += " " + control->object().name();
    throw std::runtime_error("There is no way back to the start panel. Within reach:" + names);
}

void Monkey::PlayTrick() {
    static constexpr Trick kTricks[] = {
        {250, &Monkey::TapControl},
        {25, &Monkey::HammerControl},
        {25, &Monkey::TapTwoControls},
        {30, &Monkey::HoldControl},
        {50, &Monkey::TapAnywhere},
        {30, &Monkey::Drag},
        {100, &Monkey::Steer},
        {30, &Monkey::UseSecondFinger},
        {10, &Monkey::Type},
        {100, &Monkey::Wait},
        {5, &Monkey::Resize},
        {5, &Monkey::Pause},
        {3, &Monkey::ChangeDate},
        {8, &Monkey::ToggleFailingLoads},
        {3, &Monkey::FailAdvertisements},
        {15, &Monkey::GrantStock},
        {25, &Monkey::RoutEnemies},
        {15, &Monkey::HurtOurSide},
    };
    const int total = std::transform_reduce(std::begin(kTricks), std::end(kTricks), 0, std::plus(),
                                            [](const Trick& trick) { return trick.weight; });
    int draw = _random.Range(0, total);
    for (const Trick& trick : kTricks) {
        // A draw of 260 falls to 10 after TapControl's 250 and to -15 after HammerControl's 25, so
        // HammerControl is played. A weight is thus a share of the total.
        if ((draw -= trick.weight) < 0) return (this->*trick.play)();
    }
}

void Monkey::TapControl() {
    Tap(AnyControl(), _random.Range(0, 4));
}

void Monkey::HammerControl() {
    // Chosen once, so later taps hit whatever has come to lie there.
    const Vec2 point = AnyControl();
    for (int taps = _random.Range(2, 6); taps > 0; --taps) {
        _game.Press(point);
        _game.Release(point);
        // May be no frame at all, which puts several taps into one.
        Step(_random.Range(0, 2));
    }
    Step();
}

void Monkey::TapTwoControls() {
    const Vec2 first = AnyControl();
    const Vec2 second = AnyControl();
    _game.Press(first);
    _game.Press(second, kSecondFinger);
    Step();
    _game.Release(first);
    _game.Release(second, kSecondFinger);
    Step();
}

void Monkey::HoldControl() {
    Tap(AnyControl(), _random.Range(13, 25));
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = AnyControl();
    const Vec2 to = AnyPoint();
    _game.Press(from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Step();
        _game.Move(Lerp(from, to, share));
    }
    _game.Release(to);
    Step();
}

void Monkey::Steer() {
    if (_random.Chance(0.2f)) return _game.LetGo();
    _game.Steer({_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)});
    if (GameDriver::scene() == Scenes::kLevel) Step(_random.Range(1, 40));
}

// Its events come in any order, also one that makes no sense.
void Monkey::UseSecondFinger() {
    const auto phase = static_cast<PointerPhase>(_random.Range(0, 4));
    Pointers::current().Push({.id = kSecondFinger, .phase = phase, .position = AnyControl()});
}

void Monkey::Type() {
    static constexpr std::string_view kTexts[] = {"a", "Größe", "{0}", "\r\n.\r\n", "\xff\xc3", "%s%n"};
    if (_random.Chance(0.3f)) return Ui::current().EraseCharacter();
    Ui::current().TypeText(_random.Pick(kTexts));
}

void Monkey::Wait() {
    // Long waits are for a level in which time runs; menus and pauses get short ones.
    Step(_random.Range(1, GameDriver::scene() == Scenes::kLevel && DeltaTime() > 0 ? 120 : 20));
}

void Monkey::Resize() {
    if (_random.Chance(0.1f)) {
        Screen::current().Resize(_random.Range(1, 40), _random.Range(1, 40));
        Step(3);
    }
    // Also follows the tiny window, which lasts three frames, so play goes on at a usable size.
    Screen::current().Resize(_random.Range(320, 2000), _random.Range(480, 2000));
}

void Monkey::Pause() {
    _game.engine().SetPaused(true);
    _game.engine().SetPaused(false);
    // One single long step right after the pause, as if the device had slept.
    _game.engine().Step(_random.Range(0.0f, 600.0f));
}

void Monkey::ChangeDate() {
    const int days = _random.Chance(0.7f) ? 1 : _random.Range(-400, 400);
    Clock::current().setToday(std::chrono::sys_days(Clock::current().today()) + std::chrono::days(days));
}

void Monkey::ToggleFailingLoads() {
    // Four times in five this turns failures off, so that spells of failing loads stay rare.
    _loadFailureChance = _random.Chance(0.2f) ? _random.Range(0.0f, 0.6f) : 0;
}

void Monkey::FailAdvertisements() {
    LocalServices::current().ads.failingLoads = _random.Range(0, 3);
    LocalServices::current().ads.failingShows = _random.Range(0, 2);
}

void Monkey::GrantStock() {
    if (LevelManager::instance) LevelManager::instance->levelData().resources += Resources{9, 9, 9, 9};
}

void Monkey::RoutEnemies() {
    GameContext& world = GameDriver::world();
    if (world.hasEnemySpawner()) world.enemySpawner().timer += _random.Range(0.0f, 300.0f);
    // Asked anew in each round, because the steps may end the level or stop its time.
    for (int round = _random.Range(1, 30); round > 0 && world.hasLevel() && DeltaTime() > 0; --round) {
        for (GameEntity enemy : world.GetGroup(Shown(GameMatcher::Enemy))) QueueHit(enemy, _random.Range(1, 50));
        Step(15);
    }
}

void Monkey::HurtOurSide() {
    const auto ours = GameMatcher::Inited.AnyOf(GameMatcher::Unit, GameMatcher::Constructed).NoneOf(GameMatcher::Enemy);
    for (GameEntity entity : GameDriver::world().GetGroup(ours)) {
        if (_random.Chance(0.3f)) QueueHit(entity, _random.Range(1, 40));
    }
}

void Monkey::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _game.Step();
        _watchdog.Check();
    }
}

void Monkey::Tap(Vec2 point, int frames) {
    _game.Press(point);
    Step(frames);
    _game.Release(point);
    Step();
}

Vec2 Monkey::AnyPoint() {
    // Reaches 5% beyond every edge, so some touches land outside the screen.
    return Screen::current().size() * Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
}

Vec2 Monkey::AnyControl() {
    const auto controls = ControlsWithinReach();
    if (controls.empty()) return AnyPoint();
    const SceneObject& control = _random.Pick(controls)->object();
    // Often spares the pause button, as _patience decides, so that pauses do not eat up the play.
    // Such a touch is not counted.
    if (control.name() == "Pause" && _random.Chance(_patience)) return AnyPoint();
    ++_touched[control.name()];
    return CenterOf(control);
}

}  // namespace playtest
