// Marks a widget that the floats of `FloatingLayout` must keep clear of while it shows: a panel of the display, a
// message, a pointing hand. What it covers may be wider than its own rectangle, or lie in the world: override `area`.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class UiRect;
}

namespace engine {

class KeepClear : public Component {
public:
    explicit KeepClear(bool hidesWhatIsUnder = false) : _hidesWhatIsUnder(hidesWhatIsUnder) {}

    // In screen pixels; none while it does not show.
    virtual std::optional<Rect> area() const;
    // A float whose anchor lies under it is hidden rather than moved out.
    bool hidesWhatIsUnder() const { return _hidesWhatIsUnder; }
    // Whether the floater on this object need not keep clear of it, as one that it points at.
    virtual bool Spares(const SceneObject& /*floater*/) const { return false; }

protected:
    void OnAttach() override;

private:
    bool _hidesWhatIsUnder;
    mutable Handle<UiRect> _rect;
};

}  // namespace engine
