/*
 * Ties the building's life cycle to its buttons, entity and effects. Activation wires the three
 * action buttons; the first frame gathers obstacles and colliders, applies the start level, then
 * creates the entity and wires the production buttons. The level and the structure value are the
 * shared state: setLevel and UpdateStructure write them, and RefreshButtons derives from them
 * which buttons show. An action press hides its button and raises an event, while a production
 * press adds or changes the entity's production component.
 */
#include "game/controllers/battle/BuildingController.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticlePlayer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/battle/GateController.h"
#include "game/controllers/hud/CostController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/data/SavedKeys.h"
#include "game/settings/FlagsSettings.h"
#include "game/settings/UnitSettings.h"
#include "game/world/Contexts.h"

namespace Game {
namespace {

constexpr BuildingLevel kFlagLevels[] = {BuildingLevel::Constructed, BuildingLevel::Upgraded};
// Stored as a production's infinity value when it does not repeat. Slots start at 0, so a negative
// value cannot be mistaken for one.
constexpr int kSingleUnit = -1;

}  // namespace

BuildingController::BuildingController(BuildingControllerFields fields) : BuildingControllerFields(std::move(fields)) {}

void BuildingController::OnActivate() {
    BindButton(*_buildButton, buildButtonClick);
    BindButton(*_upgradeButton, upgradeButtonClick);
    BindButton(*_repairButton, repairButtonClick);
    for (const auto& effect : _damageEffects) effect->SetActive(false);
}

void BuildingController::OnFirstFrame() {
    _camera = Camera::main();
    _canvasRect = _canvas->uiRect();
    _navMeshObstacles = object().GetAllInTree<NavObstacle>();
    _colliders = object().GetAllInTree<Collider>();
    // setLevel returns early if the start level is NotConstructed, which _level already holds, so
    // the buttons get their first state here.
    RefreshButtons();
    setLevel(_startLevel);
    CreateEntity();
    WireProductionButtons();
}

void BuildingController::OnFrame() {
    _canvasRoot->setAnchoredPosition(GetWorldObjectScreenPosition());
    if (DebugDraw::kEnabled && _type == BuildingType::Tower) DrawRanges();
}

// Undoes BindButton, so that the next activation does not double the listeners. The production
// buttons are wired once, on the first frame, and keep theirs.
void BuildingController::OnDeactivate() {
    for (const auto& button : {_buildButton, _upgradeButton, _repairButton}) button->click.Clear();
}

void BuildingController::CreateEntity() {
    _entity = Contexts::sharedInstance().game.CreateEntity();
    switch (_type) {
        case BuildingType::Castle: _entity.setCastle(true); break;
        case BuildingType::Tower: _entity.setTower(true); break;
        case BuildingType::Wall: _entity.setWall(true); break;
        case BuildingType::Gate: _entity.AddGate(object().Get<GateController>(), false, 0.0f); break;
        case BuildingType::Farm: _entity.setFarm(true); break;
        case BuildingType::Barack: _entity.setBarack(true); break;
        case BuildingType::Archery: _entity.setArchery(true); break;
        case BuildingType::LumberMill: _entity.setLumberMill(true); break;
        case BuildingType::Mine: _entity.setMine(true); break;
    }
    _entity.AddBuilding(this, _buildingSettings, 0, 0, 0, 0, _startLevel);
    _entity.setBuildingFlag(_buildingSettings->containFlags);
}

// The level's number is its index in _levels. With two looks maxLevel() is 1, so a request for
// index 2 is ignored, as is a repeat of the current level.
void BuildingController::setLevel(BuildingLevel level) {
    const int index = static_cast<int>(level);
    if (index > maxLevel() || level == _level) return;
    _level = level;
    for (const auto& look : _levels) {
        if (look) look->SetActive(false);
    }
    if (_levels[index]) _levels[index]->SetActive(true);
    RefreshButtons();
    if (_collidersRoot) _collidersRoot->SetActive(level != BuildingLevel::NotConstructed);
}

void BuildingController::UpdateStructure(float value01) {
    _structure01 = value01;
    RefreshButtons();
    const auto count = static_cast<float>(_damageEffects.size());
    for (std::size_t i = 0; i < _damageEffects.size(); ++i) {
        // Effects join one by one as the structure falls. With four, the thresholds are 1, 0.75,
        // 0.5 and 0.25, so 0.6 turns on the first two. At 0 all go off and the destroying effects
        // take over.
        _damageEffects[i]->SetActive(value01 != 0 && value01 < 1 / count * (count - static_cast<float>(i)));
    }
    if (value01 != 0) return;
    for (const auto& effect : _destroyingEffects) effect->Play();
}

// Dresses both looks, also the one that is hidden now, so the flag is already right when setLevel
// switches to it.
void BuildingController::UpdateFlags(const TextureRef& texture, Vec2 offset) {
    for (const BuildingLevel level : kFlagLevels) {
        const int index = static_cast<int>(level);
        if (index > maxLevel() || !_levels[index]) continue;
        const auto renderer = _levels[index]->Get<ModelRenderer>();
        if (!renderer || renderer->materialCount() <= FlagsSettings::kMaterialId) continue;
        renderer->SetTexture(FlagsSettings::kMaterialId, texture);
        renderer->SetTextureOffset(FlagsSettings::kMaterialId, offset);
    }
}

Vec2 BuildingController::GetWorldObjectScreenPosition() const {
    const Vec2 viewport = _camera->WorldToViewportPoint(object().position());
    // Viewport coordinates run from 0 to 1, so taking off 0.5 puts the origin at the centre:
    // (0.75, 0.5) on a canvas of 1920 by 1080 gives (480, 0).
    return (viewport - 0.5f) * _canvasRect->size();
}

void BuildingController::SetCarving(bool value) {
    for (const auto& obstacle : _navMeshObstacles) obstacle->setCarving(value);
}

// Compares squares, which spares the square root; a point exactly at attackRange counts as inside.
// With no colliders the answer is false.
bool BuildingController::IsInRange(Vec3 point, float attackRange) const {
    const Vec3 lowered = point - kUp;
    return stands() && std::ranges::any_of(_colliders, [&](const Handle<Collider>& collider) {
               return SqrDistance(collider->ClosestPoint(lowered), lowered) <= Square(attackRange);
           });
}

Vec3 BuildingController::GetTargetPoint(Vec3 enemyPoint) const {
    Vec3 nearest = object().position();
    for (const auto& collider : _colliders) {
        Vec3 point = collider->ClosestPoint(enemyPoint);
        point.y = nearest.y;
        // Every candidate lies at the building's height, so the vertical part of both distances is
        // equal and the horizontal part decides. With no collider closer, the building's own
        // position is the answer.
        if (SqrDistance(point, enemyPoint) < SqrDistance(nearest, enemyPoint)) nearest = point;
    }
    return nearest;
}

// The listener keeps both references, so the button and the event must outlive it. Clicks are
// blocked before the animation starts, so a second tap cannot raise the event again.
// RefreshButtons changes visibility only and does not lift the block; SetButtonsInteractable does.
void BuildingController::BindButton(Button& button, Event<>& clicked) {
    button.setInteractable(true);
    button.click.Add(*this, [this, &button, &clicked] {
        button.setInteractable(false);
        PlayHiding(button.object());
        clicked();
    });
}

void BuildingController::PlayHiding(SceneObject& button) {
    Tween::Sequence()
        .Append(TweenPunchScale(button, {0.5f, 0.5f, 0}, 0.2f, 1, 1).SetEase(Ease::OutSine))
        .Append(TweenScale(button, Vec3(0), 0.1f).SetEase(Ease::InSine))
        .AppendCallback([this, &button] {
            // The button may be wanted again by now: the building was hit just after its repair.
            button.setLocalScale(Vec3(1));
            RefreshButtons();
        });
}

// The three cases exclude each other: building needs NotConstructed, upgrading a structure of
// exactly 1, and repair less than 1. One cost panel can therefore serve them all. A Constructed
// building at 0.8 offers repair, and upgrade only once it is back at 1.
void BuildingController::RefreshButtons() {
    const bool build = _type != BuildingType::Castle && _level == BuildingLevel::NotConstructed;
    const bool upgrade = _level == BuildingLevel::Constructed && _structure01 == 1;
    const bool repair = stands() && _structure01 < 1;
    _buildButton->object().SetActive(build);
    _upgradeButton->object().SetActive(upgrade);
    _repairButton->object().SetActive(repair);
    _costController->object().SetActive(build || upgrade || repair);
    if (const auto first = ProductionButton(0)) first->object().SetActive(stands());
    if (const auto second = ProductionButton(1)) second->object().SetActive(_level == BuildingLevel::Upgraded);
}

void BuildingController::SetButtonsInteractable(bool value) {
    for (const auto& button : {_buildButton, _upgradeButton, _repairButton}) button->setInteractable(value);
}

void BuildingController::SetCost(Resources cost, Resources resources) {
    _costController->SetValues(cost, resources);
}

int BuildingController::ProductionSlot(int button) const {
    if (_type != BuildingType::Castle) return button;
    return SavedKeys::ReadIndex(SavedKeys::kSelectedGeneral, _buildingSettings->soldierProductionSettings.size());
}

void BuildingController::WireProductionButtons() {
    for (int n = 0; const auto& button : _productionButtons) {
        // Fixed at wiring: a general chosen later does not change what this button orders.
        const int slot = ProductionSlot(n++);
        button->click.Add(*this, [this, slot] { OnProductionClick(slot); });
        button->press.Add(*this, [this, slot] { OnProductionPress(slot); });
        // Further buttons would all map to the same general.
        if (_type == BuildingType::Castle) break;
    }
}

void BuildingController::OnProductionClick(int slot) {
    if (!_entity || _entity.hasSoldierProduction()) return;
    RequestProduction(slot, false);
    // Reads the cost from the component that RequestProduction has just added, so it must come
    // second.
    buyUnit(_entity.soldierProduction().unitSettings->productionCost);
}

void BuildingController::OnProductionPress(int slot) {
    if (!_entity) return;
    if (!_entity.hasSoldierProduction()) return RequestProduction(slot, true);
    int& infinity = _entity.soldierProduction().infinity;
    // A hold toggles the repetition of the running production: -1 becomes the held slot, and 0 or
    // more becomes -1, whichever button was held. Neither raises buyUnit.
    infinity = infinity < 0 ? slot : kSingleUnit;
}

// A repeating request starts paused: the production system pays for each of its units.
void BuildingController::RequestProduction(int slot, bool repeating) {
    const SoldierProductionSettings& entry = _buildingSettings->soldierProductionSettings.at(slot);
    _entity.AddSoldierProduction(entry.unitSettings, object().TransformPoint(_spawnOffset), entry.duration, 0.0f,
                                 repeating ? slot : kSingleUnit, repeating);
}

Handle<ProductionButtonController> BuildingController::ProductionButton(int n) const {
    // std::ssize is signed, so a negative n fails the range test instead of turning into a large
    // unsigned number. The setters below rely on the null result.
    return n >= 0 && n < std::ssize(_productionButtons) ? _productionButtons[n] : nullptr;
}

void BuildingController::SetProductionButtonsInteractable(int n, bool value) {
    if (const auto button = ProductionButton(n)) button->setInteractable(value);
}

void BuildingController::SetProductionButtonsCost(int n, Resources cost, Resources resources) {
    if (const auto button = ProductionButton(n)) button->SetCost(cost, resources);
}

void BuildingController::SetProductionButtonsTimer(int n, float value) {
    if (const auto button = ProductionButton(n)) button->SetTimer(value);
}

void BuildingController::SetProductionButtonsInfinity(int n, bool value) {
    if (const auto button = ProductionButton(n)) button->SetInfinity(value);
}

void BuildingController::DrawRanges() const {
    constexpr Color kColors[] = {Color::Hex(0xff00ff), Color::Hex(0xff0000)};
    const auto& attacks = _buildingSettings->buildingAttackSettings;
    for (std::size_t i = 0; i < std::min(attacks.size(), std::size(kColors)); ++i) {
        DebugDraw::WireSphere(object().position(), attacks[i].attackRange, kColors[i]);
    }
}

}  // namespace Game
