/*
 * Draws a stronghold with its garrison, and moves the camera that looks at it. Attaching adds the
 * camera and the level's daylight to the same object; each frame then swings that object around a
 * point near the gate. Drawing creates the diorama on first use and adds the units to it, standing
 * on its ground.
 */
#include "content/screens/menu/StrongholdView.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"

namespace content {
namespace {

// An index into the campaign's levels. A shorter campaign shows its last level instead, and there
// must be at least one.
constexpr std::size_t kShownLevelId = 9;

constexpr Lens kLens{.fieldOfView = 40, .focus = 66};
constexpr float kPitch = 31;
constexpr float kYaw = -12;
// The yaw swings this far to either side of kYaw, so between -21 and -3 degrees.
constexpr float kDriftDegrees = 9;
constexpr float kDriftPeriod = 36;
// From the gate to the point that the camera looks at.
constexpr Vec3 kAim{0, 3, 5};

constexpr Vec2 kRankSpacing{2.1f, 2.6f};
constexpr float kFirstRankDistance = 6.2f;

// From the front to the back.
std::vector<std::vector<const UnitSettings*>> Ranks(const Catalog& catalog) {
    std::vector<const UnitSettings*> soldiers;
    for (const auto type : {BuildingType::Barack, BuildingType::Archery}) {
        for (const auto& entry : catalog.building(type).soldierProductionSettings)
            soldiers.push_back(entry.unitSettings);
    }
    // The generals take the middle of the second rank: with six soldiers, three stand on either
    // side of them.
    const auto middle = soldiers.begin() + std::ssize(soldiers) / 2;
    soldiers.insert(middle, catalog.game.generals.begin(), catalog.game.generals.end());
    return {catalog.game.heroes, soldiers};
}

void AddIdling(View& view, const Model& model, Vec3 position) {
    // Starts from the rest pose, which is also what shows if the model has no idle clip.
    Pose pose = model.restPose;
    // Each breathes in a time of its own.
    if (const AnimationClip* idle = model.FindClip("idle"))
        idle->Sample(std::fmod(view.time() + std::abs(position.x * 0.7f + position.z), idle->duration), pose);
    view.Add(model, pose, model.materials, NodePose{position, Yaw(180)}.matrix());
}

}  // namespace

StrongholdView::StrongholdView(const Catalog& catalog)
    : _catalog(catalog), _level(catalog.campaign.levels[std::min(kShownLevelId, catalog.campaign.levels.size() - 1)]) {}

void StrongholdView::OnAttach() {
    object().Add<Camera>(kLens);
    object().Add<Daylight>(_level.map->land->lighting);
}

Vec2 StrongholdView::gate() const {
    return _level.map->rampart ? _level.map->rampart->gate : Vec2(0);
}

void StrongholdView::OnFrame() {
    // Unscaled time keeps the drift independent of the game's speed. The phase runs from 0 to 1:
    // at time 9 it is 0.25, where the sine peaks and the yaw is -3.
    const auto phase = static_cast<float>(std::fmod(Clock::current().unscaledTime() / kDriftPeriod, 1));
    object().setRotation(Yaw(kYaw + kDriftDegrees * std::sin(2 * kPi * phase)) * Pitch(kPitch));
    // Must follow the rotation, because forward() depends on it. Stepping back by the focus
    // distance keeps the aimed point in the middle and in focus.
    object().setPosition(Vec3(gate().x, 0, gate().y) + kAim - object().forward() * kLens.focus);
}

void StrongholdView::AddTo(View& view) const {
    // The diorama has to exist before the garrison is added, which asks it for the ground under
    // each unit.
    if (!_diorama) _diorama.emplace(_catalog, _level, "upgraded");
    _diorama->AddTo(view);
    AddGarrison(view);
}

void StrongholdView::AddGarrison(View& view) const {
    Vec2 place = gate() - Vec2(0, kFirstRankDistance);
    for (const auto& rank : Ranks(_catalog)) {
        // Centres the rank on the gate: three units stand at -2.1, 0 and 2.1 from it. The next
        // rank is 2.6 closer to the gate.
        place.x = gate().x - kRankSpacing.x * static_cast<float>(rank.size() - 1) / 2;
        for (const UnitSettings* unit : rank) {
            AddIdling(view, *_catalog.ModelOf(*unit), _diorama->FootAt(place));
            place.x += kRankSpacing.x;
        }
        place.y += kRankSpacing.y;
    }
}

}  // namespace content
