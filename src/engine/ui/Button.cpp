/*
 * Passes a tap on as `click` while `clicksButtons` is set.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Ui.h"

namespace engine {

void Button::OnTap() {
    if (Ui::current().clicksButtons) click();
}

}  // namespace engine
