// Keeps a stronghold's many buttons from hiding it. What can be bought now shows in full, and so does what the tutorial
// points at. What cannot is faint, until the hero walks up to it between fights, and while it lies over him. Only the
// buttons fade: a price shows in full whenever its button shows.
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
    // One of the buttons, which between fights shows in full from any distance. May be absent.
    Handle<Button> _plotButton{};
    // Keeps the button from fading while it is partly filled. May be absent.
    Handle<Image> _progress{};
    // A mark that stands on the buttons beside their bodies and fades with them. May be absent.
    Handle<Image> _mark{};
};

class OfferFader : public Component, private OfferFaderFields {
public:
    explicit OfferFader(OfferFaderFields fields);

private:
    void OnFrame() override;

    float AlphaOf(const Button& button, bool overHero) const;

    // Each button's body, which fades without its price, and the mark's fade.
    std::vector<Handle<CanvasGroup>> _bodies;
    Handle<CanvasGroup> _markFade;
    float _secondsUntilCalm = 0;
};

}  // namespace content
