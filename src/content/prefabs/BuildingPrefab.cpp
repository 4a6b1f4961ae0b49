/*
 * Builds one building beneath the level object. The object is placed first, then one set of
 * controller fields is filled step by step by the body, the looks and the canvas, and the
 * controller receives the finished set.
 */
#include "content/prefabs/BuildingPrefab.h"

#include "content/Catalog.h"
#include "content/prefabs/BuildingBody.h"
#include "content/prefabs/BuildingLooks.h"
#include "content/screens/battle/BuildingCanvas.h"

namespace content {

SceneObject& AddBuilding(SceneObject& level, const Catalog& catalog, const Plot& plot, float groundHeight) {
    constexpr float kDoorstep = 1.2f;

    SceneObject& building = level.AddChild(std::string(FileNameOf(plot.type)));
    building.setPosition({plot.position.x, groundHeight, plot.position.y});
    building.setRotation(Yaw(plot.yaw));

    // The spawn offset runs along kForward past half the ground's depth: a ground 4 deep gives 4 /
    // 2 + 1.2 = 3.2.
    BuildingControllerFields fields{._type = plot.type,
                                    ._startLevel = plot.startLevel,
                                    ._buildingSettings = &catalog.building(plot.type),
                                    ._collidersRoot = AddBody(building, plot),
                                    ._spawnOffset = kForward * (GroundSizeOf(plot.type).y / 2 + kDoorstep)};
    AddLooks(building, catalog, plot, fields);
    AddBuildingCanvas(building, fields);
    // The controller comes last, because the fields are moved into it and must not be used
    // afterwards.
    building.Add<BuildingController>(std::move(fields));
    return building;
}

}  // namespace content
