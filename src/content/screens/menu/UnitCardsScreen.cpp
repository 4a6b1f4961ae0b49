/*
 * Builds the two pop-ups from one shared builder, which is told their differences through a
 * roster. The builder lays out the preview, a page of unit cards and a page of upgrades,
 * collecting the parts in a field struct as it goes. Each public function then attaches its own
 * controller to the finished pop-up, passing the shared fields together with the few of its own.
 * The controllers keep pointers into the catalog, so it must outlive them.
 */
#include "content/screens/menu/UnitCardsScreen.h"

#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/Pictures.h"

namespace content {

using namespace kit;

namespace {

constexpr Vec2 kRowSize{892, 186};
constexpr float kRowGap = 14;
// Covers the strip from 12 to 212 units off the row's right edge. The texts in a card stop 222
// units short of that edge to stay clear of it.
constexpr Placement kRowButton = At(Anchor::Right, {-112, 0}, {200, 116});

struct UpgradeLook {
    const char* icon;
    const char* key;
};

// Speed leaves the switch for the return at the end, which also gives the function a result for a
// value outside the enumeration.
UpgradeLook LookOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Attack: return {"sword", "menu_attack"};
        case UpgradeType::Cooldown: return {"hourglass", "menu_cooldown"};
        case UpgradeType::Health: return {"heart", "menu_health"};
        case UpgradeType::Loyalty: return {"banner", "menu_loyalty"};
        case UpgradeType::Regeneration: return {"regeneration", "menu_regeneration"};
        case UpgradeType::Speed: break;
    }
    return {"boot", "menu_speed"};
}

// All that tells the twins apart.
struct Roster {
    // Becomes part of the object names, such as "HeroPopUp" and "HeroCardsTab", so it must differ
    // between the two pop-ups.
    std::string name;
    std::string titleKey;
    // This and the next two refer to the catalog's own data. The roster itself may go away once
    // the builder is constructed.
    const std::vector<const UnitSettings*>& units;
    const UnitsUnlockSettings& prices;
    const UpgradeSettings& upgrades;
    // The preview's third row, after attack and health.
    UpgradeType thirdValue;
};

// Does its whole work in the constructor; afterwards the public members hold the result. The
// pop-up is declared before the fields because their initialiser already takes its close button.
class PopUpBuilder {
public:
    PopUpBuilder(SceneObject& parent, const Catalog& catalog, const Roster& roster)
        : popUp(AddMenuPopUp(parent, roster.name + "PopUp", HeightFor(roster), roster.titleKey)),
          fields{._closeButton = popUp.closeButton, ._gameSettings = &catalog.game, ._unlockSettings = &roster.prices},
          _name(roster.name),
          _tabs(AddArea(popUp.panel, "Tabs")) {
        AddPreview();
        fields._attackValue = AddValue(0, UpgradeType::Attack);
        fields._healthValue = AddValue(1, UpgradeType::Health);
        thirdValue = AddValue(2, roster.thirdValue);

        SceneObject& cards = AddPage("Cards");
        // Cards and upgrades enter the field lists in the roster's order.
        for (const UnitSettings* unit : roster.units) AddCard(cards, *unit, Portrait(catalog, *unit));
        SceneObject& upgrades = AddPage("Upgrades");
        for (const UpgradeType type : roster.upgrades.availableUpgrades)
            AddUpgrade(upgrades, type, roster.upgrades.maxLevel);
        // Comes last, because it needs both pages. What AddPage returned are the grids, so the
        // pages themselves are their parents.
        AddTabs(*cards.parent(), *upgrades.parent());
    }

    PopUp popUp;
    BaseUpgradePopUpControllerFields fields;
    Handle<Text> thirdValue;

private:
    // Static, because it runs before any member is initialised. The longer page decides: five
    // units and three upgrades give 744 + 5 * 200 = 1744. With the rows starting at 700, 58 units
    // stay free below the last one.
    static float HeightFor(const Roster& roster) {
        const auto rows = std::max(roster.units.size(), roster.upgrades.availableUpgrades.size());
        return 744 + static_cast<float>(rows) * (kRowSize.y + kRowGap);
    }

    void AddPreview() {
        SceneObject& showcase = AddShowcase(popUp.panel, "Preview", At(Anchor::Top, {-226, -324}, Vec2(440)));
        AddBox(showcase, "Ground", At(Anchor::Bottom, {0, 52}, {280, 64}), Color::Hex(0x7fb447), Shape::kRound);
        fields._previewRawImage = AddArea(showcase, "Figure", Inset(6)).Add<RawImage>();
        // The check and the lock share this corner, so they would overlap if both were shown.
        const Placement corner = At(Anchor::TopRight, Vec2(-60), Vec2(88));
        fields._previewSelectedIcon = AddIcon(showcase, "check", corner);
        fields._previewLockedIcon = AddIcon(showcase, "lock", corner);
    }

    Text& AddValue(int row, UpgradeType type) {
        const auto [icon, key] = LookOf(type);
        // The three wells lie at -172, -324 and -476. Being 136 high, they span -104 to -544,
        // exactly the height of the showcase beside them.
        const float y = -172 - 152 * static_cast<float>(row);
        SceneObject& well = AddWell(popUp.panel, "Value", At(Anchor::Top, {232, y}, {428, 136})).object();
        AddIcon(well, icon, At(Anchor::Left, {72, 0}, Vec2(96)));
        AddLabel(well, "Name", Inset(124, 76, 8, 10),
                 {.key = key, .size = 44, .color = kInk, .align = TextAlign::Left});
        return AddLabel(well, fmt::format("{}{}", _name, NameOf(type)), Inset(140, 10, 16, 54),
                        {.size = 64, .color = kInk, .align = TextAlign::Left});
    }

    // Returns the page's grid of rows.
    SceneObject& AddPage(std::string name) {
        return AddGrid(AddArea(popUp.panel, std::move(name)), "Rows",
                       At(Anchor::Top, {0, -700}, Vec2(0)).PivotedAt(Anchor::Top),
                       {._cellSize = kRowSize, ._spacing = Vec2(kRowGap)})
            .object();
    }

    // The tab of the page that shows is covered by a golden twin, which belongs to that page and so comes and goes with
    // it.
    Button& AddTab(SceneObject& page, float x, const std::string& icon, const std::string& key) {
        const Placement place = At(Anchor::Top, {x, -622}, {438, 112});
        // Nothing is bound to the golden twin. The tabs' area was made before the pages, so the
        // twin lies over the plain tab.
        AddButton(page, "CurrentTab", place, {.tone = kReward, .icon = icon, .key = key});
        return AddButton(_tabs, _name + page.name() + "Tab", place, {.icon = icon, .key = key});
    }

    void AddTabs(SceneObject& cards, SceneObject& upgrades) {
        // Both tabs share this one toggle, which works because only the tab of the hidden page is
        // uncovered. The pages must start in opposite states.
        const auto turnOver = [&cards, &upgrades] {
            // Reads the cards' state before the next line flips it. In the other order both pages
            // would end up alike.
            upgrades.SetActive(cards.active());
            cards.SetActive(!cards.active());
        };
        upgrades.SetActive(false);
        AddTab(cards, -227, "helmet", "menu_choose").click.Bind(turnOver);
        fields._upgradesTabButton = AddTab(upgrades, 227, "upgrade", "menu_upgrades");
        fields._upgradesTabButton->click.Bind(turnOver);
    }

    void AddCard(SceneObject& page, const UnitSettings& unit, TextureRef portrait) {
        // The count of finished cards serves as the index, giving "CardHero0", "BuyHero0" and so
        // on. Every use must come before the card is appended to the list, which raises the count.
        const auto named = [&](const char* role) { return fmt::format("{}{}{}", role, _name, fields._cards.size()); };
        SceneObject& card = AddWell(page, named("Card"), At(Vec2(0), kRowSize)).object();
        // Leaves the right 280 units of the card free for the buttons.
        Button& view = AddTouchArea(card, named("View"), Inset(0, 0, 280, 0));

        SceneObject& showcase = AddShowcase(card, "Showcase", At(Anchor::Left, {87, 0}, Vec2(150)));
        RawImage& figure =
            AddArea(showcase, "Figure", Inset(4)).Add<RawImage>(RawImageFields{._texture = std::move(portrait)});
        AddLabel(card, "Name", Inset(170, 124, 222, 10),
                 {.key = "unit_" + unit.name, .size = 50, .color = kInk, .align = TextAlign::Left});
        AddLabel(card, "Story", Inset(170, 6, 222, 66),
                 {.key = "unit_" + unit.name + "_story",
                  .size = 44,
                  .color = kInk.WithAlpha(0.75f),
                  .align = TextAlign::TopLeft,
                  .wrap = true});

        Button& buy = AddButton(card, named("Buy"), kRowButton, {.tone = kReward});
        // Buy and select occupy the same place, since a card offers one or the other.
        Button& select =
            AddButton(card, named("Select"), kRowButton, {.tone = kConfirm, .key = "menu_select", .textSize = 46});
        CaptionOf(select).uiRect().setPlacement(Inset(10, 0, 10, 0));
        // This lies over the select button.
        SceneObject& selected =
            AddBox(card, "Selected", At(Anchor::Right, kRowButton.position, kRowButton.size + 12.0f), kWell).object();
        AddIcon(selected, "check", At({0, 22}, Vec2(76)));
        AddLabel(selected, "Caption", Across(Anchor::Bottom, 18, 44),
                 {.key = "menu_selected", .size = 44, .color = kInk});

        fields._cards.emplace_back(card.Add<HeroCardController>(HeroCardControllerFields{
            ._selectedIcon = selected,
            ._viewIcon = AddIcon(showcase, "eye", At(Anchor::BottomRight, {-26, 24}, Vec2(60))).object(),
            ._costText = AddPrice(buy, CurrencyType::Diamond),
            ._viewButton = view,
            ._selectButton = select,
            ._buyButton = buy,
            ._rawImage = figure}));
    }

    void AddUpgrade(SceneObject& page, UpgradeType type, int maxLevel) {
        const auto [icon, key] = LookOf(type);
        SceneObject& row = AddWell(page, "Upgrade", At(Vec2(0), kRowSize)).object();
        AddIcon(row, icon, At(Anchor::Left, {93, 0}, Vec2(124)));
        AddLabel(row, "Name", Inset(194, 100, 280, 18),
                 {.key = key, .size = 50, .color = kInk, .align = TextAlign::Left});

        Button& buy = AddButton(row, fmt::format("Upgrade{}{}", _name, NameOf(type)), kRowButton, {.tone = kConfirm});
        UpgradeButtonControllerFields upgrade{
            ._type = type, ._costValue = AddPrice(buy, CurrencyType::Coin), ._buyButton = buy};
        // Shares 420 units among the levels, so the highest level must be at least 1. Five levels
        // give a pitch of 84, with pips 76 wide centred at 232, 316 and so on up to 568.
        const float pitch = 420 / static_cast<float>(maxLevel);
        for (int level = 0; level < maxLevel; ++level) {
            const Placement place =
                At(Anchor::Left, {190 + pitch * (static_cast<float>(level) + 0.5f), -34}, {pitch - 8, 50});
            SceneObject& socket = AddBox(row, "Socket", place, kInk, 16).object();
            // The dark socket stays, and only the golden pip goes to the controller, in order of
            // level.
            upgrade._upgradePoints.emplace_back(AddBox(socket, "Pip", Inset(kOutline), kGold, 11).object());
        }

        // At the highest level the price goes, and the last pip comes with a caption to stand in its place.
        SceneObject& lastPip = *upgrade._upgradePoints.back();
        // Placed relative to the pip, yet it always lands in the middle of the buy button: with
        // five levels 568 + 42 + 170 = 780, and the button's centre is 892 - 112 = 780.
        AddLabel(lastPip, "Maximum", At({pitch / 2 + 170, 40}, {190, 80}), {.key = "menu_maximum", .size = 50});
        fields._upgradeButtonControllers.emplace_back(row.Add<UpgradeButtonController>(std::move(upgrade)));
    }

    std::string _name;
    SceneObject& _tabs;
};

// Veils the whole panel but its title and its close button.
SceneObject& AddLock(const PopUp& popUp) {
    // Added after the panel's other contents, so it lies over them. The larger inset at the top
    // spares the title.
    SceneObject& lock = AddBox(popUp.panel, "GeneralLock", Inset(26, 40, 26, 88), kInk.WithAlpha(0.96f), 36).object();
    // Has no action: it takes the touches that would otherwise reach the cards and tabs beneath.
    lock.Add<Button>();
    AddIcon(lock, "lock", At({0, 130}, Vec2(260)));
    AddLabel(lock, "Reason", At({0, -130}, {760, 220}), {.key = "menu_generals_locked", .size = 60, .wrap = true});
    return lock;
}

}  // namespace

HeroUpgradePopUpController& AddHeroPopUp(SceneObject& parent, const Catalog& catalog) {
    const PopUpBuilder built(parent, catalog,
                             {"Hero", "menu_lord", catalog.game.heroes, catalog.game.heroesUnlockSettings,
                              catalog.heroUpgrades, UpgradeType::Speed});
    return built.popUp.root.Add<HeroUpgradePopUpController>(
        built.fields, HeroUpgradePopUpControllerFields{._speedValue = built.thirdValue});
}

GeneralUpgradePopUpController& AddGeneralPopUp(SceneObject& parent, const Catalog& catalog) {
    const PopUpBuilder built(parent, catalog,
                             {"General", "menu_heroes", catalog.game.generals, catalog.game.generalsUnlockSettings,
                              catalog.generalUpgrades, UpgradeType::Cooldown});
    // The veil is made here, once the builder has filled the panel, and the controller receives it
    // to show or hide.
    return built.popUp.root.Add<GeneralUpgradePopUpController>(
        built.fields,
        GeneralUpgradePopUpControllerFields{._cooldownValue = built.thirdValue, ._lock = AddLock(built.popUp)});
}

}  // namespace content
