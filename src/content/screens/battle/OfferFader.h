// Keeps a stronghold's many buttons from hiding it. What can be bought now shows in full, with its price. What cannot
// is faint, until the hero walks up to it between fights. Whatever covers the hero, his fight or the HUD gives way.
#pragma once

#include <vector>

#include "content/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace content {

struct OfferFaderFields {
    // Those that share the place and the price; at most one shows at a time.
    std::vector<Handle<Button>> _buttons;
    Handle<CanvasGroup> _whole;
    Handle<CanvasGroup> _price;
    // One of the buttons, which between fights shows in full from any distance. May be absent.
    Handle<Button> _plotButton{};
    // Keeps the button from fading while it is partly filled. May be absent.
    Handle<Image> _progress{};
};

class OfferFader : public Component, private OfferFaderFields {
public:
    explicit OfferFader(OfferFaderFields fields) : OfferFaderFields(std::move(fields)) {}

private:
    void OnFrame() override;

    struct Look {
        float whole;
        float price;
    };
    Look LookOf(const Button& button) const;

    float _secondsUntilCalm = 0;
};

}  // namespace content
