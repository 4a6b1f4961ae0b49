/*
 * Enrols each arranger with the floating layout as it is attached.
 */
#include "engine/ui/Arranger.h"

#include "engine/ui/Ui.h"

namespace engine {

void Arranger::OnAttach() {
    Ui::current().floating().Register(*this);
}

}  // namespace engine
