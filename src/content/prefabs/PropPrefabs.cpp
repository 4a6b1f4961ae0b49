/*
 * Registers the prefabs of the projectiles, the coin and the banner. One helper ties each address
 * to a build function and to a model whose name is derived from that address. The model itself is
 * fetched from the catalog when an object is built.
 */
#include "content/prefabs/PropPrefabs.h"

#include "engine/assets/Assets.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/PathFollower.h"
#include "game/effects/JumpAndRotationEffect.h"
#include "game/effects/PunchScaleOnEnableEffect.h"
#include "game/effects/RandomJumpOnEnableEffect.h"

namespace content {
namespace {

// A projectile flies from feet to feet, and is shown this much higher.
constexpr float kChestHeight = 1.1f;

// The path follower sits on the root and the model on a child, so the lift of the model does not
// disturb the flight of the root.
void BuildProjectile(SceneObject& root, const ModelRef& model) {
    root.Add<PathFollower>();
    SceneObject& missile = root.AddChild("Missile");
    missile.setLocalPosition(kUp * kChestHeight);
    missile.Add<ModelRenderer>(model);
}

// The jump of the drop belongs to the root and the repeating hop and turn to the child, so the two
// effects do not write to the same transform.
void BuildCoin(SceneObject& root, const ModelRef& model) {
    root.Add<RandomJumpOnEnableEffect>(RandomJumpOnEnableEffectFields{
        .jumpMinDistance = 1, .jumpMaxDistance = 2.4f, .jumpHeightPerDistance = 1, .jumpSpeed = 2.5f});
    SceneObject& coin = root.AddChild("Coin");
    coin.Add<ModelRenderer>(model);
    // Both cycles last 1.1, which keeps the hop and the turn in step.
    coin.Add<JumpAndRotationEffect>(
        JumpAndRotationEffectFields{.jumpHeight = 0.35f, .jumpCycleDuration = 1.1f, .rotationCycleDuration = 1.1f});
}

void BuildBanner(SceneObject& root, const ModelRef& model) {
    root.setRotation(Yaw(180));
    root.Add<AnimationController>(root.Add<ModelRenderer>(model), AnimationGraph::Looping("idle"));
    root.Add<PunchScaleOnEnableEffect>(PunchScaleOnEnableEffectFields{
        .punchStrength = {-0.2f, 0.45f, -0.2f}, .duration = 0.5f, .vibratoCount = 6, .elasticity = 0.6f});
}

}  // namespace

void RegisterPropPrefabs(const Catalog& catalog) {
    const auto add = [&catalog](const std::string& address, void (*build)(SceneObject&, const ModelRef&)) {
        const std::string model = "props/" + AssetReference{address}.subObjectName();
        // The closure copies the function pointer and the model's name but refers to the catalog,
        // which must therefore outlive the registration.
        Assets::current().Register(
            address, [&catalog, build, model](SceneObject& root) { build(root, catalog.art.model(model)); });
    };
    add("projectiles/arrow", BuildProjectile);
    add("projectiles/bolt", BuildProjectile);
    add("projectiles/boulder", BuildProjectile);
    add("drops/coin", BuildCoin);
    add("banner", BuildBanner);
}

}  // namespace content
