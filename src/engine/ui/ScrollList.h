// A window onto something taller, moved by dragging or by the wheel. A flick lets it glide on.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class ScrollList : public Control {
public:
    // `content` is a child that hangs from the top: anchored and pivoted there.
    explicit ScrollList(Handle<UiRect> content) : _content(content) {}

    // How far the content is pushed up, in canvas units.
    float offset() const { return _content->anchoredPosition().y; }
    void setOffset(float offset);

protected:
    void OnAttach() override;
    void OnFrame() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool keepsDrags() const override { return true; }

private:
    Handle<UiRect> _content;
    float _grip = 0;
    float _lastOffset = 0;
    float _speed = 0;
};

}  // namespace engine
