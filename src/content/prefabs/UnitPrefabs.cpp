#include "content/prefabs/UnitPrefabs.h"

#include <algorithm>

#include "content/prefabs/AnimationSound.h"
#include "content/prefabs/UnitAnimationGraph.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ModelRenderer.h"
#include "game/effects/PunchScaleOnEnableEffect.h"

namespace content {
namespace {

constexpr float kFootfallVolume = 0.15f;
// Wherever he is hidden, the hero shows as a bright figure ringed in ink, through which what hides him can be seen.
constexpr Color kHiddenHeroFill = Color::Hex(0xffc21a, 0.6f);
constexpr Color kHiddenHeroOutline = Color::Hex(0x23283f, 0.9f);

// Both start disabled: the unit is switched to one or the other once it has been set up.
void AddNavigation(SceneObject& root, const UnitSettings& unit) {
    root.Add<NavAgent>(NavAgentFields{._radius = unit.radius, ._angularSpeed = unit.angularSpeed}).setEnabled(false);
    root.Add<NavObstacle>(NavObstacleFields{._footprint = Footprint::Circle({}, unit.radius), ._isBody = true})
        .setEnabled(false);
}

Prefab UnitPrefab(const Catalog& catalog, const UnitSettings& unit) {
    const bool isHero = std::ranges::count(catalog.game.heroes, &unit) > 0;
    return [&catalog, &unit, isHero, graph = MakeUnitAnimationGraph(unit, isHero)](SceneObject& root) {
        // A unit appears facing the camera.
        root.setRotation(Yaw(180));
        AddNavigation(root, unit);

        SceneObject& figure = root.AddChild("Figure");
        figure.Add<PunchScaleOnEnableEffect>(
            PunchScaleOnEnableEffectFields{.punchStrength = Vec3(0.25f), .duration = 0.3f, .vibratoCount = 1});
        auto& renderer = figure.Add<ModelRenderer>(catalog.ModelOf(unit));
        auto& animation = root.Add<AnimationController>(renderer, graph);
        if (isHero) PlayAtMarker(animation, kFootfall, catalog.Sound("step"), kFootfallVolume);
        if (isHero) renderer.ShowWhenHidden(kHiddenHeroFill, kHiddenHeroOutline);
    };
}

}  // namespace

void RegisterUnitPrefabs(const Catalog& catalog) {
    for (const auto& [name, unit] : catalog.units)
        Assets::current().Register("units/" + name, UnitPrefab(catalog, unit));
}

}  // namespace content
