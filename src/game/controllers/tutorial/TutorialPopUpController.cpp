/*
 * Slides the message panel from its anchor to its laid-out position, which has to be read on wake,
 * before the first activation moves the panel away from it.
 */
#include "game/controllers/tutorial/TutorialPopUpController.h"

#include "engine/ui/UiTweens.h"

namespace Game {

void TutorialPopUpController::Init(std::string_view text, bool showCloseButton) {
    _message->setText(text);
    _closeButton->object().SetActive(showCloseButton);
}

void TutorialPopUpController::OnWake() {
    _targetPosition = _root->anchoredPosition();
}

void TutorialPopUpController::OnActivate() {
    _root->setAnchoredPosition(Vec2(0));
    _tweener = TweenAnchoredMove(*_root, _targetPosition, _duration).SetEase(Ease::OutBack);
    _closeButton->click.Add(*this, [this] { closeButtonClick(); });
}

void TutorialPopUpController::OnDeactivate() {
    // Activation adds the handler each time; left in place, one click would raise closeButtonClick
    // several times.
    _closeButton->click.Clear();
    _tweener.Complete();
}

}  // namespace Game
