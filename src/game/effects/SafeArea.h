// Keeps a panel within the part of the screen that no notch or rounded corner covers.
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/Prelude.h"

namespace Game {

struct SafeAreaFields {
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
};

class SafeArea : public Component, private SafeAreaFields {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    // Lets a developer see the layout on a notched phone. Only a development build heeds it.
    static inline SimDevice Sim = SimDevice::None;

    explicit SafeArea(SafeAreaFields fields = {}) : SafeAreaFields(fields) {}

    void Refresh();
    // Both in pixels.
    static Rect GetSafeArea();
    void ApplySafeArea(Rect area);

private:
    void OnWake() override;
    void OnFrame() override { Refresh(); }

    Handle<UiRect> Panel;
    Rect LastSafeArea;
    Vec2 LastScreenSize{0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
};

}  // namespace Game
