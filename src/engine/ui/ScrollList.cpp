/*
 * While pressed, the content follows the finger and its speed is measured each frame; after
 * release that speed carries it on and dies away.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr float kGlideDecay = 5;  // per second

}  // namespace

void ScrollList::setOffset(float offset) {
    // Zero when the content is shorter than the window, which keeps the clamp's bounds in order.
    const float hidden = std::max(0.0f, _content->size().y - uiRect().size().y);
    _content->setAnchoredPosition({_content->anchoredPosition().x, std::clamp(offset, 0.0f, hidden)});
}

void ScrollList::OnAttach() {
    Control::OnAttach();
    uiRect().clipsChildren = true;
}

void ScrollList::OnFrame() {
    const float delta = Clock::current().unscaledDeltaTime();
    if (!pressed()) {
        _speed *= std::exp(-kGlideDecay * delta);
        setOffset(offset() + _speed * delta);
    } else if (delta > 0) {
        _speed = Lerp(_speed, (offset() - _lastOffset) / delta, 0.5f);
    }
    _lastOffset = offset();
}

void ScrollList::OnPress(Vec2 point) {
    // OnDrag takes this off the finger's height again, so the content does not jump when pressed.
    _grip = uiRect().ToLocal(point).y - offset();
    _speed = 0;
}

void ScrollList::OnDrag(Vec2 point) {
    setOffset(uiRect().ToLocal(point).y - _grip);
}

}  // namespace engine
