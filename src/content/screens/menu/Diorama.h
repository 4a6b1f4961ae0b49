// A level with all of its buildings standing, as scenery: something to be pictured, not played.
#pragma once

#include "content/Catalog.h"
#include "content/levels/Terrain.h"
#include "engine/render/Scenery.h"

namespace content {

class Diorama {
public:
    // `look` is that of the buildings' models, such as "built".
    Diorama(const Catalog& catalog, const LevelLayout& level, std::string_view look);

    void AddUnit(const UnitSettings& unit, Vec2 point, float yaw);
    // The view keeps what it needs, so it may outlive the diorama.
    void AddTo(View& view) const;

    // Around the centres of the buildings.
    Bounds strongholdBounds() const { return _strongholdBounds; }
    Vec3 FootAt(Vec2 point) const { return _terrain.FootAt(point); }

private:
    void AddBuilding(const Plot& plot, std::string_view look);
    ModelRef BuildingModel(std::string_view kind, std::string_view look) const;
    void Stand(const ModelRef& model, Vec2 point, float yaw, Vec3 scale = Vec3(1));

    const Catalog& _catalog;
    Terrain _terrain;
    std::shared_ptr<Scenery> _scenery;
    Bounds _strongholdBounds;
};

}  // namespace content
