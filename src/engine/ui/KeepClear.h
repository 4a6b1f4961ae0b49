// Marks a widget that must stay clear while it shows: a panel or control of the display, a message, a pointing hand.
// It adds itself to the frame's `ClearList` in the turn of its kind. What it covers may be wider than its own
// rectangle, or lie in the world: override `area`.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ClearList.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

class KeepClear : public Component {
public:
    explicit KeepClear(ClearKind kind, bool hidesWhatIsUnder = false, bool yields = false)
        : _kind(kind), _hides(hidesWhatIsUnder), _yields(yields) {}

    ClearKind kind() const { return _kind; }
    // In screen pixels; none while it does not show.
    virtual std::optional<Rect> area() const;
    // In pixels, of the rounded corners of `area`: by default those of its own image as drawn, or else of the first of
    // its children's laid over the whole of it.
    virtual float radius() const;
    // In pixels, how much of `area` is room kept about what it covers: none by default.
    virtual float margin() const { return 0; }
    // Its entry in the list, as it is drawn now; none while it does not show.
    std::optional<ClearList::Entry> entry() const;

protected:
    void OnAttach() override;

private:
    void LookUp() const;
    float DrawnAlpha() const;

    ClearKind _kind;
    bool _hides;
    bool _yields;
    mutable Handle<UiRect> _rect;
    mutable bool _looked = false;
    mutable Handle<Graphic> _graphic;
    mutable Handle<Image> _image;
    mutable std::vector<Handle<CanvasGroup>> _fades;
};

}  // namespace engine
