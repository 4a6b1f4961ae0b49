// A widget that lays itself out around what must stay clear, in the turn of its kind in the frame's `ClearList`: it
// reads what settled before it, and its own `KeepClear` adds where it went once that turn is over.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ClearList.h"

namespace engine {

class Arranger : public Component {
public:
    explicit Arranger(ClearKind turn) : _turn(turn) {}

    ClearKind turn() const { return _turn; }
    // What it points at, whose floater then settles in the turn of the lessons; none for most.
    virtual const SceneObject* lesson() const { return nullptr; }
    virtual void Arrange(const ClearList& list) = 0;

protected:
    void OnAttach() override;

private:
    ClearKind _turn;
};

}  // namespace engine
