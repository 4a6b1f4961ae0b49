// What the game is called, to its players and to the system.
#pragma once

namespace content {

inline constexpr char kProductName[] = "Bannerhold";
inline constexpr char kApplicationId[] = "org.bannerhold.Bannerhold";

}  // namespace content
