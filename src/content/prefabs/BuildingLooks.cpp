/*
 * Builds all the looks a building can take on and hands them to its controller's fields. AddLooks
 * makes one child object per building level, then, for types that can be attacked, damage overlays
 * and a collapse effect. LookBuilder places the models and effects and collects the animated doors
 * on the way, which the gate's controller needs afterwards. ModelsOf lists the model names that
 * the same tables lead to, so a change to what AddLooks loads must be made there too.
 */
#include "content/prefabs/BuildingLooks.h"

#include "content/Catalog.h"
#include "content/prefabs/AnimationSound.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticlePlayer.h"
#include "game/controllers/battle/GateController.h"

namespace content {
namespace {

// In the order of BuildingLevel.
constexpr std::string_view kLooks[] = {"plot", "site", "built", "upgrading", "upgraded"};
constexpr std::string_view kWallPost = "wall_post";

struct DamageStage {
    std::string_view look;
    std::string_view effect;
};
// The controller's list of damage effects gets its overlays in this order.
constexpr DamageStage kDamageStages[] = {{"damage1", ""}, {"damage2", "smoke"}, {"damage3", "fire"}};

// The width of building that the effects were made for.
constexpr float kEffectWidth = 4;

constexpr float kGateSwingTime = 0.5f;
// Both the marker in DoorGraph and the name PlayAtMarker waits for, which have to match for the
// creak to sound.
constexpr char kCreak[] = "creak";
constexpr float kCreakVolume = 0.35f;
constexpr float kGateOpenRange = 4.5f;

std::string ModelName(std::string_view kind, std::string_view look) {
    return fmt::format("buildings/{}_{}", kind, look);
}

// Types listed here need a model for each damage stage, as both AddLooks and ModelsOf go by this
// answer.
bool CanBeAttacked(BuildingType type) {
    using enum BuildingType;
    return type == Castle || type == Tower || type == Wall || type == Gate;
}

// The transition to "open" names no state to come from, so doors that are still closing can open
// again. The marker at time 0 sounds the creak as the opening starts; closing has no marker and is
// silent. Open and Speed have to be set from outside the graph.
AnimationGraphRef DoorGraph() {
    using Test = AnimationGraph::Test;
    const AnimationGraph::Layer doors{
        .states = {{.name = "shut"},
                   {.name = "open", .clip = "open", .speedParameter = "Speed", .markers = {{0, kCreak}}},
                   {.name = "close", .clip = "close", .speedParameter = "Speed"}},
        .transitions = {{.to = "open", .when = {{"Open", Test::Set}}, .fade = 0},
                        {.from = "open", .to = "close", .when = {{"Open", Test::Unset}}, .fade = 0}}};
    return std::make_shared<AnimationGraph>(AnimationGraph{{doors}});
}

// Keeps references to the building, the art and the plot, so it is meant to live no longer than
// the call that fills the building. Its list of doors grows with each look added.
class LookBuilder {
public:
    LookBuilder(SceneObject& building, const Catalog& catalog, const Plot& plot)
        : _building(building), _art(catalog.art), _plot(plot) {}

    // A building is its own model; a wall is a row of them.
    SceneObject& AddLook(std::string_view name) {
        // Looks start inactive; the caller decides which one shows.
        SceneObject& look = _building.AddChild(std::string(name), false);
        const ModelRef model = Model(FileNameOf(_plot.type), name);
        if (_plot.type != BuildingType::Wall) {
            Animate(look.Add<ModelRenderer>(model));
            return look;
        }
        for (const WallStretch& stretch : _plot.stretches()) {
            SceneObject& piece = AddAt(look, stretch.center);
            piece.setRotation(Yaw(stretch.yaw));
            // Fits the one shared model to the length of its stretch of wall.
            piece.setLocalScale(stretch.scale);
            piece.Add<ModelRenderer>(model);
        }
        return look;
    }

    void AddPosts(SceneObject& look) {
        // Takes the look's own name, so posts match the state of the wall: "built" gives
        // buildings/wall_post_built. ModelsOf lists post models for walls alone, so other plots
        // should have no posts.
        for (const Vec2& post : _plot.posts) AddAt(look, post).Add<ModelRenderer>(Model(kWallPost, look.name()));
    }

    // One player for a building, and several along a wall.
    void AddEffect(SceneObject& parent, std::string_view name, ParticlePlayer::Start start) {
        const auto add = [&](Vec2 point, float width) {
            SceneObject& object = AddAt(parent, point);
            object.setLocalScale(Vec3(width / kEffectWidth));
            object.Add<ParticlePlayer>(_art.effect(std::string(name)), start);
        };
        // The floor of 3 keeps effects on shallow buildings from shrinking below 3 / 4 = 0.75 of
        // their size; a ground depth of 8 doubles them.
        if (_plot.type != BuildingType::Wall) return add(_plot.position, std::max(GroundSizeOf(_plot.type).y, 3.0f));
        const std::vector<WallStretch> stretches = _plot.stretches();
        // Takes every second stretch: five stretches get effects at 0, 2 and 4, and a single one
        // still gets its own.
        for (std::size_t i = 0; i < stretches.size(); i += 2) add(stretches[i].center, 3);
    }

    const std::vector<Handle<AnimationController>>& doors() const { return _doors; }

private:
    ModelRef Model(std::string_view kind, std::string_view look) const { return _art.model(ModelName(kind, look)); }

    SceneObject& AddAt(SceneObject& parent, Vec2 point) const {
        SceneObject& child = parent.AddChild("Piece");
        // Plots give points on the map, so pieces are placed by those and not relative to the
        // parent; the height is the building's.
        child.setPosition({point.x, _building.position().y, point.y});
        return child;
    }

    void Animate(ModelRenderer& renderer) {
        // The clips in the model decide. One with "open" gets the door graph even if it also has
        // "idle", and one with neither gets no controller.
        if (renderer.model()->FindClip("open")) {
            _doors.emplace_back(renderer.object().Add<AnimationController>(renderer, DoorGraph()));
        } else if (renderer.model()->FindClip("idle")) {
            renderer.object().Add<AnimationController>(renderer, AnimationGraph::Looping("idle"));
        }
    }

    SceneObject& _building;
    const ArtLibrary& _art;
    const Plot& _plot;
    std::vector<Handle<AnimationController>> _doors;
};

}  // namespace

void AddLooks(SceneObject& building, const Catalog& catalog, const Plot& plot, BuildingControllerFields& fields) {
    using enum ParticlePlayer::Start;
    LookBuilder builder(building, catalog, plot);

    for (const std::string_view name : kLooks) {
        // The number of looks so far is the level, so the list must be empty on entry and each
        // pass must add exactly one.
        const auto level = static_cast<BuildingLevel>(fields._levels.size());
        SceneObject& look = builder.AddLook(name);
        builder.AddPosts(look);
        if (level == BuildingLevel::Construction || level == BuildingLevel::Upgrading) {
            builder.AddEffect(look, "building_dust", OnActivation);
        } else if (level > plot.startLevel) {
            // Skips levels the building has from the start, so it does not celebrate work nobody
            // did. A plot starting at "built", index 2, gets the effect on "upgraded", index 4,
            // alone.
            builder.AddEffect(look, "completion", OnActivation);
        }
        // Shows the bare plot at first, whatever the plot's start level.
        look.SetActive(level == BuildingLevel::NotConstructed);
        fields._levels.emplace_back(look);
    }
    if (plot.type == BuildingType::Gate) {
        // Has to follow the loop above, which fills the list of doors.
        building.Add<GateController>(GateControllerFields{kGateSwingTime, kGateOpenRange, builder.doors()});
        // Every look with doors has its own animation, so each needs its own creak.
        for (const auto& doors : builder.doors()) PlayAtMarker(*doors, kCreak, catalog.Sound("gate"), kCreakVolume);
    }
    // Leaves the damage and collapse fields untouched for the other types.
    if (!CanBeAttacked(plot.type)) return;

    for (const auto& [name, effect] : kDamageStages) {
        // Nothing here activates the overlay, so it stays hidden, and its effect silent, until it
        // is switched on.
        SceneObject& overlay = builder.AddLook(name);
        if (!effect.empty()) builder.AddEffect(overlay, effect, OnActivation);
        fields._damageEffects.emplace_back(overlay);
    }
    // These players start on request, so the object can be there from the beginning without
    // playing.
    SceneObject& collapse = building.AddChild("Collapse");
    builder.AddEffect(collapse, "collapse", OnRequest);
    // Collected after AddEffect, which makes one player for a building and possibly several for a
    // wall.
    fields._destroyingEffects = collapse.GetAllInTree<ParticlePlayer>();
}

std::vector<std::string> ModelsOf(BuildingType type) {
    std::vector<std::string> models;
    for (const std::string_view look : kLooks) {
        models.push_back(ModelName(FileNameOf(type), look));
        // Posts come with the level looks but not with damage, so a wall has 5 * 2 + 3 = 13
        // models, a tower 5 + 3 = 8.
        if (type == BuildingType::Wall) models.push_back(ModelName(kWallPost, look));
    }
    if (!CanBeAttacked(type)) return models;
    for (const DamageStage& stage : kDamageStages) models.push_back(ModelName(FileNameOf(type), stage.look));
    return models;
}

}  // namespace content
