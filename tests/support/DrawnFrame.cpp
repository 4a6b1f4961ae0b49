/*
 * Turns the renderer's list of vertices into quads and pieces, and answers geometric questions
 * about them. Draw has a frame recorded and hands its list to Of, which cuts each widget's run of
 * vertices into quads through QuadOf. Pieces refer to their quads by position, so the order of the
 * quads must stay as it was built. LaidOut recovers how a picture lies on the screen, on which
 * OpaquePixels relies, while BoundsOf and Overlap work on the quads' shapes.
 */
#include "support/DrawnFrame.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace support {

using namespace engine;

namespace {

constexpr int kCorners = 4;

// A shape is its rounded rectangle, its outline inside it, though the quad that carries it may reach further, as the
// wedges of a radial fill do; only an upright shape is cut to it. Its edge is smoothed over the pixel across it, half
// of that beyond: two shapes laid edge to edge touch, and do not lie over one another.
Rect ShapeCut(std::span<const DrawList::Vertex> corners, const Rect& quad) {
    const DrawList::Vertex& first = corners.front();
    const Vec2 half(first.form.x, first.form.y);
    // Without a half size there is no shape to cut to, and the quad counts whole.
    if (half.x <= 0 || half.y <= 0) return quad;
    const Vec2 center = first.position - first.fromCenter;
    for (const DrawList::Vertex& corner : corners) {
        // Each corner less its offset gives the shape's centre. Corners that disagree by more than
        // half a pixel belong to a turned quad, which is left uncut.
        if (glm::distance(corner.position - corner.fromCenter, center) > 0.5f) return quad;
    }
    const Vec2 min = glm::max(quad.min(), center - half), max = glm::min(quad.max(), center + half);
    // Keeps the size from going negative where the shape and the quad do not meet.
    return Rect::Between(min, glm::max(min, max));
}

// Of a rounded shape's edge.
float RadiusOf(std::span<const DrawList::Vertex> corners) {
    const Vec4& form = corners.front().form;
    return form.x > 0 && form.y > 0 ? form.z : 0;
}

DrawnFrame::Quad QuadOf(std::span<const DrawList::Vertex> corners) {
    Vec2 min(std::numeric_limits<float>::infinity()), max(-std::numeric_limits<float>::infinity());
    std::uint8_t alpha = 0;
    for (const DrawList::Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
        alpha = std::max(alpha, corner.color[3]);
    }
    const Rect bounds = ShapeCut(corners, Rect::Between(min, max));
    // A radius can be no more than half of the shorter side, which the cut may have reduced.
    const float radius = std::min({RadiusOf(corners), bounds.width / 2, bounds.height / 2});
    DrawnFrame::Quad quad{bounds,
                          static_cast<float>(alpha) / 255,
                          radius,
                          {corners[0].position, corners[1].position, corners[2].position, corners[3].position}};
    const Vec2 size = 2.0f * Vec2(corners.front().form);
    // A quad without a shape keeps zeros here, by which LaidOut later knows that it has no picture
    // to lay out. Otherwise the y axis is flipped, as the screen counts upwards and the picture
    // down: on a 100 by 40 shape the offset (-50, 20) becomes (0, 0), the top left.
    if (size.x > 0 && size.y > 0) {
        for (std::size_t i = 0; i < quad.onPicture.size(); ++i)
            quad.onPicture[i] = Vec2(0.5f, 0.5f) + Vec2(1, -1) * corners[i].fromCenter / size;
    }
    return quad;
}

TextureRef SpriteOf(const SceneObject& widget) {
    const auto image = widget.Get<Image>();
    return image ? image->sprite() : nullptr;
}

}  // namespace

DrawnFrame DrawnFrame::Draw(OffscreenRenderer& renderer) {
    // Has to come before the frame is drawn, or the list would hold no records to read.
    renderer.setKeepsRecord(true);
    renderer.DrawFrame();
    return Of(renderer.drawList());
}

DrawnFrame DrawnFrame::Of(const DrawList& list) {
    DrawnFrame frame;
    frame.smallestText = list.smallestLetterSize();
    const std::span<const DrawList::Vertex> vertices(list.vertices());
    for (const DrawList::Record& record : list.records()) {
        // The first quad's index is the count before this piece adds its own, so the piece is made
        // ahead of the loop below.
        Piece piece{.widget = record.widget,
                    .layer = static_cast<content::kit::Layer>(record.canvas->order()),
                    .clip = record.clip,
                    .letters = std::u32string(list.LettersOf(record)),
                    .sprite = SpriteOf(*record.widget),
                    .firstQuad = static_cast<int>(frame.quads.size()),
                    .quadCount = record.vertexCount / kCorners};
        for (int quad = 0; quad < piece.quadCount; ++quad) {
            const auto first = static_cast<std::size_t>(record.firstVertex + kCorners * quad);
            frame.quads.push_back(QuadOf(vertices.subspan(first, kCorners)));
        }
        frame.pieces.push_back(std::move(piece));
    }
    return frame;
}

std::vector<const DrawnFrame::Piece*> DrawnFrame::PiecesWithin(const SceneObject& object) const {
    std::vector<const Piece*> within;
    for (const Piece& piece : pieces) {
        if (piece.widget->IsWithin(object)) within.push_back(&piece);
    }
    return within;
}

// The corners and where they lie on the picture tell it: both are the picture's rectangle, the one turned and scaled.
PictureLaid LaidOut(const DrawnFrame::Quad& quad) {
    // The middle of the corners on the screen, and the middle of the same corners on the picture.
    Vec2 corner(0), point(0);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        corner += quad.corners[i] / 4.0f;
        point += quad.onPicture[i] / 4.0f;
    }
    Vec2 across(0), down(0), spread(0);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Vec2 from = quad.onPicture[i] - point;
        // A fit by least squares. The corners form a rectangle on the picture, so the two
        // directions do not mix and each can be summed alone. For an upright quad 100 pixels wide
        // that shows the whole picture, each corner adds 50 * 0.5 = 25 across; the sum of 100 over
        // a spread of 4 * 0.25 = 1 gives the width of 100.
        across += (quad.corners[i] - corner) * from.x;
        down += (quad.corners[i] - corner) * from.y;
        spread += from * from;
    }
    // All corners at one point or on one line of the picture tell nothing of its size, and would
    // divide by zero.
    if (spread.x <= 0 || spread.y <= 0) return {};
    across /= spread.x;
    down /= spread.y;
    // Goes back from the middle to the picture's (0, 0), which may lie inside the quad when the
    // smoothed edge reaches beyond the picture.
    return {corner - across * point.x - down * point.y, across, down};
}

std::vector<Vec2> OpaquePixels::Of(const DrawnFrame::Piece& piece, const DrawnFrame::Quad& quad) {
    if (!piece.sprite) return {};
    const PictureLaid laid = LaidOut(quad);
    const int width = RoundToInt(glm::length(laid.across));
    // Also ends the work for an empty layout, whose width is 0.
    if (width < 1) return {};
    // The width is part of the key, since the same picture decoded at another width has other
    // pixels.
    const auto [read, fresh] = _read.try_emplace({piece.sprite.get(), width});
    if (fresh) read->second = piece.sprite->Decode(width);
    const Bitmap& pixels = read->second;
    const Vec2 size(static_cast<float>(pixels.width()), static_cast<float>(pixels.height()));
    std::vector<Vec2> points;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // The half moves from a pixel's corner to its middle: the first of 4 columns lies at
            // 0.125 of the width.
            if (pixels.At(x, y).a >= 128) points.push_back(laid.At((Vec2(x, y) + 0.5f) / size));
        }
    }
    return points;
}

Rect BoundsOf(std::span<const DrawnFrame::Quad> quads) {
    if (quads.empty()) return {};
    Vec2 min = quads.front().bounds.min(), max = quads.front().bounds.max();
    for (const DrawnFrame::Quad& quad : quads) {
        min = glm::min(min, quad.bounds.min());
        max = glm::max(max, quad.bounds.max());
    }
    return Rect::Between(min, max);
}

bool Overlap(const DrawnFrame::Quad& a, const DrawnFrame::Quad& b, float least) {
    // A turned quad is judged by its own edges: its bounds reach far beyond it.
    const auto upright = [](const DrawnFrame::Quad& quad) {
        const Vec2 side = quad.corners[1] - quad.corners[0];
        return std::abs(side.x) < 1e-3f || std::abs(side.y) < 1e-3f;
    };
    // Two shapes are apart if their shadows on some axis are. For rectangles the directions square
    // to their edges are enough, and as opposite edges are parallel, two edges of each will do. A
    // pair that no axis parts must still pass the test on the bounds below.
    if (!upright(a) || !upright(b)) {
        for (const DrawnFrame::Quad* quad : {&a, &b}) {
            for (int edge = 0; edge < 2; ++edge) {
                const Vec2 side = quad->corners[edge + 1] - quad->corners[edge];
                // An edge without length has no direction, and normalizing it would divide by
                // zero.
                if (glm::length(side) < 1e-3f) continue;
                const Vec2 axis = glm::normalize(Vec2(-side.y, side.x));
                const auto span = [&axis](const DrawnFrame::Quad& of) {
                    float low = std::numeric_limits<float>::infinity(), high = -low;
                    for (const Vec2& corner : of.corners) {
                        low = std::min(low, glm::dot(corner, axis));
                        high = std::max(high, glm::dot(corner, axis));
                    }
                    return std::pair(low, high);
                };
                const auto [aLow, aHigh] = span(a);
                const auto [bLow, bHigh] = span(b);
                if (std::min(aHigh, bHigh) - std::max(aLow, bLow) <= least) return false;
            }
        }
    }
    // The rectangles that the corners round off, and how deep they reach into one another on each axis.
    const Vec2 reach = glm::min(a.bounds.max() - a.radius, b.bounds.max() - b.radius) -
                       glm::max(a.bounds.min() + a.radius, b.bounds.min() + b.radius);
    // Each shape is its inner rectangle grown by its radius, so the radii add to whatever the
    // inner rectangles share, or make up for the gap between them. Two circles of radius 10 whose
    // centres are 12 apart have points for inner rectangles and a depth of 20 - 12 = 8.
    const float rounding = a.radius + b.radius;
    const float depth = reach.x > 0 && reach.y > 0 ? std::min(reach.x, reach.y) + rounding
                                                   : rounding - glm::length(glm::max(-reach, Vec2(0)));
    // Strictly more, so that shapes laid edge to edge, with a depth of 0, do not overlap by
    // default.
    return depth > least;
}

}  // namespace support
