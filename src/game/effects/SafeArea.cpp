/*
 * Fits the panel's anchors to the screen's safe area. Refresh runs on waking and on each frame,
 * and returns early while the area, the screen size and the orientation all equal the values last
 * seen. Otherwise ApplySafeArea turns the pixel rectangle into fractions of the screen.
 */
#include "game/effects/SafeArea.h"

#include <array>

#include "engine/core/Build.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

// As fractions of the screen.
struct SimulatedArea {
    Rect portrait;
    Rect landscape;
};

constexpr SimulatedArea NSA_iPhoneX{{0, 102 / 2436.0f, 1, 2202 / 2436.0f},
                                    {132 / 2436.0f, 63 / 1125.0f, 2172 / 2436.0f, 1062 / 1125.0f}};
constexpr SimulatedArea NSA_iPhoneXsMax{{0, 102 / 2688.0f, 1, 2454 / 2688.0f},
                                        {132 / 2688.0f, 63 / 1242.0f, 2424 / 2688.0f, 1179 / 1242.0f}};
constexpr SimulatedArea NSA_Pixel3XL_LSL{{0, 0, 1, 2789 / 2960.0f}, {0, 0, 2789 / 2960.0f, 1}};
constexpr SimulatedArea NSA_Pixel3XL_LSR{{0, 0, 1, 2789 / 2960.0f}, {171 / 2960.0f, 0, 2789 / 2960.0f, 1}};

// In the order of SimDevice, after None.
constexpr std::array kSimulatedAreas{NSA_iPhoneX, NSA_iPhoneXsMax, NSA_Pixel3XL_LSL, NSA_Pixel3XL_LSR};

}  // namespace

void SafeArea::OnWake() {
    Panel = object().Get<UiRect>();
    if (Panel) return Refresh();
    Log::Error("[SafeArea] Cannot apply the safe area: {0} has no rectangle transform.", object().name());
    object().Destroy();
}

void SafeArea::Refresh() {
    const Screen& screen = Screen::current();
    const Rect area = GetSafeArea();
    if (area == LastSafeArea && screen.size() == LastScreenSize && screen.orientation() == LastOrientation) return;
    LastScreenSize = screen.size();
    LastOrientation = screen.orientation();
    ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() {
    const Screen& screen = Screen::current();
    if (!kDevelopmentBuild || Sim == SimDevice::None) return screen.safeArea();

    // None is 0 and has no entry, so the index is one less: iPhoneX is 1 and reads entry 0.
    const SimulatedArea& device = kSimulatedAreas.at(static_cast<std::size_t>(Sim) - 1);
    const Rect& share = screen.height() > screen.width() ? device.portrait : device.landscape;
    // On a portrait screen of 1125 by 2436 pixels, the iPhoneX area runs from y = 102 to y = 2304.
    return Rect::Between(share.min() * screen.size(), share.max() * screen.size());
}

void SafeArea::ApplySafeArea(Rect area) {
    // Stored before the switches below alter it, because Refresh compares against the unaltered
    // area.
    LastSafeArea = area;
    const Vec2 screen = Screen::current().size();
    // An axis that does not conform spans the whole screen, which gives it anchors of 0 and 1.
    if (!ConformX) area = {0, area.y, screen.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, screen.y};

    // Some devices report a negative or undefined area at first.
    const Vec2 min = area.min() / screen;
    const Vec2 max = area.max() / screen;
    const bool measurable = screen.x >= 1 && screen.y >= 1;
    // NaN fails these comparisons as well, and the panel then keeps the anchors it had.
    if (measurable && min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Panel->SetAnchors(min, max);

    if (!Logging) return;
    Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", object().name(),
              area.x, area.y, area.width, area.height, screen.x, screen.y);
}

}  // namespace Game
