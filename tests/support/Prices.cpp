/*
 * Reads a drawn price back into amounts, and works out from the settings what a price should be.
 * `ReadPrice` has the frame's pieces gathered into slots, one for each widget that holds an icon
 * and its digits, and turns the slots into a cost. The cost functions look only at settings, saved
 * choice and the building's state, so the two sides can be compared. Both rest on one order, gold,
 * food, wood, stone, which `kResources`, `AmountOf` and `amounts()` must share.
 */
#include "support/Prices.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <array>

#include "content/kit/Icons.h"
#include "game/controllers/hud/CostController.h"
#include "game/data/SavedKeys.h"
#include "game/settings/BuildingSettings.h"
#include "game/settings/UnitSettings.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

// A piece fainter than this is not seen at all.
constexpr float kSeen = 0.05f;

// In the order of the amounts of a `Resources` value.
constexpr std::array<std::string_view, 4> kResources{"gold", "food", "wood", "stone"};

// Which resource's icon a picture is; -1 for none.
int ResourceOf(const TextureRef& sprite) {
    for (std::size_t i = 0; i < kResources.size(); ++i) {
        if (sprite && sprite == content::kit::Icon(std::string(kResources[i]))) return static_cast<int>(i);
    }
    return -1;
}

std::string Narrow(const std::u32string& letters) {
    std::string text;
    // A letter outside ASCII becomes a question mark instead of being dropped, so that `NumberIn`
    // refuses the text and does not read a number from what remains.
    for (const char32_t letter : letters) text += letter < 0x80 ? static_cast<char>(letter) : '?';
    return text;
}

// None if the letters are not a whole number.
std::optional<int> NumberIn(const std::string& text) {
    // Nine digits make at most 999999999, which fits a 32-bit int, so `stoi` cannot throw. Signs,
    // spaces and separators are refused as well.
    if (text.empty() || text.size() > 9 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

// The reference points into the caller's `cost`, so it can be assigned through. An index outside 0
// to 3 makes `at` throw.
int& AmountOf(Resources& cost, int resource) {
    std::array<int*, 4> amounts{&cost.gold, &cost.food, &cost.wood, &cost.stone};
    return *amounts.at(static_cast<std::size_t>(resource));
}

bool Shows(std::span<const DrawnFrame::Quad> quads) {
    return std::ranges::any_of(quads, [](const DrawnFrame::Quad& quad) { return quad.alpha >= kSeen; });
}

// What one amount drew: its icon and its digits, which share the widget that holds them.
struct Slot {
    const SceneObject* holder = nullptr;
    int resource = -1;
    // Tells a slot with no icon from one whose icon is unknown; `resource` is -1 in both.
    bool pictured = false;
    std::string digits;
};

std::vector<Slot> SlotsOf(const DrawnFrame& frame, const SceneObject& price) {
    std::vector<Slot> slots;
    for (const DrawnFrame::Piece* piece : frame.PiecesWithin(price)) {
        // Skips what the price widget draws itself, whose parent lies outside the price, and
        // pieces too faint to be seen.
        if (piece->widget == &price || !Shows(frame.QuadsOf(*piece))) continue;
        const SceneObject* holder = piece->widget->parent().get();
        // Slots stand in the order in which their first visible piece comes, which `ReadPrice`
        // relies on to check the order of the resources.
        auto slot = std::ranges::find(slots, holder, &Slot::holder);
        if (slot == slots.end()) slot = slots.insert(slots.end(), Slot{.holder = holder});
        if (!piece->letters.empty()) {
            // Digits may come in several pieces: "1" and then "20" in one holder read as "120".
            slot->digits += Narrow(piece->letters);
        } else if (piece->sprite) {
            slot->pictured = true;
            slot->resource = ResourceOf(piece->sprite);
        }
    }
    return slots;
}

}  // namespace

const SceneObject* PriceOf(const SceneObject& button) {
    const auto within = [](const SceneObject& parent) -> const SceneObject* {
        for (const SceneObject* child : parent.children()) {
            if (child->Get<CostController>()) return child;
        }
        return nullptr;
    };
    // The button's own price goes before one beside it, so a panel's shared price is used only by
    // buttons that have none. Only direct children are searched.
    if (const SceneObject* own = within(button)) return own;
    return button.parent() ? within(*button.parent()) : nullptr;
}

DrawnPrice ReadPrice(const DrawnFrame& frame, const SceneObject& price) {
    DrawnPrice read;
    int last = -1;
    for (const Slot& slot : SlotsOf(frame, price)) {
        read.drawn = true;
        const std::string resource = slot.resource >= 0 ? std::string(kResources[slot.resource]) : "?";
        read.amounts.push_back(fmt::format("{} {}", slot.digits.empty() ? "?" : slot.digits, resource));
        // The first fault is the one kept. Later slots still add to `amounts`, but `cost` stays as
        // it was before the fault.
        if (!read.fault.empty()) continue;
        const std::optional<int> amount = NumberIn(slot.digits);
        if (!slot.pictured) {
            read.fault = fmt::format("shows the amount \"{}\" without its icon", slot.digits);
        } else if (slot.resource < 0) {
            read.fault = "shows an icon that is no resource's";
        } else if (!amount) {
            read.fault = fmt::format("shows {} beside \"{}\", which is no amount", resource, slot.digits);
        } else if (slot.resource <= last) {
            read.fault = fmt::format("shows {} out of the order of the resources", resource);
        } else {
            AmountOf(read.cost, slot.resource) = *amount;
            last = slot.resource;
        }
    }
    return read;
}

// A building destroyed twice costs three times its base: 30 gold becomes 90.
Resources BuildCost(GameEntity building) {
    return building.building().buildingSettings->buildCost * (building.building().destructedCount + 1);
}

Resources UpgradeCost(GameEntity building) {
    return building.building().buildingSettings->upgradeCost;
}

// Each repair since the last build or upgrade makes the next one dearer, and only what is missing is paid for.
Resources RepairCost(GameEntity entity) {
    const Building& building = entity.building();
    // Without a full structure there is no missing share to work out, and the division below would
    // be by zero.
    if (building.structureMax <= 0) return {};
    const Resources base = entity.isUpgraded() ? UpgradeCost(entity) : BuildCost(entity);
    const float factor = building.buildingSettings->repairCoefficient * static_cast<float>(building.repairsCount) + 1;
    const float missing = 1 - static_cast<float>(building.structure) / static_cast<float>(building.structureMax);
    Resources cost;
    for (int resource = 0; resource < 4; ++resource)
        AmountOf(cost, resource) = CeilToInt(factor * static_cast<float>(base.amounts()[resource]) * missing);
    return cost;
}

// The castle's one button hires the general chosen in the menu.
Resources ProductionCost(GameEntity building, int button) {
    const auto& entries = building.building().buildingSettings->soldierProductionSettings;
    // For the castle `button` is ignored; for others it must be a valid index into the entries, or
    // `at` throws.
    const int entry = building.isCastle() ? SavedKeys::ReadIndex(SavedKeys::kSelectedGeneral, entries.size()) : button;
    return entries.at(static_cast<std::size_t>(entry)).unitSettings->productionCost;
}

std::string Words(const Resources& cost) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < kResources.size(); ++i) {
        if (cost.amounts()[i] > 0) words.push_back(fmt::format("{} {}", cost.amounts()[i], kResources[i]));
    }
    return words.empty() ? "nothing" : fmt::format("{}", fmt::join(words, " "));
}

}  // namespace support
