/*
 * Builds the castle's pop-up: a turned flag stand and a large picture of a flag at the top, with a
 * scrolling list of flags below. FlagsPopUpController, on the panel, gets the list, the stand, the
 * picture and BuildFlagButton as the recipe for a list entry. CastlePopUpController, on the root,
 * gets that controller and the close button, so it is built last. Several parts share one place on
 * purpose, and the controllers receive each of them separately.
 */
#include "content/screens/menu/CastleScreen.h"

#include "content/screens/menu/MenuParts.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Stage.h"

namespace content {

using namespace kit;

namespace {

// Four of these with gaps of 14 make a row 890 wide.
constexpr Vec2 kButtonSize{212, 274};
// The atlas holds 4 by 3 flags.
constexpr Rect kAtlasCell{0, 0, 1.0f / 4, 1.0f / 3};

// Shows a single cell of the atlas, not the whole of it. A cell's shape isn't checked, but both
// users give the picture a 3:2 place, 183 by 122 and 426 by 284, so a flag looks alike in each.
RawImage& AddFlagPicture(SceneObject& parent, const Placement& place, TextureRef atlas) {
    RawImage& picture = AddPicture(parent, "Picture", place, std::move(atlas), 14);
    picture.setUvRect(kAtlasCell);
    return picture;
}

// Fills an empty object, so it must first give the root a rect for the children to be laid out in.
// The picture starts without a texture and goes to the controller as _flagImage.
void BuildFlagButton(SceneObject& root) {
    root.Add<UiRect>(At(Vec2(0), kButtonSize));
    AddWell(root, "Well", kWholeParent);
    const Placement picture = At(Anchor::Top, {0, -82}, {183, 122});
    RawImage& flag = AddFlagPicture(root, picture, nullptr);
    Button& preview = AddTouchArea(root, "Preview", picture);
    AddIcon(preview.object(), "eye", At(Anchor::BottomRight, {-20, 10}, Vec2(56)));

    const Placement foot = At(Anchor::Bottom, {0, 62}, {196, 96});
    Button& buy = AddButton(root, "Buy", foot, {.tone = kReward});
    Text& cost = AddPrice(buy, CurrencyType::Coin);
    // AddPrice returns only the text. Its parent is taken as the whole price, and the first Image
    // found there as the coin, so AddPrice must keep an icon beside its text. The diamond is a
    // clone of that coin with another sprite, so the two share a place.
    SceneObject& price = *cost.object().parent();
    Image& coin = *price.GetInTree<Image>();
    Image& diamond = coin.Clone();
    diamond.setSprite(Icon("diamond"));

    // Select and Buy share the same foot, so only one of them should be active at a time.
    Button& select = AddButton(root, "Select", foot, {.tone = kConfirm, .key = "menu_select", .textSize = 44});
    CaptionOf(select).uiRect().setPlacement(Inset(10, 0, 10, 0));

    root.Add<FlagButtonController>(FlagButtonControllerFields{
        ._flagImage = flag,
        ._selectButton = select,
        ._buyButton = buy,
        ._selectedIcon = AddIcon(root, "check", At(Anchor::TopRight, {-30, -30}, Vec2(76))).object(),
        ._previewButton = preview,
        ._costText = cost,
        ._goldIcon = coin,
        ._diamondIcon = diamond,
        ._goldTextColor = kWhite,
        ._diamondTextColor = kDiamond,
        ._cost = price});
}

ModelRenderer& AddFlagStand(SceneObject& panel, const Catalog& catalog) {
    constexpr int kPixels = 384;
    const ModelRef model = catalog.art.model("props/flag_stand");
    // Aims at the model's vertical axis, at half its height. The eye's offset is scaled by the
    // height, so a stand of any size is framed alike: if it is 2 high from the ground, the target
    // is (0, 1, 0) and the eye (0, 2, -5).
    const Vec3 center = model->bounds().center() * Vec3(0, 1, 0);
    const Viewpoint viewpoint =
        Viewpoint::LookingAt(center + Vec3(0, 0.5f, -2.5f) * model->bounds().size().y, center, 26);

    SceneObject& showcase = AddShowcase(panel, "Showcase", At(Anchor::Top, {-226, -324}, Vec2(440)));
    SceneObject& stand = showcase.AddChild("FlagStand");
    stand.setLocalRotation(Yaw(165));
    Stage& stage = stand.Add<Stage>(model, viewpoint, kPixels, kPixels);
    stage.SetTexture(FlagsPopUpController::_flagMaterialId, catalog.game.flagsSettings.texture);
    stand.Add<AnimationController>(stage, AnimationGraph::Looping("idle"));
    // The stage draws into a square texture, and this image shows it in a square area, so the
    // model isn't stretched.
    AddArea(showcase, "Model", Inset(6)).Add<RawImage>(RawImageFields{._texture = stage.texture()});
    return stage;
}

SceneObject& AddStatus(SceneObject& panel, std::string name, const std::string& icon, const std::string& key) {
    // Both statuses are built at this one place beneath the large picture, so they would cover
    // each other if shown together.
    SceneObject& status = AddWell(panel, std::move(name), At(Anchor::Top, {232, -478}, {426, 132})).object();
    AddIcon(status, icon, At(Anchor::Left, {72, 0}, Vec2(88)));
    AddLabel(status, "Caption", Inset(128, 0, 20, 0), {.key = key, .size = 50, .color = kInk});
    return status;
}

}  // namespace

CastlePopUpController& AddCastlePopUp(SceneObject& parent, const Catalog& catalog, CurrencyInfoController& wallet) {
    const PopUp popUp = AddMenuPopUp(parent, "CastlePopUp", 1480, "menu_flags");
    SceneObject& panel = popUp.panel;
    // The stand and the status both end 544 below the panel's top, so the list starts at 572.
    Grid& list = AddScrollList(panel, "Flags", Inset(30, 44, 30, 572),
                               {._cellSize = kButtonSize, ._spacing = Vec2(14), ._columnCount = 4});

    auto& flags = panel.Add<FlagsPopUpController>(FlagsPopUpControllerFields{
        ._buttonInstance = BuildFlagButton,
        ._content = list.object(),
        ._gameSettings = &catalog.game,
        ._selectedFlag =
            AddFlagPicture(panel, At(Anchor::Top, {232, -246}, {426, 284}), catalog.game.flagsSettings.texture),
        ._meshRenderer = AddFlagStand(panel, catalog),
        ._currencyInfoController = wallet,
        ._selectedIcon = AddStatus(panel, "FlagFlown", "check", "menu_selected"),
        ._previewIcon = AddStatus(panel, "FlagPreviewed", "eye", "menu_preview")});
    return popUp.root.Add<CastlePopUpController>(
        CastlePopUpControllerFields{._closeButton = popUp.closeButton, ._flagsPopUpController = flags});
}

}  // namespace content
