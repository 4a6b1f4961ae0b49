/*
 * Lets an automatic player play the chosen levels and looks at the screen about once a second of
 * game time. PlayLevel feeds each look and each batch of payments into one Tally that all levels
 * share, and prints what its own level added. Run prints the sums and fails the command if the
 * Tally is not sound. Text size is also measured while a pop-up is open, but prices and the hero
 * are not.
 */
#include <limits>

#include "engine/core/Clock.h"
#include "playtest/Command.h"
#include "playtest/Setup.h"
#include "support/Legibility.h"
#include "support/Payments.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace playtest {
namespace {

using namespace support;

// How many findings of a level are told, so that one fault does not flood the log.
constexpr int kToldFindings = 12;
// The level's closing pop-up is looked at too.
constexpr float kEndingSeconds = 3;

struct Options {
    std::string size = "540x960";
    std::uint64_t seed = 1;
    std::string language = "en";
    // As the level selector numbers them.
    std::vector<int> levels{1, 10, 20, 30, 40, 50};
    float seconds = 0;
    // Where to keep a picture of each moment with a finding; none if empty.
    std::filesystem::path shots;
};

// Sums over all levels, except for told, which PlayLevel sets back to 0 for each level.
struct Tally {
    int moments = 0;
    int checked = 0;
    int hidden = 0;
    int covered = 0;
    int heroHidden = 0;
    LeftOut leftOut;
    // Payments held to the price shown, those that took something else, and those that could not be told apart.
    int paid = 0;
    int paidWrong = 0;
    int paidUnjudged = 0;
    // Levels in which no price was checked at all.
    int blindLevels = 0;
    // Starts at infinity, so that the first size measured replaces it.
    float smallestText = std::numeric_limits<float>::infinity();
    // Of the screen that every level is played on.
    float textFloor = 0;
    int told = 0;

    void Add(const Glance& glance, int level) {
        smallestText = std::min(smallestText, glance.smallestText);
        // A pop-up covers the battle on purpose, so such a look adds its text size and is not
        // counted as a moment.
        if (glance.popUp) return;
        ++moments;
        checked += glance.pricesChecked;
        hidden += glance.pricesHidden;
        covered += glance.pricesCovered;
        heroHidden += glance.heroHidden ? 1 : 0;
        leftOut.underTheDisplay += glance.leftOut.underTheDisplay;
        leftOut.beyondTheEdge += glance.leftOut.beyondTheEdge;
        leftOut.withoutRoom += glance.leftOut.withoutRoom;
        leftOut.heldBack += glance.leftOut.heldBack;
        Tell(glance.findings, level);
    }

    // A price that took other than it showed hides the true one.
    void Add(const PaymentReport& payments, int level) {
        paid += payments.compared;
        paidWrong += payments.wrong;
        paidUnjudged += payments.unjudged;
        // So one wrong payment raises both paidWrong and hidden, and hidden alone is enough to
        // fail the run.
        hidden += payments.wrong;
        Tell(payments.findings, level);
    }

    void Tell(const std::vector<std::string>& findings, int level) {
        for (const std::string& finding : findings) {
            // Counts on past the limit without printing: the 13th finding of a level is silent
            // here, though it is still in the sums.
            if (++told <= kToldFindings)
                fmt::print("  level {} at {:.0f} s: {}\n", level, Clock::current().time(), finding);
        }
    }

    bool sound() const {
        // Zero faults prove nothing if nothing was looked at, so a run without any checked price
        // fails, and so does one with a single blind level.
        return checked > 0 && blindLevels == 0 && hidden == 0 && covered == 0 && heroHidden == 0 &&
               smallestText >= textFloor;
    }
};

// Needs a fresh game for each level, since the seed, the language and the progress are set from
// the start. The language is selected once the game exists and before the menu is waited for.
void PlayLevel(const Options& options, int level, Tally& tally) {
    DriverOptions driver = DriverOptionsFor(options.size);
    driver.engine.seed = options.seed;
    GameDriver game(driver);
    SelectLanguage(options.language);
    game.WaitForMenu();
    const int levelId = level - 1;
    SkipToLevel(game.catalog(), levelId);
    game.StartLevel(levelId);

    // The sums so far; the level's own figures are the differences from this copy.
    const Tally before = tally;
    tally.told = 0;
    AutoPlayer player(game);
    PaymentCheck payments(game);
    player.Watch(&payments);
    // Without a limit the end lies so far off that only the level's own end stops the loop.
    const double end = options.seconds > 0 ? Clock::current().time() + options.seconds : 1e9;
    double nextLook = Clock::current().time() + 1;
    tally.textFloor = LegibleTextFloor();
    while (!IsLevelOver(game) && Clock::current().time() < end) {
        player.Act();
        if (Clock::current().time() < nextLook) continue;
        // Counts from the time the look was due, not from now, so delays do not add up: a look due
        // at 10 s and taken at 10.3 s is followed by one at 11 s.
        nextLook += 1;
        tally.Add(payments.TakeReport(), level);
        const Glance glance = LookAtBattle(game);
        tally.Add(glance, level);
        if (!glance.findings.empty() && !options.shots.empty()) {
            std::filesystem::create_directories(options.shots);
            // Level 7 at 41.6 s gives "level07_0042s.png".
            game.Screenshot(options.shots / fmt::format("level{:02}_{:04.0f}s.png", level, Clock::current().time()));
        }
    }
    player.Watch(nullptr);
    // Payments made since the last look are still waiting in the check and would be lost without
    // this.
    tally.Add(payments.TakeReport(), level);
    // Does nothing when --seconds cut the level short, as there is no closing pop-up then.
    for (float waited = 0; IsLevelOver(game) && waited < kEndingSeconds; waited += 1) {
        game.Run(1);
        tally.smallestText = std::min(tally.smallestText, SmallestTextDrawn(game));
    }
    fmt::print(
        "level {}: {} moments, {} prices checked, {} hidden, {} covered, {} hero hidden; {} payments held to "
        "their price, {} took other than shown\n",
        level, tally.moments - before.moments, tally.checked - before.checked, tally.hidden - before.hidden,
        tally.covered - before.covered, tally.heroHidden - before.heroHidden, tally.paid - before.paid,
        tally.paidWrong - before.paidWrong);
    // Compared with the copy, because the sum itself may already be above 0 from earlier levels.
    if (tally.checked == before.checked) {
        ++tally.blindLevels;
        fmt::print("  level {} checked no price at all\n", level);
    }
    for (const std::string& error : game.TakeErrors()) fmt::print("  error: {}\n", error);
    // Shows a finished level's lines at once, even when the output goes to a file and a later
    // level crashes.
    std::fflush(stdout);
}

void Run(const Options& options) {
    Tally tally;
    for (const int level : options.levels) PlayLevel(options, level, tally);
    fmt::print("left out: {} under the display, {} beyond the edge, {} without room, {} held back by the tutorial\n",
               tally.leftOut.underTheDisplay, tally.leftOut.beyondTheEdge, tally.leftOut.withoutRoom,
               tally.leftOut.heldBack);
    fmt::print("payments: {} held to their price, {} took other than shown, {} fell among other changes\n", tally.paid,
               tally.paidWrong, tally.paidUnjudged);
    // The size is rounded to a tenth for the eye only: 15.96 is shown as 16, while sound()
    // compares the exact value.
    fmt::print("{} moments: {} prices hidden, {} covered, {} hero hidden, smallest text {:g} px\n", tally.moments,
               tally.hidden, tally.covered, tally.heroHidden, std::round(tally.smallestText * 10) / 10);
    if (!tally.sound()) throw CLI::RuntimeError(1);
}

const Command command(
    "legibility", "Plays levels and checks at every second that prices, buttons and the hero can be read",
    [](CLI::App& app) {
        const auto options = std::make_shared<Options>();
        app.add_option("--size", options->size, "WIDTHxHEIGHT in pixels")->capture_default_str();
        app.add_option("--seed", options->seed, "The seed of the game's chance")->capture_default_str();
        app.add_option("--language", options->language)->capture_default_str();
        app.add_option("--levels", options->levels, "The levels, numbered from 1")
            ->check(CLI::Range(1, 50))
            ->capture_default_str();
        app.add_option("--seconds", options->seconds, "Of each level at most, or 0 to play it to its end");
        app.add_option("--shots", options->shots, "A folder for a picture of every moment with a finding");
        app.callback([options] { Run(*options); });
    });

}  // namespace
}  // namespace playtest
