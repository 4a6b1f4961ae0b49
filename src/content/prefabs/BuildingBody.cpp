#include "content/prefabs/BuildingBody.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "game/data/NavAreas.h"

namespace content {
namespace {

// Sight lines run a metre under the units' feet, so a collider reaches as far below the ground as above it.
constexpr float kColliderHeight = 6;
constexpr float kGatePostRadius = 1;
constexpr float kDoorThickness = 0.5f;

Footprint Doorway(const Plot& gate) {
    return Footprint::Box(gate.position, {2 * Rampart::kGatePostOffset, kDoorThickness}, gate.yaw);
}

// The pieces that nobody walks through. Of a gate that is only its posts: the area mask guards the doorway.
std::vector<Footprint> SolidPieces(const Plot& plot) {
    const Vec2 size = GroundSizeOf(plot.type);
    switch (plot.type) {
        case BuildingType::Tower: return {Footprint::Circle(plot.position, size.x / 2)};
        case BuildingType::Gate: {
            const Vec2 toPost = Heading(plot.yaw + 90) * Rampart::kGatePostOffset;
            return {Footprint::Circle(plot.position - toPost, kGatePostRadius),
                    Footprint::Circle(plot.position + toPost, kGatePostRadius)};
        }
        case BuildingType::Wall: {
            std::vector<Footprint> strips;
            for (std::size_t i = 1; i < plot.line.size(); ++i) {
                strips.push_back(Footprint::Strip(plot.line[i - 1], plot.line[i], size.y));
            }
            return strips;
        }
        default: return {Footprint::Box(plot.position, size, plot.yaw)};
    }
}

SceneObject& AddCollider(SceneObject& body, const Plot& plot, const Footprint& shape) {
    SceneObject& piece = body.AddChild("Piece");
    piece.setPosition({shape.center.x, body.position().y, shape.center.y});
    piece.setRotation(Yaw(YawOf(shape.axis) - 90));
    if (plot.isRampart()) piece.setTag(kWallTag);
    if (shape.radius > 0) {
        piece.Add<CylinderCollider>(Vec3(0), shape.radius, kColliderHeight);
    } else {
        piece.Add<BoxCollider>(Vec3(0), Vec3(2 * shape.halfSize.x, kColliderHeight, 2 * shape.halfSize.y));
    }
    return piece;
}

}  // namespace

SceneObject& AddBody(SceneObject& building, const Plot& plot) {
    SceneObject& body = building.AddChild("Body", false);
    for (const Footprint& shape : SolidPieces(plot)) {
        const Footprint ownShape{.halfSize = shape.halfSize, .radius = shape.radius};
        AddCollider(body, plot, shape).Add<NavObstacle>(NavObstacleFields{._footprint = ownShape, ._carving = true});
    }
    if (plot.type == BuildingType::Gate) AddCollider(body, plot, Doorway(plot));
    return body;
}

void MarkAreas(NavLayout& layout, const Plot& plot) {
    if (plot.type == BuildingType::Gate) layout.areas.push_back({Doorway(plot), kGateMask});
    // Other plots stay plain ground, so that one can walk over them until their obstacle rises.
    if (!plot.isRampart() && plot.type != BuildingType::Castle) return;
    for (const Footprint& shape : SolidPieces(plot)) {
        layout.areas.push_back({shape, plot.isRampart() ? kWallMask : kBuildingMask});
    }
}

}  // namespace content
