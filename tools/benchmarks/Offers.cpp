// The layout pass, which keeps the buildings' offers, the tutorial's widgets and the arrows toward unseen enemies clear
// of one another, timed in the very frames that run it. In the busiest moment of a stronghold, with each plot of a
// large level built and the hero walking about the castle, the offers keep giving way to him. Held still, a frame
// reuses the last placement, whether the offers found room or not. On the first level, with the tutorial's message and
// a hand up, the share of the frame that the tutorial's widgets take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <ranges>
#include <span>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Ui.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/utils/ShownObjects.h"
#include "support/GameDriver.h"
#include "support/player/AutoPlayer.h"

namespace benchmarks {
namespace {

using namespace support;

constexpr int kStronghold = 39;
constexpr int kTutorial = 0;
// Frames for what has just shown, such as the tutorial's sliding message, to come to rest.
constexpr int kSettlingFrames = 30;
// The way that the hero is steered turns by this much a frame, so that he walks in rings of a few metres.
constexpr float kTurn = 0.02f;

// The processor's time, as the battle's frames are measured, so that a busy machine does not show as slow frames. The
// pass itself is timed by the steady clock, which is read in nanoseconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One duration a frame.
class Durations {
public:
    void Add(double seconds) { _all.push_back(seconds); }
    std::size_t Count() const { return _all.size(); }
    double Sum() const { return std::reduce(_all.begin(), _all.end()); }
    double Mean() const { return Sum() / static_cast<double>(_all.size()); }
    double P99() const {
        std::vector<double> sorted = _all;
        std::ranges::sort(sorted);
        return sorted[sorted.size() * 99 / 100];
    }
    double Worst() const { return std::ranges::max(_all); }

private:
    std::vector<double> _all;
};

// Whole frames and the pass that each runs, and how many of them found the same to keep clear as the one before, which
// a settled frame does.
class TimedFrames {
public:
    explicit TimedFrames(GameDriver& game) : _game(game) { Ui::current().floating().setTimed(true); }
    ~TimedFrames() { Ui::current().floating().setTimed(false); }

    void Step() {
        const double start = ThreadSeconds();
        _game.Step();
        frames.Add(ThreadSeconds() - start);
        const FloatingLayout& pass = Ui::current().floating();
        passes.Add(pass.lastSeconds());
        const std::span<const ClearList::Entry> list = pass.list().entries();
        if (std::ranges::equal(list, _lastList)) ++_unchanged;
        _lastList.assign(list.begin(), list.end());
    }

    void Report(benchmark::State& state) const {
        state.counters["pass_us"] = passes.Mean() * 1e6;
        state.counters["pass_p99_us"] = passes.P99() * 1e6;
        state.counters["pass_worst_us"] = passes.Worst() * 1e6;
        state.counters["frame_us"] = frames.Mean() * 1e6;
        state.counters["pass%"] = passes.Sum() / frames.Sum() * 100;
        state.counters["unchanged%"] = _unchanged * 100.0 / static_cast<double>(frames.Count());
    }

    Durations frames, passes;

private:
    GameDriver& _game;
    std::vector<ClearList::Entry> _lastList;
    int _unchanged = 0;
};

// The arguments are the screen's width and height.
DriverOptions StrongholdOn(const benchmark::State& state) {
    const auto catalog = EditableCatalog();
    for (Plot& plot : catalog->campaign.levels[kStronghold].plots | std::views::drop(1))
        plot.startLevel = BuildingLevel::Constructed;
    DriverOptions options{.catalog = catalog};
    options.engine.screenWidth = static_cast<int>(state.range(0));
    options.engine.screenHeight = static_cast<int>(state.range(1));
    return options;
}

void EnterStronghold(GameDriver& game) {
    game.WaitForMenu();
    game.StartLevel(kStronghold);
    game.Step(kSettlingFrames);
}

Vec3 HeroPosition() {
    return ObjectOf(GameDriver::world().heroEntity())->position();
}

void OfferPass(benchmark::State& state) {
    GameDriver game(StrongholdOn(state));
    EnterStronghold(game);
    TimedFrames timed(game);
    float angle = 0, walked = 0;
    Vec3 was = HeroPosition();
    for ([[maybe_unused]] auto iteration : state) {
        game.Steer(Vec2(std::cos(angle), std::sin(angle)));
        angle += kTurn;
        timed.Step();
        walked += glm::distance(was, HeroPosition());
        was = HeroPosition();
    }
    timed.Report(state);
    state.SetLabel(fmt::format("{} offers, the hero walked {:.0f} m", Ui::current().floating().floaterCount(), walked));
    if (!game.errors().empty()) state.SkipWithError("The game logged an error.");
}

// A panel of the display across the middle of the screen, too tall for the offers beneath it to step off within reach.
void CoverTheMiddle() {
    SceneObject& canvas = Scene::current().Create("Cover").Add<Canvas>().object();
    canvas.AddChild("Panel")
        .Add<UiRect>(Placement{.anchorMin = {0, 0.2f}, .anchorMax = {1, 0.8f}})
        .object()
        .Add<KeepClear>(ClearKind::Display);
}

// The third argument is 1 where the offers have room, 0 where a panel leaves many of them none. Nothing moves, and the
// first wave is still far off.
void SettledOffers(benchmark::State& state) {
    GameDriver game(StrongholdOn(state));
    EnterStronghold(game);
    if (state.range(2) == 0) CoverTheMiddle();
    game.Step(kSettlingFrames);
    TimedFrames timed(game);
    for ([[maybe_unused]] auto iteration : state) timed.Step();
    timed.Report(state);

    int shown = 0, withoutRoom = 0;
    for (const Handle<Floater>& floater : Scene::current().FindAll<Floater>()) {
        if (!floater->wanted()) continue;
        shown += floater->outcome() == FloaterPlace::Outcome::Shown;
        withoutRoom += floater->outcome() == FloaterPlace::Outcome::NoRoom;
    }
    state.counters["shown"] = shown;
    state.counters["no_room"] = withoutRoom;
    if (!game.errors().empty()) state.SkipWithError("The game logged an error.");
}

// The message shown and what each hand points at; empty unless the message and a hand show.
std::string Lesson() {
    std::string lesson = IsShown("TutorialText") ? TextOf("TutorialText") : "";
    bool pointed = false;
    for (const char* name : {"TutorialHand0", "TutorialHand1"}) {
        if (!IsShown(name)) continue;
        lesson += " | hand on " + WidgetNamed(name).Get<TutorialHandController>()->target()->name();
        pointed = true;
    }
    return pointed && IsShown("TutorialText") ? lesson : "";
}

// Whole frames with the tutorial's message and a hand up, and as many frames in between without the tutorial's widgets
// at all, by turns, so that whatever else changes in the battle weighs on both alike. What the frames with them take
// more is what the widgets cost, their part of the pass included.
void TutorialFrame(benchmark::State& state) {
    constexpr int kMostMoves = 2000;
    constexpr int kTurnFrames = 60;

    GameDriver game;
    game.WaitForMenu();
    game.StartLevel(kTutorial);
    {
        AutoPlayer player(game);
        for (int move = 0; Lesson().empty(); ++move, player.Act()) {
            if (move == kMostMoves) return state.SkipWithError("No hand showed beside the message.");
        }
    }
    game.Step(kSettlingFrames);
    const std::string lesson = Lesson();
    SceneObject& widgets = WidgetNamed("TutorialCanvas");

    TimedFrames with(game), without(game);
    for ([[maybe_unused]] auto iteration : state) {
        with.Step();
        if (with.frames.Count() % kTurnFrames != 0) continue;
        state.PauseTiming();
        widgets.SetActive(false);
        game.Step(kSettlingFrames);
        for (int frame = 0; frame < kTurnFrames; ++frame) without.Step();
        widgets.SetActive(true);
        game.Step(kSettlingFrames);
        state.ResumeTiming();
    }
    with.Report(state);
    state.counters["widgets%"] = (with.frames.Mean() - without.frames.Mean()) / with.frames.Mean() * 100;
    state.counters["pass_without_us"] = without.passes.Mean() * 1e6;
    state.SetLabel(lesson);
    if (Lesson() != lesson) state.SkipWithError("The lesson changed while the player stood still.");
    if (!game.errors().empty()) state.SkipWithError("The game logged an error.");
}

BENCHMARK(OfferPass)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SettledOffers)
    ->ArgNames({"width", "height", "room"})
    ->ArgsProduct({{540}, {960}, {1, 0}})
    ->ArgsProduct({{1280}, {720}, {1, 0}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TutorialFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
