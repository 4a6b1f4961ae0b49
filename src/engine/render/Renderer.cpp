/*
 * Draws a frame in two layers, first the main view and then the interface over it, to the window
 * or to an offscreen target. The view may take a detour through a smoothed target, which is
 * resolved and copied to the surface before the interface goes on. The window, offscreen and
 * capture paths share one set of passes, and so the same texture cache and painters.
 */
#include "engine/render/Renderer.h"

#include <string_view>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/ViewPainter.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

using FirstRow = gl::ViewPainter::FirstRow;

bool IsSoftwareRenderer() {
    // Needs a current GL context, so a Renderer can be made only once there is one.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// A render target that follows the size of the screen.
class ScreenTarget {
public:
    explicit ScreenTarget(bool smoothed) : _smoothed(smoothed) {}

    const gl::RenderTarget& Get() {
        const Screen& screen = Screen::current();
        // Made on first use, and again whenever the screen's size has changed, which ends any
        // reference to the old target.
        if (!_target || _target->surface().width != screen.width() || _target->surface().height != screen.height()) {
            _target.emplace(screen.width(), screen.height(), _smoothed);
        }
        return *_target;
    }

private:
    bool _smoothed;
    std::optional<gl::RenderTarget> _target;
};

}  // namespace

class Renderer::Passes {
public:
    const bool hardware = !IsSoftwareRenderer();
    ScreenTarget offscreen{false};

    void Draw(const gl::Surface& surface, bool smoothed) {
        const View view = Graphics::current().ComposeMainView();
        // An empty view has no edges to smooth, so it skips the extra target and the copy.
        if (smoothed && !view.visible().empty()) {
            const gl::RenderTarget& target = _smoothing.Get();
            _views.Paint(view, target.surface(), FirstRow::Bottom);
            target.Resolve().CopyTo(surface);
        } else {
            _views.Paint(view, surface, FirstRow::Bottom);
        }

        // The interface painter is given no surface, so the right one must be bound here after the
        // view's own passes.
        surface.Bind();
        _interface.Paint(_textures);
        _views.EndFrame();
        _textures.EndFrame();
    }

private:
    // The order of members matters: the view painter takes a reference to this cache and reads
    // `hardware` as it is built. The callback uses the painter, so it must not run before that is
    // done.
    gl::TextureCache _textures{
        [this](const View& view, const gl::Surface& surface) { _views.Paint(view, surface, FirstRow::Top); }};
    gl::ViewPainter _views{_textures, hardware ? 2048 : 1024};
    UiPainter _interface;
    ScreenTarget _smoothing{true};
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
    _passes->Draw({.width = Screen::current().width(), .height = Screen::current().height()}, _passes->hardware);
}

void Renderer::DrawOffscreen() {
    _passes->Draw(_passes->offscreen.Get().surface(), _passes->hardware);
    glFinish();
}

Bitmap Renderer::Capture() {
    const gl::Surface surface = _passes->offscreen.Get().surface();
    _passes->Draw(surface, true);

    Bitmap picture(surface.width, surface.height);
    // OpenGL hands over the bottom row first, hence the flip.
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    picture.FlipRows();
    return picture;
}

}  // namespace engine
