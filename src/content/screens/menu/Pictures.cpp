/*
 * Composes small 3D scenes and wraps them as textures: a single figure for a portrait, or a
 * stronghold with the hero facing the first wave for a level. The public functions only pack a
 * compose callback with a size; the callback builds the view when the texture is drawn. Both kinds
 * of scene place their camera through the same framing helper.
 */
#include "content/screens/menu/Pictures.h"

#include "content/screens/menu/Diorama.h"
#include "engine/render/View.h"

namespace content {
namespace {

constexpr int kPortraitSize = 384;
constexpr int kLevelPictureSize = 512;
constexpr int kAttackers = 6;

// Backs the camera away from the centre until the radius fills half of the field of view. A radius
// of 14 at 34 degrees gives 14 / tan(17°), a distance of about 46.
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
    // The radius is 0.6 of the height, where 0.5 would just fit, so some room stays above and
    // below. Only the height counts: whatever sticks out sideways neither shifts nor shrinks the
    // figure.
    View view(Framing({0, bounds.center().y, 0}, bounds.size().y * 0.6f, 0, 12, 22), aspect, studio);
    view.Add(model, glm::mat4_cast(Yaw(158)));
    return view;
}

// Walks the road in steps of one unit and returns the first point near the castle or the gate,
// with the yaw of travel there. If none is near, it returns the road's end, facing the castle. The
// road must have at least one point.
std::pair<Vec2, float> FrontLine(const Map& map, const std::vector<Vec2>& road) {
    const auto arrived = [&map](Vec2 point) {
        return glm::distance(point, map.castle) < 10 || (map.rampart && glm::distance(point, map.rampart->gate) < 4);
    };
    for (std::size_t i = 1; i < road.size(); ++i) {
        const Vec2 step = Normalized(road[i] - road[i - 1]);
        // The loop ends once the point reaches or passes the segment's end. A repeated road point
        // makes an empty segment, which is skipped.
        for (Vec2 point = road[i - 1]; glm::dot(road[i] - point, step) > 0; point += step) {
            if (arrived(point)) return {point, YawOf(step)};
        }
    }
    return {road.back(), YawOf(map.castle - road.back())};
}

// The hero meets the first wave, which comes two abreast, where its road nears the stronghold.
void AddArmies(Diorama& diorama, const LevelLayout& level, const UnitSettings& hero) {
    if (level.waves.empty()) return diorama.AddUnit(hero, Vec2(0), 180);

    const WaveLayout& wave = level.waves.front();
    const auto [front, yaw] = FrontLine(*level.map, wave.road->course.points);
    diorama.AddUnit(hero, front, yaw + 180);
    for (int i = 0; i < kAttackers; ++i) {
        const Vec2 aside = Heading(yaw + (i % 2 == 0 ? 90 : -90));
        // The attackers alternate between the two sides, one unit from the middle, each a step
        // further back than the last: 3 units behind the front for the first, 8 for the sixth.
        const Vec2 place = front - Heading(yaw) * static_cast<float>(3 + i) + aside;
        // A short list of units is repeated, so the wave must hold at least one.
        diorama.AddUnit(*wave.units[static_cast<std::size_t>(i) % wave.units.size()].unitSettings, place, yaw);
    }
}

View ComposeLevel(const Catalog& catalog, const LevelLayout& level, float aspect) {
    Diorama diorama(catalog, level, "built");
    AddArmies(diorama, level, *catalog.game.heroes.front());

    const Bounds bounds = diorama.strongholdBounds();
    // Half the longer side plus a margin of 4, kept within limits: a side of 30 gives 19, a side
    // of 10 gives 14 and a side of 50 gives 21.
    const float radius = std::clamp(std::max(bounds.size().x, bounds.size().z) / 2 + 4, 14.0f, 21.0f);
    View view(Framing(bounds.center() + kUp, radius, -24, 35, 34), aspect, level.map->land->lighting);
    diorama.AddTo(view);
    return view;
}

}  // namespace

TextureRef Portrait(const Catalog& catalog, const UnitSettings& unit) {
    const auto compose = [&catalog, &unit](float aspect) { return ComposePortrait(catalog.ModelOf(unit), aspect); };
    return Texture::Drawn({kPortraitSize, kPortraitSize, compose});
}

TextureRef LevelPicture(const Catalog& catalog, int levelId) {
    // Looked up at once, so a bad id fails here and not later while drawing. The reference leads
    // into the catalog, which is why the callback may keep it after this function returns.
    const LevelLayout& level = catalog.campaign.levels.at(static_cast<std::size_t>(levelId));
    const auto compose = [&catalog, &level](float aspect) { return ComposeLevel(catalog, level, aspect); };
    return Texture::Drawn({kLevelPictureSize, kLevelPictureSize, compose});
}

}  // namespace content
