// Holds each press that the auto-player makes on an offer to the price that the offer showed in the frame before: what
// the press takes from the level's stock must be what was drawn on it, read from its icons and digits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/GameDriver.h"
#include "support/Prices.h"
#include "support/player/AutoPlayer.h"

namespace support {

// What the payments since the last report came to.
struct PaymentReport {
    // Payments held to the price shown, and those of them that took something else.
    int compared = 0;
    int wrong = 0;
    // A hold pays once the production that it starts can be paid for, and that may fall in a frame in which the stock
    // moves for other reasons too; such a payment is not judged.
    int unjudged = 0;
    std::vector<std::string> findings;
};

class PaymentCheck final : public PressWatcher {
public:
    explicit PaymentCheck(GameDriver& game) : _game(game) {}

    void Pressing(const Errand& errand) override;
    void Stepped(const Errand& errand) override;
    void Done(const Errand& errand) override;

    PaymentReport TakeReport() { return std::exchange(_report, {}); }

private:
    // What moves the level's stock, as it stood after a frame.
    struct Ledger {
        struct Production {
            bool requested = false;
            bool paused = false;
            float timer = 0;
            // Of its income; -1 for none.
            float incomeTimer = -1;
        };

        Game::Resources stock;
        std::vector<Production> buildings;
        int collected = 0;
        int lesson = -1;
    };

    static Ledger Take();
    static bool Started(const Ledger::Production& before, const Ledger::Production& after);
    bool IsQuiet(const Ledger& before, const Ledger& after) const;
    void Judge(const Game::Resources& taken, bool buys);

    GameDriver& _game;
    // Of the press being watched; none when its button has no price.
    const SceneObject* _price = nullptr;
    std::string _offer;
    DrawnPrice _shown;
    std::size_t _building = 0;
    bool _held = false;
    // A tap on a production button of a building that is already producing buys nothing.
    bool _buys = false;
    Ledger _ledger;
    std::optional<Game::Resources> _atClick;
    // A hold acts only once it has been held long enough: a production of the building that starts before then, such
    // as a repeat of another unit that waited for its payment, is none of its doing.
    bool _holdTaken = false;
    engine::Tracked _listening;
    PaymentReport _report;
};

}  // namespace support
