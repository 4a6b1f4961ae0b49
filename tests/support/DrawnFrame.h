// What the interface drew in one frame, widget by widget and back to front, as plain values that a check can judge and
// a test can tamper with.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "content/kit/Style.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/window/OffscreenRenderer.h"

namespace support {

using engine::Rect;
using engine::SceneObject;

struct DrawnFrame {
    struct Quad {
        Rect bounds;
        // Of its most opaque corner, as the colour was packed: every group's alpha and the renderer's own included.
        float alpha = 0;
        // In pixels, of the rounded corners of the shape that it carries; 0 for a letter or a sharp corner.
        float radius = 0;
        // As drawn, in order round the quad: those of a turned picture, such as the tutorial's hand, lie off its
        // bounds.
        std::array<engine::Vec2, 4> corners{};
        // Where each corner lies on the shape or picture that the quad draws, as fractions across it from its left and
        // down it from its top; a little beyond 0 and 1 by the smoothed edge.
        std::array<engine::Vec2, 4> onPicture{};
    };

    // What one widget drew.
    struct Piece {
        const SceneObject* widget = nullptr;
        content::kit::Layer layer{};
        Rect clip;
        // Those of a text; a letter that draws nothing, such as a space, is not among them.
        std::u32string letters;
        // The picture that an image drew, such as an icon; none for a text or a plain shape.
        engine::TextureRef sprite{};
        int firstQuad = 0;
        int quadCount = 0;
    };

    // Draws the current frame, with the record of each widget that the list keeps only when asked for, and reads it.
    static DrawnFrame Draw(engine::OffscreenRenderer& renderer);
    static DrawnFrame Of(const engine::DrawList& list);

    std::span<const Quad> QuadsOf(const Piece& piece) const {
        return std::span(quads).subspan(static_cast<std::size_t>(piece.firstQuad),
                                        static_cast<std::size_t>(piece.quadCount));
    }
    std::span<Quad> QuadsOf(const Piece& piece) {
        return std::span(quads).subspan(static_cast<std::size_t>(piece.firstQuad),
                                        static_cast<std::size_t>(piece.quadCount));
    }
    // The pieces drawn by `object` and by what lies beneath it in the scene.
    std::vector<const Piece*> PiecesWithin(const SceneObject& object) const;

    std::vector<Quad> quads;
    std::vector<Piece> pieces;
    // The font size of the smallest letters drawn, in pixels; infinite when none were.
    float smallestText = 0;
};

// Where a quad lays the points of its picture on the screen: the picture's top left corner, and how far its whole width
// reaches across and its whole height down from there.
struct PictureLaid {
    engine::Vec2 topLeft{0}, across{0}, down{0};

    // A point given as fractions across the picture and down it.
    engine::Vec2 At(engine::Vec2 fraction) const { return topLeft + across * fraction.x + down * fraction.y; }
};
PictureLaid LaidOut(const DrawnFrame::Quad& quad);

// Where pictures drew their opaque pixels, each picture read once at each width that it was drawn at.
class OpaquePixels {
public:
    // The middles of those pixels of the piece's picture, at least half opaque, as the quad drew them.
    std::vector<engine::Vec2> Of(const DrawnFrame::Piece& piece, const DrawnFrame::Quad& quad);

private:
    std::map<std::pair<const engine::Texture*, int>, engine::Bitmap> _read;
};

// The least rectangle that holds them all; empty when there are none.
Rect BoundsOf(std::span<const DrawnFrame::Quad> quads);
// Whether the two shapes share at least `least` pixels across, their rounded corners left out.
bool Overlap(const DrawnFrame::Quad& a, const DrawnFrame::Quad& b, float least = 0);

}  // namespace support
