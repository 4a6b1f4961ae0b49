#include "engine/ui/KeepClear.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace engine {

std::optional<Rect> KeepClear::area() const {
    if (!activeAndEnabled()) return std::nullopt;
    const auto rect = object().Get<UiRect>();
    return rect ? std::optional(rect->screenRect()) : std::nullopt;
}

void KeepClear::OnAttach() {
    Ui::current().floating().Register(*this);
}

}  // namespace engine
