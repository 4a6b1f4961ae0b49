/*
 * Draws a frame in two layers: the world, either straight onto the surface or through a target of
 * its own when it is scaled or smoothed, and then the interface at the surface's full size. The
 * window, the offscreen frames and the captures all go through Passes::Draw and differ in the
 * surface, the sight and whether the interface is drawn. Captures then read the pixels back.
 */
#include "engine/window/Renderer.h"

#include <string_view>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/ViewPainter.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

using FirstRow = gl::ViewPainter::FirstRow;

// Needs a current GL context, for glGetString returns null without one. Passes asks while it is
// being built, so a context must exist before any Renderer does.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// The software renderer pays for every texel, also those that nothing covers.
int ShadowResolution() {
    return IsSoftwareRenderer() ? 1024 : 2048;
}

// A small picture is not made smaller: it would blur, and its cost lies in its triangles.
float ScaleOf(Quality quality) {
    constexpr float kLeastSide = 540;
    const float wanted = quality == Quality::HalfSize ? 0.5f : quality == Quality::ThreeQuarterSize ? 0.75f : 1;
    const Vec2 screen = Screen::current().size();
    // The lower bound keeps the shorter side at 540 pixels or more where the screen has them. Half
    // size gives 0.5 on a 1080 pixel high screen, but 0.75 at 720 and 1 at 540.
    return std::clamp(kLeastSide / std::min(screen.x, screen.y), wanted, 1.0f);
}

// A render target that follows the size of the screen.
class ScreenTarget {
public:
    const gl::RenderTarget& Get(Quality quality) {
        const glm::ivec2 size(glm::ceil(Screen::current().size() * ScaleOf(quality)));
        // Rebuilt only when the size or quality changes, since a target is costly to set up. That
        // ends the old target, so a reference from an earlier Get must not be kept.
        if (!_target || size != _size || quality != _quality)
            _target.emplace(size.x, size.y, quality == Quality::Smoothed);
        _size = size;
        _quality = quality;
        return *_target;
    }

    void Release() { _target.reset(); }

private:
    std::optional<gl::RenderTarget> _target;
    glm::ivec2 _size{};
    Quality _quality{};
};

// glReadPixels reads the framebuffer that is bound, and `surface` only gives the size, so Draw has
// to come first. GL starts at the bottom row, hence the flip.
Bitmap ReadPixels(const gl::Surface& surface) {
    Bitmap picture(surface.width, surface.height);
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    picture.FlipRows();
    return picture;
}

}  // namespace

class Renderer::Passes {
public:
    // Plain means full size and no smoothing here, whatever quality the world is drawn at.
    gl::Surface offscreen() { return _offscreen.Get(Quality::Plain).surface(); }

    enum class Interface { Over, Without };

    void Draw(const gl::Surface& surface, Quality quality, const Sight& sight = {}, Interface ui = Interface::Over) {
        const View view = Graphics::current().ComposeMainView(sight);
        // With nothing visible, or at full scale without smoothing, a target would only add a
        // copy. Its memory is given back, and a later frame that needs one builds it anew.
        if (view.visible().empty() || (quality != Quality::Smoothed && ScaleOf(quality) == 1)) {
            _world.Release();
            _views.Paint(view, surface, FirstRow::Bottom);
        } else {
            const gl::RenderTarget& target = _world.Get(quality);
            _views.Paint(view, target.surface(), FirstRow::Bottom);
            target.Resolve().CopyTo(surface);
        }

        // The world may have been painted into its own target, so the surface is bound again.
        // Drawn after the copy, the interface is not scaled with the world.
        surface.Bind();
        if (ui == Interface::Over) _interface.Paint(_textures);
        _views.EndFrame();
        _textures.EndFrame();
    }

    float smallestLetterSize() const { return _interface.smallestLetterSize(); }
    const DrawList& drawList() const { return _interface.drawList(); }
    void setKeepsRecord(bool keeps) { _interface.setKeepsRecord(keeps); }

private:
    // The views hold the cache and its callback paints through the views. The cache is therefore
    // declared first, and the callback must not run until both are built. It captures `this`, so
    // Passes has to stay at one address.
    gl::TextureCache _textures{
        [this](const View& view, const gl::Surface& surface) { _views.Paint(view, surface, FirstRow::Top); }};
    gl::ViewPainter _views{_textures, ShadowResolution()};
    UiPainter _interface;
    ScreenTarget _world;
    ScreenTarget _offscreen;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(Quality quality) {
    _passes->Draw({.width = Screen::current().width(), .height = Screen::current().height()}, quality);
}

void Renderer::DrawOffscreen(Quality quality) {
    _passes->Draw(_passes->offscreen(), quality);
    // Waits until GL has carried out every command, so that a caller's timing covers the drawing
    // and not just the queueing.
    glFinish();
}

Bitmap Renderer::Capture(Quality quality) {
    const gl::Surface surface = _passes->offscreen();
    _passes->Draw(surface, quality);
    return ReadPixels(surface);
}

Bitmap Renderer::Capture(Quality quality, const Sight& sight) {
    const gl::Surface surface = _passes->offscreen();
    _passes->Draw(surface, quality, sight);
    return ReadPixels(surface);
}

Bitmap Renderer::CaptureWorld(Quality quality, const Sight& sight) {
    const gl::Surface surface = _passes->offscreen();
    _passes->Draw(surface, quality, sight, Passes::Interface::Without);
    return ReadPixels(surface);
}

float Renderer::smallestLetterSize() const {
    return _passes->smallestLetterSize();
}

const DrawList& Renderer::drawList() const {
    return _passes->drawList();
}

void Renderer::setKeepsRecord(bool keeps) {
    _passes->setKeepsRecord(keeps);
}

}  // namespace engine
