// What screens are made of, apart from controls. Each function adds a child to `parent`, in front of the earlier ones.
#pragma once

#include <string>

#include "content/kit/Icons.h"
#include "content/kit/Style.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace content::kit {

// Unless told otherwise, it turns with a landscape screen, as the camera's framing does; what needs the design's whole
// height stays upright.
SceneObject& AddCanvas(SceneObject& parent, std::string name, Layer layer, CanvasFit fit = CanvasFit::World);
// An empty rectangle.
SceneObject& AddArea(SceneObject& parent, std::string name, const Placement& place = kWholeParent, bool active = true);
// The part of a canvas that no notch covers.
SceneObject& AddSafeArea(SceneObject& canvas);

Image& AddBox(SceneObject& parent, std::string name, const Placement& place, Color color, float radius = 0);
Image& AddOutlinedBox(SceneObject& parent, std::string name, const Placement& place, Color color, float radius);
Image& AddGradient(SceneObject& parent, std::string name, const Placement& place, Color top, Color bottom);
// The object is named after the icon.
Image& AddIcon(SceneObject& parent, const std::string& icon, const Placement& place);
// A rounded, outlined picture.
RawImage& AddPicture(SceneObject& parent, std::string name, const Placement& place, TextureRef texture,
                     float radius = 24);
// A cream card with a lip.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place);
// It takes the size of its cells, so `place` gives only its anchor, pivot and position.
Grid& AddGrid(SceneObject& parent, std::string name, const Placement& place, const GridFields& cells);

struct Label {
    // A caption's key, which follows the language; or else a text as it stands.
    std::string key{};
    std::string text{};
    float size = 48;
    // Every colour but ink gets an ink outline.
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
};
Text& AddLabel(SceneObject& parent, std::string name, const Placement& place, const Label& label = {});

// A dark pill with an icon at its left end and a number at its right. `place` has a fixed size.
struct Amount {
    SceneObject& root;
    Image& icon;
    Text& value;
};
Amount AddAmount(SceneObject& parent, std::string name, const Placement& place, const std::string& icon);

// Returns the fill, which starts empty; its parent is the track.
Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color = kGold);
// A red disc on the parent's top right corner. Returns its number; the number's parent is the disc.
Text& AddBadge(SceneObject& parent, std::string name);

}  // namespace content::kit
