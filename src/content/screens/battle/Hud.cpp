#include "content/screens/battle/Hud.h"

#include <numbers>

#include "content/kit/Appearance.h"
#include "content/kit/Controls.h"
#include "content/kit/Oriented.h"
#include "content/kit/Sounds.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/battle/ArrowBorder.h"
#include "content/screens/battle/CrowdFader.h"
#include "content/screens/battle/DefeatScreens.h"
#include "content/screens/battle/HeroClearance.h"
#include "content/screens/battle/VictoryScreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeepClear.h"
#include "game/controllers/hud/EnemyWaveTimerController.h"
#include "game/controllers/hud/PauseButtonController.h"
#include "game/controllers/hud/ResourcesPanelController.h"
#include "game/controllers/hud/TimerController.h"
#include "game/controllers/hud/UnitsPanelController.h"

namespace content {
namespace {

constexpr Vec2 kAmountSize{204, 72};
constexpr Vec2 kCountSize{240, 72};
constexpr Vec2 kWaveTimerSize{226, 98};
// Upright, the stock runs along the top with the soldier count beneath its start, and the timers stand apart from the
// pause. On a turned screen the top is where the castle stands, so the panels go down the sides, clear of the world's
// middle: the stock and then the soldier count on the left, the timers on the right beneath the pause.
constexpr float kStockLeft = 28;
constexpr float kStockStride = 218;
constexpr float kRowStride = 88;
constexpr float kStackGap = 24;
constexpr Placement kPausePlace = At(Anchor::TopRight, {-88, -84}, Vec2(116));

Placement StockPlace(int row, bool upright, Vec2 size = kAmountSize) {
    const auto at = static_cast<float>(row);
    const float left = kStockLeft + size.x / 2;
    return At(Anchor::TopLeft, upright ? Vec2(left + kStockStride * at, -76) : Vec2(left, -76 - kRowStride * at), size);
}

// Beneath a widget at the top right, their right edges in line.
Placement Beneath(const Placement& above, Vec2 size) {
    const Vec2 right = above.position + above.size / 2.0f, bottom = above.position - above.size / 2.0f;
    return At(Anchor::TopRight, {right.x - size.x / 2, bottom.y - kStackGap - size.y / 2}, size);
}

// The buildings' offers keep clear of the display, and one whose building stands beneath it is not shown.
void CoversTheWorld(SceneObject& widget, ClearKind kind = ClearKind::Display) {
    widget.Add<KeepClear>(kind, true);
}

// The stick's ring is a control of the display where it rests in its corner, and that corner stays clear while the
// stick is held. While held, the ring goes where the finger does, and the knob follows the finger out to the ring's
// edge and reaches beyond it: the offers keep off both there too, each round as drawn, but what rests at the screen's
// edges need not follow them about.
class RingClearance : public KeepClear {
public:
    // The ring where it rests, or, with `held`, the ring or the knob while the stick is held.
    RingClearance(Joystick& joystick, UiRect& round, bool held)
        : KeepClear(held ? ClearKind::Finger : ClearKind::Control), _joystick(joystick), _round(round), _held(held) {}

    std::optional<Rect> area() const override {
        if (!activeAndEnabled() || !_joystick || !_round) return std::nullopt;
        if (_held) return _joystick->pressed() ? std::optional(_round->screenRect()) : std::nullopt;
        if (!_joystick->pressed()) _rest = _round->screenRect();
        return _rest;
    }

    float radius() const override { return _round ? _round->screenRect().width / 2 : 0; }

private:
    Handle<Joystick> _joystick;
    Handle<UiRect> _round;
    bool _held;
    mutable std::optional<Rect> _rest;
};

// The stick answers anywhere on the screen where nothing else does, and rests faintly in a corner.
Joystick& AddJoystick(SceneObject& canvas) {
    constexpr float kRestingAlpha = 0.5f;
    SceneObject& zone = kit::AddArea(canvas, "Joystick");
    Image& ring = kit::AddBox(zone, "Ring", At(Anchor::BottomLeft, {200, 220}, Vec2(270)), kWhite.WithAlpha(0.14f));
    ring.setShape({Shape::kRound, 6, kWhite.WithAlpha(0.7f)});
    Image& knob = kit::AddBox(ring.object(), "Knob", At(Vec2(0), Vec2(120)), kWhite.WithAlpha(0.9f), Shape::kRound);

    auto& joystick = zone.Add<Joystick>(JoystickFields{._ring = ring.uiRect(), ._knob = knob.uiRect()});
    zone.Add<RingClearance>(joystick, ring.uiRect(), false);
    zone.Add<RingClearance>(joystick, ring.uiRect(), true);
    zone.Add<RingClearance>(joystick, knob.uiRect(), true);
    auto& fade = zone.Add<CanvasGroup>(kRestingAlpha);
    joystick.stateChanged.Bind([&] { fade.setAlpha(joystick.pressed() ? 1 : kRestingAlpha); });
    return joystick;
}

ResourcesPanelController& AddResourcesPanel(SceneObject& screen) {
    SceneObject& panel = kit::AddArea(screen, "ResourcesPanel");
    const auto add = [&panel](int slot) {
        const Placement upright = StockPlace(slot, true);
        const kit::Amount amount = kit::AddAmount(panel, "Stock", upright, kit::kResourceIcons[slot]);
        amount.root.Add<kit::Oriented>(upright, StockPlace(slot, false));
        CoversTheWorld(amount.root);
        return amount;
    };
    const kit::Amount gold = add(0), food = add(1), wood = add(2), stone = add(3);
    return panel.Add<ResourcesPanelController>(ResourcesPanelControllerFields{._goldValue = gold.value,
                                                                              ._foodValue = food.value,
                                                                              ._woodValue = wood.value,
                                                                              ._stoneValue = stone.value,
                                                                              ._goldIcon = gold.icon.uiRect(),
                                                                              ._foodIcon = food.icon.uiRect(),
                                                                              ._woodIcon = wood.icon.uiRect(),
                                                                              ._stoneIcon = stone.icon.uiRect()});
}

EnemyWaveTimerController& AddWaveTimer(SceneObject& screen) {
    const Placement place = At(Anchor::Top, {0, -184}, kWaveTimerSize);
    SceneObject& pill = kit::AddOutlinedBox(screen, "WaveTimer", place, kit::kDanger.face, Shape::kRound).object();
    pill.Add<kit::Oriented>(place, Beneath(kPausePlace, kWaveTimerSize));
    pill.SetActive(false);
    CoversTheWorld(pill);
    kit::AddIcon(pill, "enemy", At(Anchor::Left, {60, 0}, Vec2(76)));
    return pill.Add<EnemyWaveTimerController>(
        EnemyWaveTimerControllerFields{._value = kit::AddLabel(pill, "Seconds", Inset(100, 0, 26, 0), {.size = 68})});
}

void AddPanels(SceneObject& screen, GameControllerFields& fields) {
    fields._resourcesPanelController = AddResourcesPanel(screen);
    fields._enemyWaveTimerController = AddWaveTimer(screen);

    const Placement unitsPlace = At(Anchor::TopLeft, {148, -166}, kCountSize);
    const kit::Amount units = kit::AddAmount(screen, "UnitsPanel", unitsPlace, "helmet");
    units.root.Add<kit::Oriented>(unitsPlace, StockPlace(4, false, kCountSize));
    CoversTheWorld(units.root);
    fields._unitsPanelController = units.root.Add<UnitsPanelController>(UnitsPanelControllerFields{units.value});

    const Placement timerPlace = At(Anchor::TopRight, {-148, -200}, kCountSize);
    const kit::Amount timer = kit::AddAmount(screen, "LevelTimer", timerPlace, "clock");
    timer.root.Add<kit::Oriented>(timerPlace, Beneath(Beneath(kPausePlace, kWaveTimerSize), kCountSize));
    timer.root.SetActive(false);
    CoversTheWorld(timer.root);
    fields._timerController = timer.root.Add<TimerController>(TimerControllerFields{timer.value});

    fields._bannerToggle = kit::AddToggle(screen, "BannerToggle", At(Anchor::BottomRight, {-125, 145}, Vec2(160)),
                                          {.tone = kit::kReward, .icon = "banner"});
    CoversTheWorld(fields._bannerToggle->object(), ClearKind::Control);
}

// The button lies over the level-end pop-ups, so that the main menu can be reached from every one of them. One pop-up
// shows at a time: while the pause is open, whatever it lies over is faded out entirely rather than deactivated, which
// would end its routines and lose its place.
void AddPause(SceneObject& canvas, CanvasGroup& beneath) {
    Button& button = kit::AddButton(kit::AddSafeArea(canvas), "Pause", kPausePlace, {.icon = "pause"});
    CoversTheWorld(button.object(), ClearKind::Control);
    auto& pause = button.object().Add<PauseButtonController>();
    SceneObject& settings = AddSettingsPopUp(canvas, [&pause] { pause.GoToManMenu(); }).object();
    button.click.Bind([&pause, &settings] {
        pause.SetPause(true);
        settings.SetActive(true);
    });
    auto& appearance = settings.Add<kit::Appearance>();
    appearance.shown.Bind([&beneath] { beneath.setAlpha(0); });
    appearance.hidden.Bind([&beneath] { beneath.setAlpha(1); });
}

void AddPopUps(SceneObject& canvas, const Catalog& catalog, GameControllerFields& fields) {
    SceneObject& levelEnd = kit::AddArea(canvas, "LevelEndPopUps");
    fields._winPopUpController = AddWinPopUp(levelEnd, catalog);
    fields._losePopUpController = AddLosePopUp(levelEnd, catalog);
    fields._survivedPopUpController = AddSurvivedPopUp(levelEnd, catalog);
    AddPause(canvas, levelEnd.Add<CanvasGroup>());
    kit::SoundClicks(canvas, kit::AddSound(canvas, catalog.Sound("click"), 0.6f));
}

SceneObject& AddLoader(SceneObject& canvas) {
    SceneObject& loader =
        kit::AddGradient(canvas, "Loader", kWholeParent, Color::Hex(0x4a90e2), Color::Hex(0x274080)).object();
    loader.Add<Button>();
    kit::AddIcon(loader, "castle", At({0, 130}, Vec2(300)));
    kit::AddLabel(loader, "Caption", At({0, -110}, {900, 120}), {.key = "level_loading", .size = 80});
    return loader;
}

}  // namespace

void AddHud(SceneObject& root, const Catalog& catalog, GameControllerFields& fields) {
    SceneObject& field = kit::AddCanvas(root, "Field", kit::Layer::Field);
    // Health bars lie beneath the buildings' buttons and prices, which give way to the hero's own.
    SceneObject& effects = kit::AddArea(field, "Effects");
    effects.Add<CrowdFader>();
    fields._effectRoot = effects.Get<UiRect>();
    field.Add<HeroClearance>(false);
    kit::AddArea(field, "HeroBar").Add<HeroClearance>(true);
    // The arrows stand just inside the screen's edge, clear of the display's widgets there, and pass beneath the
    // buildings' offers.
    constexpr float kArrowGap = 8;
    constexpr float kArrowReach = kEnemyArrowSide / std::numbers::sqrt2_v<float>;
    SceneObject& arrows = kit::AddArea(kit::AddSafeArea(field), "EnemyArrows", Inset(kArrowReach + kArrowGap));
    arrows.Add<ArrowBorder>(kArrowReach);
    fields._enemyTrackArrowsRoot = arrows.Get<UiRect>();
    fields._joystick = AddJoystick(field);
    SceneObject& hud = kit::AddCanvas(root, "Hud", kit::Layer::Screen);
    AddPanels(kit::AddSafeArea(hud), fields);
    AddPopUps(kit::AddCanvas(root, "PopUps", kit::Layer::PopUps), catalog, fields);
    fields._loader = AddLoader(kit::AddCanvas(root, "Loading", kit::Layer::Loading));
}

}  // namespace content
