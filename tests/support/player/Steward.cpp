/*
 * Turns the state of the buildings into a list of buttons worth pressing, most urgent first.
 * Wishes gathers them through WishList in a fixed order, and DueErrands walks that list with the
 * stock, keeping what can be paid for now and setting resources aside for what soon can be.
 * AutoPlayer tries the result in order, so order is priority throughout.
 */
#include "support/player/Steward.h"

#include "engine/ui/Button.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/systems/buildings/BuildingBuildSystem.h"
#include "game/utils/Buildings.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;
using enum BuildingType;

namespace {

// A defence is repaired once it has less than this share of its structure.
constexpr float kRepairBelow = 0.6f;
// Each fall makes a building dearer, and one that keeps falling stands in a bad place.
constexpr int kMostRebuilds = 1;

// Its methods add wishes at the end, and Wish drops those already known or whose button is not
// active. That lets the same kind be asked for twice, first one plot and later all.
class WishList {
public:
    const std::vector<Errand>& wishes() const { return _wishes; }

    // The first `count` of a kind.
    void Build(BuildingType type, std::size_t count = SIZE_MAX) {
        const auto plots = BuildingsOf(type);
        // A span must not be cut longer than it is, hence the min; the default count takes every
        // plot.
        for (GameEntity plot : std::span(plots).first(std::min(count, plots.size()))) {
            if (plot.building().destructedCount > kMostRebuilds) continue;
            Wish({plot, ControllerOf(plot).buildButton(), plot.building().GetBuildCost()});
        }
    }

    void Upgrade(BuildingType type) {
        if (type != Castle && !Contexts::sharedInstance().game.castleEntity().isUpgraded()) return;
        for (GameEntity building : BuildingsOf(type)) {
            Wish({building, ControllerOf(building).upgradeButton(), BuildingSettingsOf(building).upgradeCost});
        }
    }

    void Repair(BuildingType type, float below = kRepairBelow) {
        for (GameEntity entity : BuildingsOf(type)) {
            const Building& building = entity.building();
            // With a maximum of 200 and a share of 0.6, a structure of 120 is left alone and 119
            // is repaired. A share of 1 catches any damage.
            if (static_cast<float>(building.structure) >= below * static_cast<float>(building.structureMax)) continue;
            Wish({entity, ControllerOf(entity).repairButton(), BuildingBuildSystem::GetRepairCost(entity)});
        }
    }

    // Keeps the best soldier on repeat. Changing over takes two holds: one to stop the old, one to start the new.
    void Train(BuildingType type) {
        for (GameEntity building : BuildingsOf(type)) {
            // Soldier 1 is wanted once the building is upgraded, soldier 0 before that.
            const int best = building.isUpgraded() ? 1 : 0;
            if (building.hasSoldierProduction() && building.soldierProduction().infinity == best) continue;
            Wish({.building = building, .button = ProductionButton(building, best), .held = true});
        }
    }

    void HireGeneral() {
        GameContext& world = Contexts::sharedInstance().game;
        const GameEntity castle = world.castleEntity();
        if (castle.hasSoldierProduction() || !world.GetGroup(GameMatcher::General).empty()) return;
        const int slot = ControllerOf(castle).ProductionSlot(0);
        const UnitSettings& general = *BuildingSettingsOf(castle).soldierProductionSettings.at(slot).unitSettings;
        Wish({castle, ProductionButton(castle, 0), general.productionCost});
    }

private:
    static Handle<Button> ProductionButton(GameEntity building, int index) {
        return ControllerOf(building).productionButtons().at(index)->object().GetInTree<Button>();
    }

    void Wish(const Errand& errand) {
        // Wishes are told apart by button, and the first mention keeps its place in the order.
        const bool known = std::ranges::count(_wishes, errand.button, &Errand::button) > 0;
        if (!known && errand.button && errand.button->object().activeInScene()) _wishes.push_back(errand);
    }

    std::vector<Errand> _wishes;
};

std::vector<Errand> Wishes() {
    WishList list;
    list.Repair(Castle);
    for (const BuildingType type : {Farm, LumberMill, Barack, Tower, Archery}) list.Build(type, 1);
    for (const BuildingType type : {Barack, Archery}) list.Train(type);
    for (const BuildingType type : {Gate, Wall, Tower}) list.Repair(type);
    for (const BuildingType type : {Mine, Gate, Wall}) list.Build(type);
    // Lesser damage to the castle waits until here, behind the basic plots and the defences. If
    // the urgent repair at the top was already wished for, this adds nothing.
    list.Repair(Castle, 1);
    list.Upgrade(Castle);
    list.HireGeneral();
    for (const BuildingType type : {Tower, Farm, Barack, Archery}) list.Build(type);
    for (const BuildingType type : {Barack, LumberMill, Farm, Archery, Tower, Mine, Gate, Wall}) list.Upgrade(type);
    return list.wishes();
}

Resources Income() {
    Resources income;
    for (GameEntity building : Buildings()) {
        const auto* entry = LevelEntry(building, BuildingSettingsOf(building).resourcesProductions);
        if (entry && building.isConstructed()) income += entry->production;
    }
    return income;
}

// Keeps a wish that is being saved for from leaving a debt, which would count against later wishes
// that need none of that resource.
Resources AtLeastNothing(const Resources& amount) {
    return {std::max(amount.gold, 0), std::max(amount.food, 0), std::max(amount.wood, 0), std::max(amount.stone, 0)};
}

}  // namespace

std::vector<Errand> DueErrands(Resources stock) {
    // Saving up makes sense only for what a few more incomes will pay for.
    constexpr int kIncomesWaitedFor = 12;
    // Reckoned once from the opening stock, so it does not shrink as wishes take their share.
    const Resources soon = stock + Income() * kIncomesWaitedFor;

    std::vector<Errand> due;
    for (const Errand& wish : Wishes()) {
        if (stock.Covers(wish.cost) && (wish.held || wish.button->interactable())) due.push_back(wish);
        // With 100 gold and 5 per income, soon is 160. A wish for 150 is not due yet but takes the
        // 100, so a later one for 20 waits; a wish for 200 is out of reach and takes nothing.
        if (soon.Covers(wish.cost)) stock = AtLeastNothing(stock - wish.cost);
    }
    return due;
}

}  // namespace support
