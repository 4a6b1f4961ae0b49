/*
 * Builds the campaign's level selector: a header with the chapter, its star bar and the rewards
 * button, and below it a card with the level's picture, stars and name. The two helpers write the
 * parts they make into a shared fields struct, which is moved into the controller at the end. The
 * level's picture is not made here; the controller gets a function that draws it on request. The
 * rewards button switches directly to the rewards object passed in.
 */
#include "content/screens/menu/LevelSelectorScreen.h"

#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/Pictures.h"

namespace content {

using namespace kit;

namespace {

void AddChapterHeader(SceneObject& screen, LevelSelectorControllerFields& fields) {
    const Arrows arrows = AddArrows(screen, "Chapter", Anchor::Center, 708, 340, Vec2(116));
    fields._chaptersPreviousButton = arrows.previous;
    fields._chaptersNextButton = arrows.next;
    fields._chaptersText = AddLabel(screen, "Chapter", At({0, 714}, {520, 120}), {.size = 92});

    fields._progressFiller = AddProgressBar(screen, "Progress", At({-76, 568}, {612, 60}));
    SceneObject& track = *fields._progressFiller->object().parent();
    fields._progressValue = AddLabel(track, "ChapterStars", kWholeParent, {.size = 44});
    AddIcon(track, "star", At(Anchor::Left, {10, 3}, Vec2(104)));

    fields._rewardsButton =
        AddButton(screen, "Rewards", At({334, 566}, {132, 126}), {.tone = kReward, .icon = "chest"});
    fields._rewardsCount = AddBadge(fields._rewardsButton->object(), "RewardsBadge");
    // The badge's text is returned, and its parent is the badge itself, so the controller can
    // treat the two as one.
    fields._rewardsInfo = fields._rewardsCount->object().parent();
}

// The stars stand in an arch, the middle one largest.
void AddStars(SceneObject& card, LevelSelectorControllerFields& fields) {
    for (int star = 0; star < Campaign::kStarsInLevel; ++star) {
        // Sides run -1, 0 and 1, so the arch is laid out for exactly three stars. The outer ones
        // stand 146 from the middle and lean outwards by 14 degrees.
        const auto side = static_cast<float>(star - 1);
        const Placement place = At(Anchor::Bottom, {side * 146, side == 0 ? 236 : 212}, Vec2(side == 0 ? 176 : 140));
        SceneObject& socket = AddIcon(card, "star_empty", place).object();
        socket.setLocalRotation(Roll(side * -14));
        // The lit star is a child of the empty one, so it takes over its size and tilt, and the
        // empty one shows when it is hidden.
        fields._stars[star] = AddIcon(socket, "star", kWholeParent);
    }
}

void AddLevelCard(SceneObject& screen, LevelSelectorControllerFields& fields) {
    constexpr Vec2 kPictureSize{764, 668};
    SceneObject& card = AddPanel(screen, "LevelCard", At({0, 8}, {834, 912}));

    fields._levelPicture = AddPicture(card, "Picture", At(Anchor::Top, {0, -368}, kPictureSize), nullptr);
    // Keeps a square picture from being squashed: 668 / 764 is about 0.874, so the full width is
    // shown but only the middle 87% of the height, from about 0.063 up.
    const float shown = kPictureSize.y / kPictureSize.x;
    fields._levelPicture->setUvRect({0, (1 - shown) / 2, 1, shown});

    SceneObject& seal =
        AddOutlinedBox(card, "Seal", At(Anchor::TopLeft, {74, -74}, Vec2(128)), kPanel, Shape::kRound).object();
    fields._levelIcon = AddIcon(seal, "sword", Inset(20));
    fields._levelIcons = {Icon("sword"), Icon("enemy"), Icon("skull")};

    AddStars(card, fields);
    fields._levelsText = AddLabel(card, "Level", At(Anchor::Bottom, {0, 88}, {700, 100}), {.size = 80, .color = kInk});

    // The arrows are level with the picture's centre and added after it, so they lie over its
    // edges.
    const Arrows arrows = AddArrows(card, "Level", Anchor::Top, -368, 436, {120, 152});
    fields._levelsPreviousButton = arrows.previous;
    fields._levelsNextButton = arrows.next;
}

}  // namespace

LevelSelectorController& AddLevelSelector(SceneObject& parent, const Catalog& catalog, SceneObject& rewards) {
    SceneObject& screen = AddColumn(parent, "LevelSelector", false);
    LevelSelectorControllerFields fields{
        ._backButton = AddBackButton(screen, "CampaignBack"),
        ._gameSettings = &catalog.game,
        ._chaptersLocalizedString = {"menu_chapter"},
        ._levelsLocalizedString = {"menu_level"},
        ._playButton = AddPlayButton(screen, "Play"),
        ._drawLevel = [&catalog](int levelId) { return LevelPicture(catalog, levelId); }};
    AddChapterHeader(screen, fields);
    AddLevelCard(screen, fields);

    // This needs the button that AddChapterHeader has set, and must come before the fields are
    // moved. Both objects are held by reference, and nothing here leads back from the rewards to
    // this screen.
    fields._rewardsButton->click.Bind([&screen, &rewards] {
        screen.SetActive(false);
        rewards.SetActive(true);
    });
    return screen.Add<LevelSelectorController>(std::move(fields));
}

}  // namespace content
