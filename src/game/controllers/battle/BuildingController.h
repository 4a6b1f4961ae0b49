// The bridge between one building of the level's scene object and its entity. It shows the look of the building's
// level, keeps the building's buttons over it on the screen, turns their presses into events and production requests,
// and answers the systems' questions about the building's shape.
#pragma once

#include <vector>

#include "engine/assets/SharedAssets.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/components/Entities.h"
#include "game/data/Enums.h"
#include "game/data/Resources.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Collider;
class NavObstacle;
class ParticlePlayer;
class UiRect;
}  // namespace engine

namespace Game {

struct BuildingSettings;
class CostController;
class ProductionButtonController;

struct BuildingControllerFields {
    BuildingType _type = BuildingType::Castle;
    BuildingLevel _startLevel = BuildingLevel::NotConstructed;
    std::vector<Handle<SceneObject>> _levels;  // a look for each BuildingLevel
    const BuildingSettings* _buildingSettings = nullptr;
    std::vector<Handle<SceneObject>> _damageEffects;
    std::vector<Handle<ParticlePlayer>> _destroyingEffects;
    Handle<Canvas> _canvas;
    Handle<UiRect> _canvasRoot;
    Handle<Button> _buildButton;
    Handle<Button> _upgradeButton;
    Handle<Button> _repairButton;
    Handle<CostController> _costController;
    std::vector<Handle<ProductionButtonController>> _productionButtons;
    Handle<SceneObject> _collidersRoot;
    Vec3 _spawnOffset;  // where produced units appear, in the building's own space
};

class BuildingController : public Component, private BuildingControllerFields {
public:
    explicit BuildingController(BuildingControllerFields fields);

    Event<> buildButtonClick;
    Event<> upgradeButtonClick;
    Event<> repairButtonClick;
    // With the cost of a unit that was ordered by a tap.
    Event<Resources> buyUnit;

    BuildingType type() const { return _type; }
    BuildingLevel level() const { return _level; }
    void setLevel(BuildingLevel level);
    int maxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    GameEntity entity() const { return _entity; }

    Handle<Button> buildButton() const { return _buildButton; }
    Handle<Button> upgradeButton() const { return _upgradeButton; }
    Handle<Button> repairButton() const { return _repairButton; }
    const std::vector<Handle<ProductionButtonController>>& productionButtons() const { return _productionButtons; }
    Handle<UiRect> canvasRoot() const { return _canvasRoot; }
    // In canvas units from the centre of the screen.
    Vec2 GetWorldObjectScreenPosition() const;

    void SetCarving(bool value);
    // Whether the building stands, with one of its colliders within that range.
    bool IsInRange(Vec3 point, float attackRange) const;
    // The point of the building nearest to the enemy, at the building's own height.
    Vec3 GetTargetPoint(Vec3 enemyPoint) const;

    void UpdateStructure(float value01);
    void UpdateFlags(const TextureRef& texture, Vec2 offset);

    void SetButtonsInteractable(bool value);
    void SetCost(Resources cost, Resources resources);

    // The production entry that a button stands for: on the castle, the general chosen in the menu.
    int ProductionSlot(int button) const;
    // These ignore a button that the building lacks.
    void SetProductionButtonsInteractable(int n, bool value);
    void SetProductionButtonsCost(int n, Resources cost, Resources resources);
    void SetProductionButtonsTimer(int n, float value);
    void SetProductionButtonsInfinity(int n, bool value);

private:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void CreateEntity();
    void WireProductionButtons();
    void OnProductionClick(int slot);
    void OnProductionPress(int slot);
    void RequestProduction(int slot, bool repeating);
    Handle<ProductionButtonController> ProductionButton(int n) const;

    void BindButton(Button& button, Event<>& clicked);
    void PlayHiding(SceneObject& button);
    void RefreshButtons();
    bool stands() const { return _level == BuildingLevel::Constructed || _level == BuildingLevel::Upgraded; }
    void DrawRanges() const;

    BuildingLevel _level = BuildingLevel::NotConstructed;
    GameEntity _entity;
    Handle<Camera> _camera;
    Handle<UiRect> _canvasRect;
    std::vector<Handle<NavObstacle>> _navMeshObstacles;
    std::vector<Handle<Collider>> _colliders;
    float _structure01 = 1;
};

}  // namespace Game
