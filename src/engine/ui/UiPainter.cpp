/*
 * Draws the quads that a DrawList gathers, with one GL call for each batch. Paint rebuilds the
 * list, fetches the pictures, uploads the atlas additions and the vertices, sets the shared state
 * and then walks the batches in order. Buffers, programs and atlas textures stay in Resources from
 * one frame to the next. The order of the batches decides what covers what, as there is no depth
 * test.
 */
#include "engine/ui/UiPainter.h"

#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {
namespace {

// Positions come in pixels and are mapped to clip space: x = 960 on a screen 1920 wide gives 960 /
// 1920 * 2 - 1 = 0. The form and the outline colour are flat, as the corners of a quad carry equal
// values.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 fromCenter;
layout(location = 3) in vec4 form;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 outlineColor;
uniform vec2 screenSize;
out vec4 vPlace;
out vec4 vColor;
flat out vec4 vForm;
flat out vec4 vOutlineColor;

void main() {
    vPlace = vec4(uv, fromCenter);
    vColor = color;
    vForm = form;
    vOutlineColor = outlineColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// One source serves all four paints; PLAIN meets none of the conditions and keeps the vertex
// colour. The form holds half the size, the corner radius and the outline width, all in pixels.
// For half sizes 50 and 20 and radius 10, the centre has corner (-40, -10) and so depth 10 - 0 +
// 10 = 20. Depth 0 is the edge, where coverage is one half.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D letters;
uniform sampler2D picture;
in vec4 vPlace;
in vec4 vColor;
flat in vec4 vForm;
flat in vec4 vOutlineColor;
out vec4 result;

void main() {
    result = vColor;
#if defined(LETTER)
    result *= textureLod(letters, vPlace.xy, 0.0).r;
#elif defined(TEXTURE)
    result *= texture(picture, vPlace.xy);
#endif

#if defined(SHAPE) || defined(TEXTURE)
    // How many pixels deep this one lies inside the rounded rectangle.
    vec2 corner = abs(vPlace.zw) - vForm.xy + vForm.z;
    float depth = vForm.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    result = mix(vOutlineColor, result, clamp(depth - vForm.w + 0.5, 0.0, 1.0)) * clamp(depth + 0.5, 0.0, 1.0);
#endif
})";

gl::Program ProgramFor(std::string_view paint) {
    return {kVertexShader, kFragmentShader, fmt::format("#define {}", paint)};
}

// The texture of an atlas, which is replaced when the atlas has grown.
class AtlasTexture {
public:
    explicit AtlasTexture(GLenum format) : _format(format) {}

    void Bind(int side) {
        // Storage made by glTexStorage2D cannot be resized, so another side needs a new texture,
        // and the old contents go with the old one.
        if (std::exchange(_side, side) != side) {
            _texture = gl::MakeTexture();
            glTexStorage2D(GL_TEXTURE_2D, 1, _format, side, side);
        }
        glBindTexture(GL_TEXTURE_2D, id());
    }

    GLuint id() const { return _texture.id(); }

private:
    GLenum _format;
    int _side = 0;
    gl::Texture _texture;
};

using Vertex = DrawList::Vertex;

}  // namespace

struct UiPainter::Resources {
    Resources();
    void UploadAtlases();
    void UploadQuads();
    void SetState() const;

    DrawList list;
    // In the order of DrawList::Paint.
    std::array<gl::Program, 4> programs{ProgramFor("PLAIN"), ProgramFor("SHAPE"), ProgramFor("LETTER"),
                                        ProgramFor("TEXTURE")};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    AtlasTexture letters{GL_R8};
    AtlasTexture icons{GL_RGBA8};
    // How many vertices the index buffer can serve. It never shrinks.
    std::size_t indexedVertices = 0;
};

// The vertex array remembers the buffer that is bound while each attribute is set, so the vertex
// buffer must be bound first. The locations match those in the vertex shader.
UiPainter::Resources::Resources() {
    glBindVertexArray(layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, fromCenter));
    gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, form));
    gl::SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, outlineColor));
    glBindVertexArray(0);
}

// Letters go to unit 1 and icons to unit 0, as the samplers in SetState expect. Unit 0 comes last
// so that it stays active for the pictures that Paint binds.
void UiPainter::Resources::UploadAtlases() {
    glActiveTexture(GL_TEXTURE1);
    letters.Bind(list.glyphs().side());
    // Rows of one-byte texels can have any width; at the default alignment of 4, a row of 13 would
    // be read as 16 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [x, y, image] : list.glyphs().TakeAdditions()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RED, GL_UNSIGNED_BYTE,
                        image.coverage.data());
    }

    glActiveTexture(GL_TEXTURE0);
    icons.Bind(list.icons().side());
    for (const auto& [corner, pixels] : list.icons().TakeAdditions()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width(), pixels.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
    }
}

void UiPainter::Resources::UploadQuads() {
    // The element buffer binding belongs to the vertex array, so the array is bound before the
    // indices are uploaded. It stays bound for the draw calls.
    glBindVertexArray(layout.id());
    gl::Upload<Vertex>(vertices, GL_ARRAY_BUFFER, list.vertices(), GL_STREAM_DRAW);
    if (indexedVertices >= list.vertices().size()) return;

    // Indices depend only on the number of quads, so they are made for twice the need and reused:
    // 100 vertices give indices for 200, and only a frame with more than 200 builds them again.
    indexedVertices = 2 * list.vertices().size();
    std::vector<GLuint> order;
    for (GLuint first = 0; first < indexedVertices; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad gives 4, 5,
        // 6 and 4, 6, 7.
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) order.push_back(first + corner);
    }
    gl::Upload<GLuint>(indices, GL_ELEMENT_ARRAY_BUFFER, order, GL_STATIC_DRAW);
}

void UiPainter::Resources::SetState() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program& program : programs) {
        program.Use();
        program.Set("screenSize", Screen::current().size());
        program.Set("picture", 0);
        program.Set("letters", 1);
    }
}

UiPainter::UiPainter() : _resources(std::make_unique<Resources>()) {}

UiPainter::~UiPainter() = default;

float UiPainter::smallestLetterSize() const {
    return _resources->list.smallestLetterSize();
}

// The reference points into the painter's own list, which the next Paint rewrites.
const DrawList& UiPainter::drawList() const {
    return _resources->list;
}

void UiPainter::setKeepsRecord(bool keeps) {
    _resources->list.setKeepsRecord(keeps);
}

void UiPainter::Paint(gl::TextureCache& textures) {
    Resources& all = *_resources;
    all.list.Rebuild();

    // Fetching a texture may draw a whole view, so all are fetched before any state is set.
    std::vector<GLuint> pictures;
    for (const auto& [state, quadCount] : all.list.batches()) {
        // Holds one entry for each batch that has a texture, in batch order, so the loop below can
        // step through it without a lookup.
        if (state.texture) pictures.push_back(textures.Get(state.texture, state.textureWidth));
    }

    all.UploadAtlases();
    all.UploadQuads();
    all.SetState();
    std::size_t offset = 0;
    for (auto picture = pictures.begin(); const auto& [state, quadCount] : all.list.batches()) {
        const Rect& clip = state.clip;
        glScissor(RoundToInt(clip.x), RoundToInt(clip.y), RoundToInt(clip.width), RoundToInt(clip.height));
        all.programs[static_cast<std::size_t>(state.paint)].Use();
        // A batch without a texture gets the icon atlas. Letters are read from unit 1 and do not
        // care what is bound here.
        glBindTexture(GL_TEXTURE_2D, state.texture ? *picture++ : all.icons.id());
        glDrawElements(GL_TRIANGLES, 6 * quadCount, GL_UNSIGNED_INT, gl::InBuffer(offset));
        // The offset is in bytes: 10 quads take 60 indices, or 240 bytes.
        offset += 6 * quadCount * sizeof(GLuint);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
