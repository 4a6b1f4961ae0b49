/*
 * Paints a view onto a surface in a fixed order: reset the state, draw the shadow map, clear the
 * surface, then draw the visible items batch by batch. For each batch, ProgramFor picks or builds
 * the shader variant, SetScene fills in the view's uniforms when the program changes, and
 * SetMaterial sets culling, blending, depth and stencil. The stencil carries information from one
 * batch to the next, so the order of the batches affects the picture.
 */
#include "engine/render/gl/ViewPainter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kShadowUnit = 1;
// What the stencil holds where a sought surface is the nearest so far, or a hidden one has been drawn.
constexpr GLint kTaken = 1;

bool IsHidden(const Material& material) {
    return material.shading == Shading::Hidden || material.shading == Shading::HiddenOutline;
}

// Clearing obeys the scissor and the depth and stencil masks. A depth mask left off by a
// translucent batch would let old depths survive the next clear.
void ResetState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Colours are premultiplied by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BindShadowMap(GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Later texture binds count on the picture unit being the active one.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

}  // namespace

void ViewPainter::Paint(const View& view, const Surface& surface, FirstRow firstRow) {
    ResetState();
    if (!view.visible().empty()) {
        // SetScene reads the shadow map without checking that it exists. It runs only for batches
        // of visible items, so a view with none can go without a map.
        if (!_shadows) _shadows.emplace(_shadowResolution);
        _shadows->Draw(view, _meshes);
        BindShadowMap(_shadows->texture());
    }

    surface.Bind();
    const Color background = view.lighting().background;
    // The clear colour is premultiplied like everything else: red 1 at alpha 0.5 is stored as 0.5.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const bool flipped = firstRow == FirstRow::Top;
    // Mirroring the picture top to bottom reverses the winding of every triangle, so the front
    // face must change with it, or culling would remove the wrong sides.
    glFrontFace(flipped ? GL_CCW : GL_CW);
    glEnable(GL_STENCIL_TEST);
    DrawSurfaces(view, glm::scale(Mat4(1), Vec3(1, flipped ? -1 : 1, 1)) * view.projection());

    BindShadowMap(0);
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void ViewPainter::DrawSurfaces(const View& view, const Mat4& projection) {
    _surfaces.Gather(view.visible());
    const Program* current = nullptr;
    for (const InstanceBatches::Batch& batch : _surfaces.batches()) {
        const Program& program = ProgramFor(*batch.material);
        // Uniforms stay with their program, so neighbouring batches that share one need them set
        // once. Starting from null makes each call set them afresh for its own view.
        if (std::exchange(current, &program) != &program) SetScene(program, view, projection);
        SetMaterial(program, *batch.material);
        _surfaces.Draw(batch, _meshes.Get(*batch.mesh));
    }
}

const Program& ViewPainter::ProgramFor(const Material& material) {
    const std::pair variant(material.shading, material.texture != nullptr);
    if (const auto known = _programs.find(variant); known != _programs.end()) return known->second;

    std::string defines;
    if (material.shading == Shading::Unlit) defines += "#define UNLIT\n";
    if (material.shading == Shading::Water) defines += "#define WATER\n";
    if (material.shading == Shading::Lava) defines += "#define UNLIT\n#define LAVA\n";
    if (IsHidden(material)) defines += "#define UNLIT\n#define PLAIN\n";
    if (material.texture) defines += "#define TEXTURED\n";
    // A map never moves its elements, so this reference, and the pointer DrawSurfaces keeps,
    // outlast later insertions.
    return _programs.try_emplace(variant, shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines).first->second;
}

void ViewPainter::SetScene(const Program& program, const View& view, const Mat4& projection) const {
    const Lighting& lighting = view.lighting();
    program.Use();
    program.Set("projection", projection);
    program.Set("focus", view.viewpoint().lens.focus);
    program.Set("time", view.time());
    program.Set("sunDirection", lighting.sunDirection);
    program.Set("sun", lighting.sun);
    program.Set("sky", lighting.sky);
    program.Set("ground", lighting.ground);
    program.Set("background", Vec3(lighting.background.r, lighting.background.g, lighting.background.b));
    program.Set("haze", lighting.haze);
    program.Set("clouds", lighting.clouds);
    program.Set("vignette", lighting.vignette);
    program.Set("picture", kPictureUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("shadowProjection", _shadows->lookup());
    // With texels of 0.05 metres the offset is 0.06, a little more than one texel.
    program.Set("shadowOffset", _shadows->texelSize() * 1.2f);
}

void ViewPainter::SetMaterial(const Program& program, const Material& material) {
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    SetEnabled(GL_BLEND, material.translucent);
    // Translucent surfaces are tested against depth but do not write it, so they hide nothing that
    // is drawn after them.
    glDepthMask(!material.translucent);
    // A hidden surface passes only where something nearer has already been drawn, so it depends on
    // the surfaces in front of it coming first.
    glDepthFunc(IsHidden(material) ? GL_GREATER : GL_LEQUAL);
    // Opaque surfaces mark where a sought one is the nearest; a hidden one takes only an unmarked pixel, and marks it.
    if (IsHidden(material)) {
        glStencilFunc(GL_NOTEQUAL, kTaken, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (material.translucent) {
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        // A nearer surface overwrites the mark of a farther one. If a sought figure writes 1 and a
        // wall before it is drawn later, the wall writes 0 there; where the wall fails the depth
        // test, the 1 stays.
        glStencilFunc(GL_ALWAYS, material.sought ? kTaken : 0, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    if (!material.texture) return;
    glBindTexture(GL_TEXTURE_2D, _textures.Get(material.texture));
    program.Set("textureOffset", material.textureOffset);
}

}  // namespace engine::gl
