// Keeps a widget beneath those beside it, whenever it is shown: the amounts that rise from a building pass behind its
// buttons and prices rather than over them.
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Component.h"

namespace content::kit {

class Beneath : public Component {
private:
    void OnActivate() override { object().SetSiblingIndex(0); }
};

}  // namespace content::kit
