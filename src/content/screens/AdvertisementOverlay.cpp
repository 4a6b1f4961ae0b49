/*
 * Shows what the advertising service is doing, on a canvas that stays across scenes: the running
 * advertisement, the privacy dialog and a debug view. The service holds the state. The overlay
 * reads it each frame and shows or hides its parts to match, while its buttons merely call the
 * service. The card is built on waking, the other two when they are first needed.
 */
#include "content/screens/AdvertisementOverlay.h"

#include "content/Identity.h"
#include "content/kit/PopUp.h"
#include "engine/services/LocalServices.h"

namespace content {

using namespace kit;

namespace {

// The service is looked up at each call, so the overlay keeps no reference to it.
LocalAds& Ads() {
    return LocalServices::current().ads;
}

// The state's number is the index into the names, so their order must match the enumeration: the
// state numbered 2 reads "loaded". A new state needs its name at the same position, or the index
// would run past the end.
std::string_view StateName(AdKind kind) {
    constexpr std::string_view kNames[] = {"not loaded", "loading", "loaded", "showing"};
    return kNames[static_cast<std::size_t>(Ads().state(kind))];
}

void AddPoster(SceneObject& card) {
    SceneObject& poster = AddPanel(card, "Poster", At({0, 30}, {880, 1120}));
    SceneObject& field = AddArea(poster, "Field", Inset(36, 330, 36, 36));
    field.Add<Image>(ImageFields{._shape = {28, kOutline, kInk, Color::Hex(0xffe08a), kReward.face}});
    // The sign both places and mirrors the icon: at -1 the banner stands at x = -270 and is
    // flipped, so the pair is symmetrical about the castle.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(field, "banner", At({side * 270, -110}, Vec2(230))).object().setLocalScale({side, 1, 1});
    AddIcon(field, "castle", At({0, -70}, Vec2(440)));
    AddIcon(field, "crown", At({0, 230}, Vec2(190)));
    AddLabel(poster, "Name", Across(Anchor::Bottom, 232, 150, 40), {.text = kProductName, .size = 128, .color = kGold});
    AddLabel(poster, "Slogan", Across(Anchor::Bottom, 104, 70, 50), {.key = "ad_slogan", .size = 50, .color = kInk});
}

}  // namespace

void AdvertisementOverlay::OnWake() {
    object().KeepAcrossScenes();
    // The advertisement and the dialogs take the design's whole height.
    _canvas = AddCanvas(object(), "Canvas", Layer::Services, CanvasFit::Whole);
    BuildCard();
    // The card must be built before this, as UpdateCard uses its parts without testing them.
    // Listening for the start shows a new advertisement with its own numbers at once, without
    // waiting for the next frame.
    Ads().showingBegan.Add(*this, &AdvertisementOverlay::UpdateCard);
}

void AdvertisementOverlay::OnFrame() {
    UpdateCard();

    // Most runs never see these two, so they are built on demand.
    if (Ads().isPrivacyDialogOpen() && !_privacyDialog) BuildPrivacyDialog();
    // Once built, the dialog is switched on and off rather than built again.
    if (_privacyDialog) _privacyDialog->SetActive(Ads().isPrivacyDialogOpen());
    if (Ads().isDebugViewOpen() && !_debugView) BuildDebugView();
    if (_debugView) UpdateDebugView();
}

// Builds the card once and keeps the parts that change: the card itself, the reward note, the dial
// and the countdown. UpdateCard fills these in.
void AdvertisementOverlay::BuildCard() {
    _card = AddBackdrop(*_canvas, "Advertisement");
    AddGradient(*_card, "Wall", kWholeParent, Color::Hex(0x39427a), kInk);
    AddPoster(*_card);
    _rewardNote =
        AddLabel(*_card, "RewardNote", At({0, -660}, {900, 150}), {.key = "ad_reward_note", .size = 52, .wrap = true})
            .object();

    SceneObject& safeArea = AddSafeArea(*_card);
    AddLabel(safeArea, "Heading", At(Anchor::Top, {0, -100}, {640, 80}), {.key = "ad_heading", .size = 56});
    SceneObject& clock =
        AddBox(safeArea, "Clock", At(Anchor::TopLeft, {100, -100}, Vec2(132)), kInk, Shape::kRound).object();
    // The dial is 132 - 2 * 6 = 120 wide and the hub over it 132 - 2 * 20 = 92, which leaves a
    // golden ring 14 wide that empties as time runs out.
    _dial = AddBox(clock, "Dial", Inset(6), kGold, Shape::kRound);
    _dial->setFillKind(FillKind::Radial);
    AddBox(clock, "Hub", Inset(20), kInk, Shape::kRound);
    _countdown = AddLabel(clock, "AdCountdown", kWholeParent, {.size = 62});
    // The button closes the advertisement in the service. The card disappears when UpdateCard next
    // finds nothing showing.
    AddButton(safeArea, "AdClose", At(Anchor::TopRight, {-100, -100}, Vec2(120)), {.tone = kDanger, .icon = "close"})
        .click.Bind([] { Ads().Close(); });
}

void AdvertisementOverlay::UpdateCard() {
    const auto& showing = Ads().showing();
    _card->SetActive(showing.has_value());
    // Without an advertisement there is no value to read below, and the hidden card may keep its
    // old texts.
    if (!showing) return;
    _rewardNote->SetActive(showing->kind == AdKind::Rewarded);
    // Rounding up shows 5 while 4.2 seconds are left, so 0 does not appear before the time is
    // over.
    _countdown->SetNumber(CeilToInt(showing->secondsLeft));
    _dial->setFillAmount(showing->secondsLeft / LocalAds::kCountdownSeconds);
}

// Builds the dialog from the service's configuration. The colours and links are read here once, so
// a later change to the configuration would not reach a dialog that already exists.
void AdvertisementOverlay::BuildPrivacyDialog() {
    const AdConfiguration& configuration = Ads().configuration();
    const PrivacyDialogColors& colors = configuration.colors;

    _privacyDialog = AddBackdrop(*_canvas, "PrivacyDialog");
    SceneObject& panel =
        AddOutlinedBox(*_privacyDialog, "Panel", At(Vec2(0), {920, 940}), colors.contentBackground, 44).object();
    SceneObject& title =
        AddOutlinedBox(panel, "Title", Across(Anchor::Top, -75, 150), colors.titleBackground, 44).object();
    AddLabel(title, "Caption", Inset(30), {.key = "privacy_title", .size = 68, .color = colors.titleText});
    AddLabel(panel, "Terms", Across(Anchor::Top, -290, 230, 50),
             {.key = "privacy_text", .size = 44, .color = colors.contentText, .wrap = true});

    const auto addButton = [&](std::string name, float y, const std::string& key) -> Button& {
        const Tone tone{colors.buttonBackground, colors.buttonBackground.Shaded(0.7f)};
        Button& button =
            AddButton(panel, std::move(name), At(Anchor::Bottom, {0, y}, {700, 124}), {.tone = tone, .key = key});
        CaptionOf(button).setColor(colors.buttonText);
        return button;
    };
    // A link without an address gets no button. The heights are fixed, so the other buttons keep
    // their places. The click handler copies the address, because it outlives this call.
    const auto addLink = [&](std::string name, float y, const std::string& key, const std::string& url) {
        if (!url.empty()) addButton(std::move(name), y, key).click.Bind([url] { LinkService::current().Open(url); });
    };
    addLink("UserAgreement", 440, "privacy_agreement", configuration.userAgreementUrl);
    addLink("PrivacyPolicy", 300, "privacy_policy", configuration.privacyPolicyUrl);
    // Accepting does not hide the dialog from here: OnFrame does so once the service no longer
    // reports it open.
    addButton("PrivacyAccept", 110, "privacy_accept").click.Bind([] { Ads().AcceptPrivacyTerms(); });
}

// Keeps the root, to show and hide the view, and the label, whose text is replaced while the view
// exists. The close button tells the service, which decides whether the view is open.
void AdvertisementOverlay::BuildDebugView() {
    const PopUp popUp = AddPopUp(*_canvas, "AdDebugView", {920, 460}, "ad_heading");
    popUp.closeButton.click.Bind([] { Ads().CloseDebugView(); });
    _debugView = popUp.root;
    _debugText = AddLabel(popUp.panel, "AdStates", Inset(70, 70, 70, 130),
                          {.size = 56, .color = kInk, .align = TextAlign::TopLeft, .wrap = true});
}

// Runs each frame once the view has been built, even while it is closed, so the text is already
// current when it opens again.
void AdvertisementOverlay::UpdateDebugView() {
    _debugView->SetActive(Ads().isDebugViewOpen());
    _debugText->setText(fmt::format("Service: {}\nRewarded: {}\nInterstitial: {}",
                                    Ads().isReady() ? "ready" : "not ready", StateName(AdKind::Rewarded),
                                    StateName(AdKind::Interstitial)));
}

}  // namespace content
