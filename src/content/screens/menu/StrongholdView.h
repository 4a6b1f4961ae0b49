// The living picture behind the start panel: a finished stronghold with its garrison drawn up before the gate, seen
// from a slowly drifting camera.
#pragma once

#include <optional>

#include "content/screens/menu/Diorama.h"
#include "engine/render/Drawable.h"

namespace content {

class StrongholdView : public Drawable {
public:
    explicit StrongholdView(const Catalog& catalog);

    void AddTo(View& view) const override;

private:
    void OnAttach() override;
    void OnWake() override { OnFrame(); }
    void OnFrame() override;
    void AddGarrison(View& view) const;
    Vec2 gate() const;

    const Catalog& _catalog;
    const LevelLayout& _level;
    // Made when it is first drawn, so that a menu which nobody sees costs nothing.
    mutable std::optional<Diorama> _diorama;
};

}  // namespace content
