// A widget that is drawn, in a colour. A disabled one is not drawn.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class DrawList;

class Graphic : public Widget {
public:
    Color color() const { return _tint; }
    void setColor(Color color) { _tint = color; }

    virtual void Draw(DrawList& list) const = 0;

protected:
    explicit Graphic(Color color) : _tint(color) {}

private:
    Color _tint;
};

}  // namespace engine
