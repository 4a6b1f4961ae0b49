// What the game knows of its display, with or without a window. Pixels count from the bottom left.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

class Screen : public Facility<Screen> {
public:
    Screen(int width, int height) : _width(width), _height(height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return Vec2(_width, _height); }
    Rect bounds() const { return Rect::Between(Vec2(0), size()); }
    ScreenOrientation orientation() const {
        return _height > _width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }

    void Resize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
        resized();
    }

    // The part that no notch or rounded corner covers.
    Rect safeArea() const { return _safeArea.value_or(bounds()); }
    void setSafeArea(Rect area) { _safeArea = area; }

    Event<> resized;

    // The pacing that the window's loop follows. A rate of 0 sets no limit.
    int targetFrameRate = 60;
    int vSyncCount = 1;

private:
    int _width;
    int _height;
    std::optional<Rect> _safeArea;
};

}  // namespace engine
