/*
 * Finds the rectangle's edge by scaling a direction until it meets the nearer pair of sides.
 */
#include "game/utils/RectExtensions.h"

namespace Game::RectExtensions {

Vec2 IntersectionByAngleFromCenter(const Rect& rect, float angle) {
    const Vec2 half = rect.size() / 2.0f;
    const Vec2 direction(-std::sin(Radians(angle)), std::cos(Radians(angle)));
    const Vec2 slope = glm::abs(direction);
    // With half sizes 4 and 3 at 45 degrees, the top is met first.
    const bool leavesAtTopOrBottom = slope.x == 0 || slope.x * half.y < slope.y * half.x;
    return rect.center() + direction * (leavesAtTopOrBottom ? half.y / slope.y : half.x / slope.x);
}

}  // namespace Game::RectExtensions
