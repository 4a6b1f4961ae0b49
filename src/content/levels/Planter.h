// Decides where a level's trees, rocks and grass stand. The same level always gets the same ones.
#pragma once

#include <string_view>
#include <vector>

#include "content/levels/LevelLayout.h"
#include "content/levels/Terrain.h"
#include "engine/core/Random.h"

namespace content {

// One of the models that every land has.
struct SceneryPiece {
    std::string_view name;
    // How far the wind bends it.
    float sway = 0;
    bool castsShadow = true;
};

struct Planting {
    const SceneryPiece* piece;
    Vec3 position;
    float yaw;
    float scale;
    float brightness;
};

class Planter {
public:
    static std::vector<Planting> PlantAll(const Terrain& terrain, const LevelLayout& level);

private:
    Planter(const Terrain& terrain, const LevelLayout& level);

    template <class Visit>
    void Scatter(Rect area, float spacing, Visit visit);
    void PlantWilds(const Terrain::Spot& spot);
    void PlantUndergrowth(const Terrain::Spot& spot);
    void PlantWaterside(const Terrain::Spot& spot);
    const SceneryPiece& TreeAt(Vec2 point);
    bool WouldHideOpenGround(Vec2 point) const;
    void Plant(const SceneryPiece& piece, const Terrain::Spot& spot, float smallest, float largest);

    const Terrain& _terrain;
    const Land& _land;
    std::vector<Stroke> _buildings;
    RandomStream _random;
    std::vector<Planting> _plantings;
};

}  // namespace content
