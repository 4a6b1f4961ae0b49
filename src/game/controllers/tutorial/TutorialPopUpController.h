// The tutorial's message panel. It slides in each time it is shown; a new text while it shows does not move it.
#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct TutorialPopUpControllerFields {
    Handle<Button> _closeButton{};
    Handle<Text> _message{};
    Handle<UiRect> _root{};  // slides from its anchor to where it was laid out
    float _duration = 0;
};

class TutorialPopUpController : public Component, private TutorialPopUpControllerFields {
public:
    explicit TutorialPopUpController(TutorialPopUpControllerFields fields) : TutorialPopUpControllerFields(fields) {}

    Event<> closeButtonClick;

    void Init(std::string_view text, bool showCloseButton);

private:
    void OnWake() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Tween _tweener;
    Vec2 _targetPosition{};
};

}  // namespace Game
