#include "engine/services/LocalAds.h"

#include "engine/services/DeferredCalls.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

constexpr std::string_view kPrivacyAcceptedKey = "privacyAccepted";

bool TakeOne(int& count) {
    return count > 0 && count-- > 0;
}

}  // namespace

void LocalAds::Initialize() {
    _answers.Post([this] {
        _initialized = !initializationFails;
        _privacyDialogOpen = _initialized && NeedsPrivacyDialog();
    });
}

bool LocalAds::NeedsPrivacyDialog() const {
    const bool hasLink = !_configuration.userAgreementUrl.empty() || !_configuration.privacyPolicyUrl.empty();
    return _configuration.privacyDialogEnabled && hasLink && Preferences::current().GetInt(kPrivacyAcceptedKey) == 0;
}

void LocalAds::AcceptPrivacyTerms() {
    Preferences::current().SetInt(kPrivacyAcceptedKey, 1);
    _privacyDialogOpen = false;
}

void LocalAds::Load(AdKind kind) {
    if (state(kind) != State::Showing) setState(kind, State::Loading);
    _answers.Post([this, kind] { FinishLoading(kind); });
}

void LocalAds::FinishLoading(AdKind kind) {
    const bool failed = !isReady() || TakeOne(failingLoads);
    if (state(kind) != State::Showing) setState(kind, failed ? State::NotLoaded : State::Loaded);
    (failed ? notifications(kind).loadFailed : notifications(kind).loaded)();
}

void LocalAds::Show(AdKind kind, std::string_view placement) {
    if (_showing || state(kind) != State::Loaded || TakeOne(failingShows)) {
        _answers.Post([this, kind] { notifications(kind).openFailed(); });
        return;
    }
    setState(kind, State::Showing);
    _showing = Showing{.kind = kind, .placement = std::string(placement)};
    showingBegan();
    _answers.Post([this, kind] { notifications(kind).opened(); });
}

void LocalAds::Step(float realSeconds) {
    if (!_showing) return;
    _showing->secondsLeft -= realSeconds;
    if (_showing->secondsLeft > 0) return;

    if (_showing->kind == AdKind::Rewarded) _answers.Post([this] { notifications(AdKind::Rewarded).earned(); });
    Close();
}

void LocalAds::Close() {
    if (!_showing) return;
    const AdKind kind = _showing->kind;
    _showing.reset();
    setState(kind, State::NotLoaded);
    _answers.Post([this, kind] { notifications(kind).closed(); });
}

}  // namespace engine
