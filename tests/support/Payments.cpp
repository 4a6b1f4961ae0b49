/*
 * Measures what a watched press takes from the stock and holds it to the price drawn beforehand.
 * `Pressing` reads that price and takes a first ledger, `Stepped` looks for the payment after each
 * frame and judges it once, and `Done` takes the listeners off. A tap is measured inside the click
 * itself, a hold by comparing the ledgers of two successive steps. A null `_price` means that
 * nothing is left to judge.
 */
#include "support/Payments.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/managers/LevelManager.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/Buildings.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

Resources Stock() {
    return LevelManager::instance->levelData().resources;
}

// The first step in the order of the enum that is not completed, or -1 once all are. `IsQuiet`
// needs only to see it change.
int RunningLesson() {
    for (int step = 0; step <= static_cast<int>(TutorialStep::AdvancedHireGeneral); ++step) {
        if (!TutorialManager::IsStepCompleted(static_cast<TutorialStep>(step))) return step;
    }
    return -1;
}

}  // namespace

void PaymentCheck::Pressing(const Errand& errand) {
    _price = errand.building ? PriceOf(errand.button->object()) : nullptr;
    if (!_price) return;
    // Read before the press acts, since a payment may change what the button shows.
    _shown = ReadPrice(DrawnFrame::Draw(_game.renderer()), *_price);
    _offer = fmt::format("{}'s {}", ControllerOf(errand.building).object().name(), errand.button->object().name());
    _held = errand.held;
    // A production button holds its own price; the others share theirs in their panel.
    const bool produces = _price->parent().get() == &errand.button->object();
    _buys = !produces || !errand.building.hasSoldierProduction();
    // The building's place in the order of `Buildings()`, which `Take` follows too, so it also
    // indexes the ledger. If the building is not found it ends as the list's size, and the bound
    // check in `Stepped` turns it away.
    _building = 0;
    for (GameEntity building : Buildings()) {
        if (building == errand.building) break;
        ++_building;
    }
    _ledger = Take();
    _atClick.reset();
    // Heard after the game's own listeners, which pay for a tap at once.
    const Handle<Button> button = errand.button->object().Get<Button>();
    if (button && !_held) button->click.Add(_listening, [this] { _atClick = Stock(); });
    _holdTaken = false;
    const Handle<ProductionButtonController> production = errand.button->object().Get<ProductionButtonController>();
    if (production && _held) production->press.Add(_listening, [this] { _holdTaken = true; });
}

void PaymentCheck::Stepped(const Errand& /*errand*/) {
    if (!_price) return;
    const Ledger now = Take();
    // The stock at the click leaves out whatever moves it later in the frame: 100 gold in the
    // ledger and 70 at the click make a payment of 30.
    if (_atClick) {
        Judge(_ledger.stock - *_atClick, _buys);
        _atClick.reset();
        _price = nullptr;
    } else if (_held && _holdTaken && _building < now.buildings.size() &&
               Started(_ledger.buildings[_building], now.buildings[_building])) {
        if (IsQuiet(_ledger, now)) {
            Judge(_ledger.stock - now.stock, true);
        } else {
            ++_report.unjudged;
        }
        _price = nullptr;
    }
    // Moved on each frame, so that a long hold is compared with the frame just before its payment
    // and not with the moment it began.
    _ledger = now;
}

void PaymentCheck::Done(const Errand& errand) {
    if (const Handle<Button> button = errand.button->object().Get<Button>()) button->click.Remove(_listening);
    if (const auto production = errand.button->object().Get<ProductionButtonController>())
        production->press.Remove(_listening);
    _price = nullptr;
}

PaymentCheck::Ledger PaymentCheck::Take() {
    Ledger ledger{.stock = Stock(),
                  .collected = GameDriver::world().GetGroup(GameMatcher::CollectingEffect).count(),
                  .lesson = RunningLesson()};
    for (GameEntity building : Buildings()) {
        Ledger::Production& production = ledger.buildings.emplace_back();
        if (building.hasSoldierProduction()) {
            production = {true, building.soldierProduction().paused, building.soldierProduction().timer};
        }
        // A building without income keeps -1 in both ledgers, so its timer is never seen to fall.
        if (building.hasResourcesProduction()) production.incomeTimer = building.resourcesProduction().timer;
    }
    return ledger;
}

// True from idle to running and from paused to running; a production that was already running does
// not count.
bool PaymentCheck::Started(const Ledger::Production& before, const Ledger::Production& after) {
    return (!before.requested || before.paused) && after.requested && !after.paused;
}

// Nothing but the held building's production moved the stock in the frame: no income came in, no collected coin
// reached the stock, no other production started or began its next unit, and the tutorial did not top the stock up.
bool PaymentCheck::IsQuiet(const Ledger& before, const Ledger& after) const {
    if (before.collected > 0 || after.collected > 0 || before.lesson != after.lesson) return false;
    if (before.buildings.size() != after.buildings.size()) return false;
    for (std::size_t i = 0; i < before.buildings.size(); ++i) {
        const Ledger::Production& was = before.buildings[i];
        const Ledger::Production& is = after.buildings[i];
        // A timer that falls, as from 4.9 to 0.1, is taken for a cycle that ended, and so for
        // income that came in.
        if (is.incomeTimer < was.incomeTimer) return false;
        // The held building is left out here because its start is the very payment to be judged;
        // its income is still checked above.
        if (i != _building && (Started(was, is) || is.timer < was.timer)) return false;
    }
    return true;
}

// A press that buys nothing is no payment, unless it takes something after all.
void PaymentCheck::Judge(const Resources& taken, bool buys) {
    if (!buys && taken == Resources{}) return;
    ++_report.compared;
    const auto wrong = [this](std::string finding) {
        ++_report.wrong;
        _report.findings.push_back(std::move(finding));
    };
    if (!buys) {
        wrong(fmt::format("{} took [{}] though it bought nothing", _offer, Words(taken)));
    } else if (!_shown.drawn || !_shown.fault.empty()) {
        wrong(fmt::format("{} took [{}] though its price could not be read: {}", _offer, Words(taken),
                          _shown.drawn ? _shown.fault : "it was not drawn"));
    } else if (taken != _shown.cost) {
        wrong(fmt::format("{} showed [{}] and took [{}]", _offer, Words(_shown.cost), Words(taken)));
    }
}

}  // namespace support
