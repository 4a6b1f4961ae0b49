// The shape of a map's ground, worked out from its strokes. Points are (x, z); the origin is at height 0.
#pragma once

#include "content/levels/Map.h"

namespace content {

class Terrain {
public:
    // What is known of one point. Each distance is negative inside the thing.
    struct Spot {
        Vec2 point{};
        // From the edge of the woods and cliffs.
        float toWilds = 0;
        float toWater = 0;
        float toRoad = 0;
    };

    explicit Terrain(const Map& map);

    const Map& map() const { return _map; }
    // Holds all ground that can be walked.
    Rect bounds() const { return _bounds; }
    // Holds all that a camera over that ground can see.
    Rect visibleBounds() const;
    float waterLevel() const;

    Spot SpotAt(Vec2 point) const;
    float SurfaceHeight(const Spot& spot) const;
    // What buildings and bridges stand at: the land without its river beds, into which the end of a wall may run.
    float FoundationHeightAt(Vec2 point) const;
    // Where feet are: unlike the surface, on the deck of a bridge.
    float FootHeightAt(Vec2 point) const;
    Vec3 FootAt(Vec2 point) const { return {point.x, FootHeightAt(point), point.y}; }
    // How far it is to the nearest place that cannot be walked; negative in such a place.
    float ClearanceAt(Vec2 point) const;

    // 1 halfway up a hill's slope, 0 on level ground.
    float SlopeAt(Vec2 point) const;

    // From the nearest camp or landmark.
    float DistanceToProps(Vec2 point) const { return DistanceTo(_props, point); }
    float DistanceToBridges(Vec2 point) const { return DistanceTo(_bridges, point); }

    // Smooth noise from -1 to 1, the map's own, with features about `size` metres across.
    float Noise(Vec2 point, float size) const;
    unsigned seed() const { return _seed; }

private:
    float HillHeightAt(Vec2 point) const;

    const Map& _map;
    unsigned _seed = 0;
    std::vector<Stroke> _roads;
    std::vector<Stroke> _water;
    std::vector<Stroke> _bridges;
    std::vector<Stroke> _props;
    float _lowland = 0;
    Rect _bounds;
};

}  // namespace content
