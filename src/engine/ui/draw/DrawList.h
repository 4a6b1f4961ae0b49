// One frame of the interface as quads in screen pixels, back to front. A batch holds quads of one kind of
// paint, since a software renderer runs every branch of a shader for every pixel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Shape.h"
#include "engine/ui/draw/GlyphAtlas.h"
#include "engine/ui/draw/IconAtlas.h"
#include "engine/ui/draw/TextLayout.h"

namespace engine {

class Canvas;
class SceneObject;

class DrawList {
public:
    // Plain is for the insides of large shapes, which need nothing but their colour.
    enum class Paint { Plain, Shape, Letter, Texture };
    using Rgba = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec2 fromCenter;  // In pixels along the shape's own axes.
        Vec4 form;        // Half width, half height, radius and outline, in pixels.
        Rgba color;       // Both colours are premultiplied.
        Rgba outlineColor;
    };

    struct State {
        TextureRef texture;    // None stands for the icon atlas.
        int textureWidth = 0;  // How many pixels the whole texture would span on screen.
        Rect clip;
        Paint paint = Paint::Plain;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        int quadCount = 0;
    };

    // What one widget drew, for whoever judges the picture rather than the scene. Its quads are the vertices from
    // `firstVertex` on, four to a quad. The pointers hold until the scene next changes. Only such a check reads it, so
    // the list keeps it only when asked to.
    struct Record {
        const SceneObject* widget = nullptr;
        const Canvas* canvas = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
        Rect clip;
        // Of a text: where its letters lie in letters(). A letter is told once, also when an outline lies beneath it.
        int firstLetter = 0;
        int letterCount = 0;
    };

    // What an image asks for, in its widget's own space.
    struct Picture {
        Rect rect;
        Color color;
        Shape shape{};
        TextureRef texture = nullptr;
        Rect uv{0, 0, 1, 1};
        FillKind fillKind = FillKind::Horizontal;
        float fillAmount = 1;
    };

    // Replaces the list by what the active canvases show now.
    void Rebuild();

    // Whether the next Rebuild keeps a record of each widget. Off unless asked for.
    bool keepsRecord() const { return _keepsRecord; }
    void setKeepsRecord(bool keeps) { _keepsRecord = keeps; }

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    // One for each widget that drew anything, in the order drawn. Refused when the last Rebuild kept no record, so
    // that a check which forgot to ask for one cannot find the picture spotless.
    const std::vector<Record>& records() const;
    std::u32string_view LettersOf(const Record& record) const;
    GlyphAtlas& glyphs() { return _glyphs; }
    IconAtlas& icons() { return _icons; }

    // For the widget that is being visited.
    const Font& font() const { return _glyphs.font(); }
    // The font size, in pixels, of the smallest letters that show; infinite when none do.
    float smallestLetterSize() const { return _smallestLetterSize; }
    void Add(const Picture& picture);
    void Add(const TextLayout& layout, Vec2 origin, Color color, float outline);

private:
    using Quad = std::array<Vec2, 4>;

    // What a widget inherits from those around it.
    struct Surroundings {
        float alpha = 1;
        Rect clip;
    };

    void Collect();
    void Visit(const SceneObject& object, Surroundings around);
    void Enter(const SceneObject& object, const Surroundings& around);
    void Leave();
    void AddWedge(const Picture& picture);
    void AddLargeShape(const Picture& picture, const Quad& outer);
    void AddPart(const Picture& picture, const Quad& corners, bool plain = false);
    void CountQuad(const State& state);
    Vec2 ToScreen(Vec2 local) const { return _origin + _axisX * local.x + _axisY * local.y; }
    Rgba Pack(Color color) const;

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Record> _records;
    std::u32string _letters;
    GlyphAtlas _glyphs;
    IconAtlas _icons;

    Surroundings _around;
    const Canvas* _canvas = nullptr;
    Vec2 _origin{0}, _axisX{0}, _axisY{0};
    float _pixelsPerUnit = 1;
    float _canvasScale = 1;
    float _smallestLetterSize = 0;
    bool _keepsRecord = false;
    bool _recorded = false;
};

}  // namespace engine
