#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "content/kit/Icons.h"
#include "content/kit/Style.h"
#include "engine/render/Bitmap.h"
#include "support/ShippedContent.h"

namespace support {
namespace {

using engine::Bitmap;
using engine::Color;

float Luma(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

// Of the light that a screen gives off for a colour, as contrast ratios count it.
float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// How far apart the lighter and the darker half of an icon's solid pixels lie, once the colour has multiplied it.
float InnerContrast(const Bitmap& icon, Color tint) {
    std::vector<float> lumas;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const engine::Pixel pixel = icon.At(x, y);
            if (pixel.a < 250) continue;
            lumas.push_back(Luma(pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b) / 255);
        }
    }
    std::ranges::sort(lumas);
    return lumas.at(lumas.size() * 3 / 4) - lumas.at(lumas.size() / 4);
}

// A price's icon is some 16 pixels wide on a small phone, and is rasterised a quarter larger than it shows. Drawn in
// hues alone, it turns into a flat blob when it is tinted for a shortfall.
TEST(ShortfallTintTest, PriceIconsKeepTheirLightAndDarkWhenTinted) {
    for (const std::string& name : content::kit::kResourceIcons) {
        const Bitmap icon = Bitmap::Load(ShippedAssets() / "icons" / (name + ".svg"), 20);
        EXPECT_GE(InnerContrast(icon, content::kit::kShortfall), 0.12f) << name;
    }
}

// The same colour tints the white digits beside the icons.
TEST(ShortfallTintTest, TintedDigitsReadAsRedOnTheirPill) {
    const Color shortfall = content::kit::kShortfall;
    EXPECT_GE(shortfall.r - std::max(shortfall.g, shortfall.b), 0.3f);
    const float contrast = (Luminance(shortfall) + 0.05f) / (Luminance(content::kit::kShade) + 0.05f);
    EXPECT_GE(contrast, 4.5f);
}

}  // namespace
}  // namespace support
