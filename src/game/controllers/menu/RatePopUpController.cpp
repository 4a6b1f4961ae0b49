/*
 * Shows the rating prompt once and routes the chosen number of stars. A rating of at least
 * _minRate opens the store page at once; a lower one reveals a text field whose content is mailed
 * on sending. Handlers are bound once on waking, while each activation resets the rating and hides
 * the feedback controls.
 */
#include "game/controllers/menu/RatePopUpController.h"

#include "engine/services/LinkService.h"
#include "engine/services/MailService.h"
#include "engine/services/UnsentFeedback.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/draw/Utf8.h"
#include "game/data/SavedKeys.h"
#include "game/managers/AnalyticsManager.h"

namespace Game {

void RatePopUpController::TryShow() {
    if (Preferences::current().GetInt(SavedKeys::kRateShown) != 0) return;
    object().SetActive(true);
    // Saved on showing and not on answering, so a prompt closed without a choice is used up too.
    Preferences::current().SetInt(SavedKeys::kRateShown, 1);
    AnalyticsManager::instance->LogShowRatePopUpEvent();
}

void RatePopUpController::OnWake() {
    // Fills the counter for the text already in the field, before any change has been reported.
    UpdateInputLimit(_inputField->text());
    _inputField->valueChanged.Add(*this, [this](const std::string& text) {
        UpdateSendButtonInteractable();
        UpdateInputLimit(text);
    });
    _sendButton->click.Add(*this, [this] {
        SendEmail();
        object().SetActive(false);
    });
}

void RatePopUpController::OnActivate() {
    _rate = 0;
    UpdateStarsActive();
    SetStarsInteractable(true);
    SetFeedbackShown(false);
    UpdateSendButtonInteractable();
}

void RatePopUpController::ChoiceRate(int value) {
    _rate = value;
    UpdateStarsActive();
    UpdateSendButtonInteractable();
    // With a minimum of 4, three stars ask for feedback and four open the store.
    if (_rate < _minRate) {
        SetFeedbackShown(true);
    } else {
        LinkService::current().Open("market://details?id=" + _applicationId);
        // A low rating is not logged here but in SendEmail, once its mail has gone out.
        AnalyticsManager::instance->LogChoiceRateEvent(_rate);
    }
}

void RatePopUpController::UpdateStarsActive() {
    for (int star = 0; star < std::ssize(_stars); ++star) _stars[star]->SetActive(star < _rate);
}

void RatePopUpController::SetStarsInteractable(bool value) {
    for (const auto& star : _stars) star->SetInteractable(value);
}

void RatePopUpController::SetFeedbackShown(bool value) {
    _inputField->object().SetActive(value);
    _sendButton->object().SetActive(value);
}

void RatePopUpController::UpdateSendButtonInteractable() {
    // A low rating needs some text before it can be sent.
    _sendButton->setInteractable(_rate >= _minRate || !_inputField->text().empty());
}

void RatePopUpController::UpdateInputLimit(std::string_view value) {
    _inputLimit->setText(fmt::format("{}/{}", Utf16Length(value), _inputField->characterLimit()));
}

void RatePopUpController::SendEmail() const {
    try {
        MailService::current().Send(
            {.senderName = _productName, .subject = fmt::format("Rate: {}", _rate), .body = _inputField->text()});
        // Skipped when Send throws; the rating and text are then kept as unsent feedback.
        AnalyticsManager::instance->LogChoiceRateEvent(_rate);
        Log::Info("Email sent!");
    } catch (const std::runtime_error& failure) {
        Log::Info("Email error: {}", failure.what());
        UnsentFeedback::current().Keep(_rate, _inputField->text());
    }
}

}  // namespace Game
