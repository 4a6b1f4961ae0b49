/*
 * Turns the object trees of the canvases into quads in screen pixels and groups neighbours of
 * equal state into batches. Collect goes through the canvases from back to front, and Visit
 * narrows the clip and multiplies the opacity on the way down. Enter sets the origin, axes and
 * scale that the Add methods rely on, so those work only while a graphic is being drawn. Vertices
 * and batches keep drawing order, which the painter depends on.
 */
#include "engine/ui/draw/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Smaller letters are rasterised too large and filtered down, which lets them stand between pixels.
constexpr float kCrispLetterSize = 48;
constexpr float kLargestLetterSize = 200;
constexpr float kWedgeStep = 30;     // degrees
constexpr float kLargeArea = 30000;  // pixels
// Low enough that the shader shows the fill across the whole smoothed edge: at depth -0.5, -0.5 +
// 8 + 0.5 is clamped to 1. A width of 0 would let the outline colour bleed in.
constexpr float kNoOutline = -8;

// Runs around the rectangle from its minimum corner, the ring that the painter's two triangles per
// quad expect.
std::array<Vec2, 4> Corners(Vec2 min, Vec2 max) {
    return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    // Rectangles that do not meet give an empty one instead of a negative size: 0 to 10 and 20 to
    // 30 give 20 to 20.
    return Rect::Between(min, glm::max(min, glm::min(a.max(), b.max())));
}

}  // namespace

// An atlas is found to be full only after collecting. Clearing it makes the cells in the finished
// vertices stale, so everything is collected once more, at most once in a call.
void DrawList::Rebuild() {
    Collect();
    if (!_glyphs.isFull() && !_icons.isFull()) return;
    if (_glyphs.isFull()) _glyphs.Clear();
    if (_icons.isFull()) _icons.Clear();
    Collect();
}

void DrawList::Collect() {
    _vertices.clear();
    _batches.clear();
    _records.clear();
    _letters.clear();
    // Fixed for the whole pass, so a later change of the setting does not affect these records
    // until the next one.
    _recorded = _keepsRecord;
    _smallestLetterSize = std::numeric_limits<float>::infinity();
    for (const Handle<Canvas>& canvas : Ui::current().canvases()) {
        if (!canvas) continue;
        _canvas = canvas.get();
        _canvasScale = Canvas::scale(canvas->fit());
        Visit(canvas->object(), {.clip = Screen::current().bounds()});
    }
}

// The surroundings are passed by value, so what one branch narrows does not reach its siblings.
// Opacities multiply: 0.5 inside 0.5 leaves 0.25.
void DrawList::Visit(const SceneObject& object, Surroundings around) {
    if (!object.activeInScene()) return;
    around.alpha *= CanvasGroup::AlphaOf(object);
    if (around.alpha == 0) return;

    const auto graphic = object.Get<Graphic>();
    if (graphic && graphic->enabled() && graphic->uiRect().screenRect().Overlaps(around.clip)) {
        Enter(object, around);
        graphic->Draw(*this);
        Leave();
    }

    const auto rect = object.Get<UiRect>();
    // Applied after the object's own graphic, so it cuts only the descendants. Children are
    // visited even when the graphic was skipped, as they may reach outside it.
    if (rect && rect->clipsChildren) around.clip = Overlap(around.clip, rect->screenRect());
    for (const SceneObject* child : object.children()) Visit(*child, around);
}

void DrawList::Enter(const SceneObject& object, const Surroundings& around) {
    _around = around;
    _origin = object.position();
    _axisX = object.right() * object.scale().x;
    _axisY = object.up() * object.scale().y;
    // The length of the x axis stands for the scale in both directions. The floor keeps the
    // divisions by it finite for a widget scaled to zero.
    _pixelsPerUnit = std::max(glm::length(_axisX), 1e-3f);
    if (!_recorded) return;
    _records.push_back({.widget = &object,
                        .canvas = _canvas,
                        .firstVertex = static_cast<int>(_vertices.size()),
                        .clip = around.clip,
                        .firstLetter = static_cast<int>(_letters.size())});
}

void DrawList::Leave() {
    if (!_recorded) return;
    Record& record = _records.back();
    record.vertexCount = static_cast<int>(_vertices.size()) - record.firstVertex;
    // A widget that added no vertices leaves no record.
    if (record.vertexCount == 0) _records.pop_back();
}

const std::vector<DrawList::Record>& DrawList::records() const {
    if (!_recorded) throw std::logic_error("the draw list kept no record of its widgets: ask for one before drawing");
    return _records;
}

// The view points into the shared letters and lasts until the next Collect.
std::u32string_view DrawList::LettersOf(const Record& record) const {
    return std::u32string_view(_letters).substr(static_cast<std::size_t>(record.firstLetter),
                                                static_cast<std::size_t>(record.letterCount));
}

void DrawList::Add(const Picture& picture) {
    // A fully transparent fill is still drawn if it has an outline.
    if (picture.fillAmount <= 0 || (picture.color.a <= 0 && picture.shape.outline <= 0)) return;
    if (picture.fillKind == FillKind::Radial && picture.fillAmount < 1) return AddWedge(picture);

    // The smoothed edge reaches a little beyond the rectangle.
    const Vec2 fringe(1 / _pixelsPerUnit);
    Vec2 max = picture.rect.max() + fringe;
    const int axis = picture.fillKind == FillKind::Vertical ? 1 : 0;
    // The cut edge gets no fringe: a width of 200 filled to 0.25 ends 50 from the left. The form
    // still describes the whole rectangle, so the corners keep their shape.
    if (picture.fillAmount < 1) max[axis] = picture.rect.min()[axis] + picture.rect.size()[axis] * picture.fillAmount;
    const Quad corners = Corners(picture.rect.min() - fringe, max);

    const bool large = picture.rect.width * picture.rect.height * Square(_pixelsPerUnit) > kLargeArea;
    const bool wholeShape = !picture.texture && picture.fillAmount == 1;
    if (large && wholeShape) return AddLargeShape(picture, corners);
    AddPart(picture, corners);
}

// A software renderer pays for every pixel, so only the frame of a backdrop or a panel has its edge worked out.
void DrawList::AddLargeShape(const Picture& picture, const Quad& outer) {
    const Rect& rect = picture.rect;
    const float frame = picture.shape.radius + picture.shape.outline + 1 / _pixelsPerUnit;
    // A frame that reaches the middle leaves no inner part. With radius 10, outline 2 and one
    // pixel to a unit the frame is 13, so a rectangle up to 26 high is drawn whole.
    if (2 * frame >= std::min(rect.width, rect.height)) return AddPart(picture, outer);

    const Quad inner = Corners(rect.min() + frame, rect.max() - frame);
    for (std::size_t side = 0; side < outer.size(); ++side) {
        const std::size_t next = (side + 1) % outer.size();
        // Each side is a trapezoid between the outer and the inner ring; the four meet without
        // overlapping, so a translucent panel is not blended twice.
        AddPart(picture, {outer[side], outer[next], inner[next], inner[side]});
    }
    AddPart(picture, inner, true);
}

void DrawList::AddWedge(const Picture& picture) {
    const Vec2 center = picture.rect.center();
    const auto rim = [&](float degrees) {
        // Degrees run clockwise from the top. At 0.55 of the diagonal, even the middle of a 30
        // degree chord lies at about 0.53, beyond the corners at 0.5, and the shader trims the
        // rest.
        return center + Vec2(Roll(-degrees) * kUp) * (0.55f * glm::length(picture.rect.size()));
    };
    const float sweep = 360 * picture.fillAmount;
    // A fill of 0.3 sweeps 108 degrees and takes 4 steps, the last from 90 to 108.
    for (int step = 0; step < CeilToInt(sweep / kWedgeStep); ++step) {
        const float from = kWedgeStep * static_cast<float>(step);
        // The centre is given twice, which makes the quad a triangle.
        AddPart(picture, {center, rim(std::min(from + kWedgeStep, sweep)), rim(from), center});
    }
}

void DrawList::AddPart(const Picture& picture, const Quad& corners, bool plain) {
    const auto& [rect, color, shape, texture, uv, fillKind, fillAmount] = picture;
    const Vec2 half = rect.size() / 2.0f;
    // A radius beyond half the shorter side is cut to it, which gives a pill.
    const float radius = std::min({shape.radius, half.x, half.y});
    const Vec4 form(Vec3(half, radius) * _pixelsPerUnit,
                    shape.outline > 0 ? shape.outline * _pixelsPerUnit : kNoOutline);
    const Paint paint = plain ? Paint::Plain : texture ? Paint::Texture : Paint::Shape;

    // Measured without the widget's own scale, so that a pulsing icon is not rasterised anew in every frame.
    const int width = texture ? CeilToInt(rect.width / uv.width * _canvasScale) : 0;
    // Only a texture shown whole can come from the icon atlas; a cropped one, or one that gets no
    // cell, is drawn from its own texture.
    const std::optional<Rect> icon = texture && uv == Rect{0, 0, 1, 1} ? _icons.Find(texture, width) : std::nullopt;
    const Rect cell = icon.value_or(uv);
    // Icons carry no texture in their state, so different icons in a row share a batch.
    CountQuad(icon ? State{.clip = _around.clip, .paint = paint} : State{texture, width, _around.clip, paint});

    for (const Vec2& corner : corners) {
        const Vec2 at = (corner - rect.min()) / rect.size();
        // The v coordinate is flipped, so the top of the rectangle takes the start of the cell.
        _vertices.push_back({ToScreen(corner), cell.min() + cell.size() * Vec2(at.x, 1 - at.y),
                             (corner - rect.center()) * _pixelsPerUnit, form,
                             Pack(color * Lerp(shape.footPaint.value_or(shape.paint), shape.paint, at.y)),
                             Pack(shape.outlineColor)});
    }
}

void DrawList::Add(const TextLayout& layout, Vec2 origin, Color color, float outline) {
    // Rasterised at the canvas's scale, like an icon, but counted at the size that shows, which a panel shrunk to fit
    // its canvas makes smaller.
    const float onScreen = layout.size * _canvasScale;
    if (color.a > 0 && !layout.letters.empty())
        _smallestLetterSize = std::min(_smallestLetterSize, layout.size * _pixelsPerUnit);
    // Letters of 20 pixels are rasterised at 40, those of 30 at 48 and those of 60 at 60; above
    // 200 they are stretched.
    const float wanted = std::max(onScreen, std::min(2 * onScreen, kCrispLetterSize));
    const int size = std::max(1, RoundToInt(std::min(wanted, kLargestLetterSize)));
    const int grown = CeilToInt(outline * static_cast<float>(size));
    const float unitsPerTexel = layout.size / static_cast<float>(size);
    const Rgba packed = Pack(color);
    Record* record = _recorded ? &_records.back() : nullptr;
    // Decided before the loop, so only the first layout with visible letters is recorded, and a
    // widget that draws its text again does not repeat them.
    const bool told = !record || record->letterCount > 0;

    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph glyph = _glyphs.Find(letter.code, size, grown);
        // A blank glyph adds neither a quad nor a recorded letter.
        if (glyph.width == 0) continue;
        if (!told) {
            _letters.push_back(letter.code);
            ++record->letterCount;
        }
        CountQuad({.clip = _around.clip, .paint = Paint::Letter});
        // Half of the cell's blank margin is left out, or the filter would pick up whatever lies around the cell.
        for (const Vec2& texel : Corners(Vec2(1), Vec2(glyph.width - 1, glyph.height - 1))) {
            // Texel rows run downward while the interface's y runs upward, hence the minus.
            const Vec2 fromPen = Vec2(glyph.left, glyph.top) + Vec2(texel.x, -texel.y);
            _vertices.push_back({ToScreen(origin + letter.pen + fromPen * unitsPerTexel),
                                 (Vec2(glyph.x, glyph.y) + texel) / Vec2(_glyphs.side()), Vec2(0), Vec4(0), packed,
                                 packed});
        }
    }
}

void DrawList::CountQuad(const State& state) {
    // Only the last batch can grow, because joining an earlier one would change what covers what:
    // states A, A, B, A make three batches.
    if (_batches.empty() || _batches.back().state != state) _batches.push_back({state});
    ++_batches.back().quadCount;
}

// Multiplies the colour by the alpha, as the painter's blending expects: white at 0.5 gives 128 in
// all four channels.
DrawList::Rgba DrawList::Pack(Color color) const {
    const float alpha = Clamp01(color.a * _around.alpha);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * alpha * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

}  // namespace engine
