/*
 * Draws pictures from the game's own models: a portrait of a unit, and a view of a level's
 * stronghold with its hero facing the first wave. Both hand Texture::Drawn a size and a function
 * that composes a View for a given aspect. For a level that function builds a Diorama, which adds
 * buildings and armies to the landscape's scenery and then aims a camera at the plots.
 */
#include "content/art/Pictures.h"

#include <fmt/format.h>

#include "content/levels/Landscape.h"
#include "content/levels/Terrain.h"
#include "engine/render/View.h"

namespace content {
namespace {

constexpr int kPortraitSize = 384;
constexpr int kLevelPictureSize = 512;
// Index of the material that BuiltLook gives the flags' texture.
constexpr int kFlagSlot = 1;
constexpr int kAttackers = 6;

// Backs away from the center until half the field of view spans `radius`. With a radius of 1.2 and
// a field of 22 degrees, the distance is 1.2 / tan(11°), about 6.2.
Viewpoint Framing(Vec3 center, float radius, float yaw, float pitch, float fieldOfView) {
    const float distance = radius / std::tan(Radians(fieldOfView / 2));
    return Viewpoint::LookingAt(center - Yaw(yaw) * Pitch(pitch) * kForward * distance, center, fieldOfView);
}

View ComposePortrait(const ModelRef& model, float aspect) {
    const Bounds bounds = model->bounds();
    const Lighting studio{.sunDirection = {-0.5f, 0.6f, -0.65f},
                          .sun = {0.85f, 0.75f, 0.58f},
                          .sky = {0.45f, 0.5f, 0.65f},
                          .ground = {0.34f, 0.3f, 0.3f},
                          .background = kWhite.WithAlpha(0)};
    // Aims at the model's own upright axis, not the middle of its bounds, so something held out to
    // one side doesn't push the figure off center. The factor 0.6 makes the view span 1.2 times
    // the model's height, which leaves a margin.
    View view(Framing({0, bounds.center().y, 0}, bounds.size().y * 0.6f, 0, 12, 22), aspect, studio);
    view.Add(model, glm::mat4_cast(Yaw(158)));
    return view;
}

// Stands models on a level's ground.
class Diorama {
public:
    Diorama(const Catalog& catalog, const LevelLayout& level)
        : _catalog(catalog), _level(level), _terrain(*level.map), _scenery(BuildLandscape(catalog.art, level)) {}

    View Compose(float aspect) {
        for (const Plot& plot : _level.plots) AddBuilding(plot);
        AddArmies();

        View view(ViewOfStronghold(), aspect, _level.map->land->lighting);
        _scenery->AddTo(view);
        // The Diorama is a temporary that is gone once Compose returns, so the view is given its
        // own share in the scenery.
        view.Keep(_scenery);
        return view;
    }

private:
    Viewpoint ViewOfStronghold() const {
        Bounds bounds;
        for (const Plot& plot : _level.plots)
            bounds = bounds.Joined({OnGround(plot.position), OnGround(plot.position)});
        // Half the longer side and a margin of 4, kept within 14 to 21: plots spread over 30 units
        // give 19, while a tiny camp gets 14 and isn't shown from too near.
        const float radius = std::clamp(std::max(bounds.size().x, bounds.size().z) / 2 + 4, 14.0f, 21.0f);
        return Framing(bounds.center() + kUp, radius, -24, 35, 34);
    }

    void AddBuilding(const Plot& plot) {
        const ModelRef model = BuiltLook(FileNameOf(plot.type));
        // A wall is built from its stretches, each with its own scale, and has a post at each
        // listed point. Other kinds are one model at the plot's position.
        if (plot.type != BuildingType::Wall) return Stand(model, plot.position, plot.yaw);
        for (const WallStretch& stretch : plot.stretches()) Stand(model, stretch.center, stretch.yaw, stretch.scale);
        for (const Vec2& post : plot.posts) Stand(BuiltLook("wall_post"), post, plot.yaw);
    }

    // The hero meets the first wave, which comes two abreast, where its road nears the stronghold.
    void AddArmies() {
        const ModelRef hero = UnitModel(*_catalog.game.heroes.front());
        // A level without waves has no road to meet anyone on, so the hero stands alone at the
        // origin.
        if (_level.waves.empty()) return Stand(hero, Vec2(0), 180);

        const WaveLayout& wave = _level.waves.front();
        const auto [front, yaw] = FrontLine(wave.road->course.points);
        Stand(hero, front, yaw + 180);
        for (int i = 0; i < kAttackers; ++i) {
            const Vec2 aside = Heading(yaw + (i % 2 == 0 ? 90 : -90));
            // Attackers stand 3 to 8 units behind the front, on alternate sides of the road. Their
            // kinds take turns: with two in the wave, the six go 0, 1, 0, 1, 0, 1. The wave must
            // list at least one, since its size is the divisor.
            const Vec2 place = front - Heading(yaw) * static_cast<float>(3 + i) + aside;
            Stand(UnitModel(*wave.units[static_cast<std::size_t>(i) % wave.units.size()].unitSettings), place, yaw);
        }
    }

    // Returns the first point on the road within 10 of the castle or 4 of the gate, and the
    // direction of travel there.
    std::pair<Vec2, float> FrontLine(const std::vector<Vec2>& road) const {
        const Map& map = *_level.map;
        const auto arrived = [&map](Vec2 point) {
            return glm::distance(point, map.castle) < 10 ||
                   (map.rampart && glm::distance(point, map.rampart->gate) < 4);
        };
        for (std::size_t i = 1; i < road.size(); ++i) {
            const Vec2 step = Normalized(road[i] - road[i - 1]);
            // Goes forward one unit at a time until the next corner is reached, so a leg of 2.5 is
            // tested at 0, 1 and 2. A repeated corner makes a leg of no length, which is skipped.
            for (Vec2 point = road[i - 1]; glm::dot(road[i] - point, step) > 0; point += step) {
                if (arrived(point)) return {point, YawOf(step)};
            }
        }
        // The road ends before it gets near, so its last point serves, turned toward the castle.
        return {road.back(), YawOf(map.castle - road.back())};
    }

    ModelRef BuiltLook(std::string_view kind) const {
        // Works on a copy, since the library shares its model with everyone who asks for it and
        // the flags must not appear there.
        auto model = std::make_shared<Model>(*_catalog.art.model(fmt::format("buildings/{}_built", kind)));
        if (model->materials.size() > kFlagSlot) model->materials[kFlagSlot].texture = _catalog.art.icon("flags");
        return model;
    }

    ModelRef UnitModel(const UnitSettings& unit) const { return _catalog.art.model("units/" + unit.name); }

    // The ground's second coordinate is the world's z; height is y.
    Vec3 OnGround(Vec2 point) const { return {point.x, _terrain.FootHeightAt(point), point.y}; }

    void Stand(const ModelRef& model, Vec2 point, float yaw, Vec3 scale = Vec3(1)) {
        _scenery->Add(model, NodePose{OnGround(point), Yaw(yaw), scale}.matrix());
    }

    const Catalog& _catalog;
    const LevelLayout& _level;
    Terrain _terrain;
    std::shared_ptr<Scenery> _scenery;
};

}  // namespace

TextureRef Portrait(const Catalog& catalog, const UnitSettings& unit) {
    // Holds references, so the catalog and the unit must last for as long as the picture may be
    // composed.
    const auto compose = [&catalog, &unit](float aspect) {
        return ComposePortrait(catalog.art.model("units/" + unit.name), aspect);
    };
    return Texture::Drawn({kPortraitSize, kPortraitSize, compose});
}

TextureRef LevelPicture(const Catalog& catalog, int levelId) {
    // The id is used as an index. One out of range makes at() throw, and so does a negative one,
    // which turns into a huge number.
    const LevelLayout& level = catalog.campaign.levels.at(static_cast<std::size_t>(levelId));
    const auto compose = [&catalog, &level](float aspect) { return Diorama(catalog, level).Compose(aspect); };
    return Texture::Drawn({kLevelPictureSize, kLevelPictureSize, compose});
}

}  // namespace content
