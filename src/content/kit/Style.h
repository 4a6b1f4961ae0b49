// The colours and layers that every screen shares.
#pragma once

#include "content/Prelude.h"
#include "engine/core/Math.h"

namespace content::kit {

inline constexpr Color kInk = Color::Hex(0x23283f);
inline constexpr Color kPanel = Color::Hex(0xfbf0d5);
// What stands out from a panel.
inline constexpr Color kCard = Color::Hex(0xfffaf0);
// A recess in a panel.
inline constexpr Color kWell = Color::Hex(0xecdcb4);
inline constexpr Color kGold = Color::Hex(0xf6c13c);
inline constexpr Color kDiamond = Color::Hex(0x7fe0f7);
// An amount that the player cannot pay. It tints the amount's icon too, so it stays light enough for the icon's
// shading to show through.
inline constexpr Color kShortfall = Color::Hex(0xff7a70);
// The dark pill behind an amount.
inline constexpr Color kShade = Color::Hex(0x272d49, 0.9f);
// A price may be dimmed with its offer, but never below this opacity, or it stops being read at a glance.
inline constexpr float kLegibleAlpha = 0.85f;

inline constexpr float kOutline = 5;

// A button's colours.
struct Tone {
    Color face;
    Color lip;
};

inline constexpr Tone kConfirm{Color::Hex(0x5cc14a), Color::Hex(0x37872e)};
inline constexpr Tone kNavigate{Color::Hex(0x3f7fd9), Color::Hex(0x28559c)};
inline constexpr Tone kReward{Color::Hex(0xf6b42c), Color::Hex(0xb9770e)};
inline constexpr Tone kDanger{Color::Hex(0xd1433a), Color::Hex(0x8f2a25)};
inline constexpr Tone kDisabled{Color::Hex(0xa9a9b4), Color::Hex(0x74747f)};

// The canvases, from back to front.
enum class Layer { Field, Buildings, Offers, Screen, Tutorial, PopUps, Loading, Services };

}  // namespace content::kit
