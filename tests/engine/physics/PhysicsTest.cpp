/*
 * Casts rays at boxes, cylinders and a sloping terrain and asks colliders for their closest
 * points, with the expected numbers following from the shapes' sizes. Place stands an object in
 * the scene, and Hit turns a ray's result into text such as "wall at 4.5", so that object and
 * distance are compared at once.
 */
#include "engine/physics/Physics.h"

#include "engine/EngineTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& Place(const char* name, Vec3 position, float yaw = 0) {
        SceneObject& object = Scene::current().Create(name);
        object.setPosition(position);
        object.setRotation(Yaw(yaw));
        return object;
    }

    static std::string Hit(Vec3 origin, Vec3 direction, float length = 20) {
        const auto hit = Physics::current().Raycast(origin, direction, length);
        return hit ? fmt::format("{} at {:.1f}", hit->object->name(), hit->distance) : "nothing";
    }
};

TEST_F(PhysicsTest, ARayReturnsTheNearestActiveColliderThatItStartsOutsideOf) {
    Place("tower", {10, 0, 0}).Add<CylinderCollider>(Vec3(0), 2.0f, 4.0f);
    SceneObject& wall = Place("wall", {5, 0, 0}, 90);
    // The turn by 90 degrees makes the box cover x from 4.5 to 5.5 and z from -4 to 4, hence the
    // different answers at z = 3.9 and 4.1.
    wall.Add<BoxCollider>(Vec3(0), Vec3(8, 4, 1));

    // The direction's length of 3 must not scale the distance.
    EXPECT_EQ(Hit({0, 0, 0}, kRight * 3.0f), "wall at 4.5");
    EXPECT_EQ(Hit({0, 0, 3.9f}, kRight), "wall at 4.5");
    EXPECT_EQ(Hit({0, 0, 4.1f}, kRight), "nothing");
    EXPECT_EQ(Hit({0, 0, 0}, kRight, 4.4f), "nothing");
    // This ray starts inside the wall, which is passed over; the tower's near side is at 10 - 2 =
    // 8, so 3 away.
    EXPECT_EQ(Hit({5, 0, 0}, kRight), "tower at 3.0");
    EXPECT_EQ(Hit({10, 5, 1}, -kUp), "tower at 3.0");
    EXPECT_EQ(Hit({7, 2.1f, 0}, kRight), "nothing");
    EXPECT_EQ(Hit({0, 0, 0}, Vec3(0)), "nothing");
    wall.SetActive(false);
    EXPECT_EQ(Hit({0, 0, 0}, kRight), "tower at 8.0");
}

TEST_F(PhysicsTest, TheGroundIsHitOnlyFromAbove) {
    const auto slope = std::make_shared<Heightfield>(Vec2(-9), Vec2(9), 1.0f, [](Vec2 p) { return p.x / 2; });
    Place("ground", {}).Add<TerrainCollider>(slope);

    EXPECT_EQ(Hit({2, 3, 0}, -kUp), "ground at 2.0");
    EXPECT_EQ(Hit({0, 1, 0}, kRight), "ground at 2.0");
    // From beneath the slope this ray comes out through it at x = -2, where the ground is -1 high,
    // and that does not count.
    EXPECT_EQ(Hit({0, -1, 0}, -kRight), "nothing");
    EXPECT_LT(Angle(Physics::current().Raycast({2, 3, 0}, -kUp, 5)->normal, {-1, 2, 0}), 0.1f);
}

TEST_F(PhysicsTest, TheClosestPointIsOnTheSurfaceOrThePointItself) {
    const Collider& wall = Place("wall", {5, 0, 0}, 90).Add<BoxCollider>(Vec3(1, 0, 0), Vec3(8, 4, 1));
    const Collider& tower = Place("tower", {}).Add<CylinderCollider>(Vec3(0), 2.0f, 4.0f);

    // The box's offset turns with its object, from (1, 0, 0) to (0, 0, -1), so the box covers z
    // from -5 to 3.
    EXPECT_EQ(ToString(wall.ClosestPoint({0, 9, 9})), "(4.50, 2.00, 3.00)");
    // The point is 5 from the axis in plan, so (3, 4) shrinks by 2 / 5 to (1.2, 1.6), while its
    // height is kept.
    EXPECT_EQ(ToString(tower.ClosestPoint({3, 1, 4})), "(1.20, 1.00, 1.60)");
    EXPECT_EQ(wall.ClosestPoint({5.1f, 1, 1}), Vec3(5.1f, 1, 1));
}

}  // namespace
}  // namespace engine
