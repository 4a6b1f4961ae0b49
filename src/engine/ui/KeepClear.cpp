#include "engine/ui/KeepClear.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace engine {

std::optional<Rect> KeepClear::area() const {
    if (!activeAndEnabled()) return std::nullopt;
    if (!_rect) _rect = object().Get<UiRect>();
    return _rect ? std::optional(_rect->screenRect()) : std::nullopt;
}

void KeepClear::OnAttach() {
    Ui::current().floating().Register(*this);
}

}  // namespace engine
