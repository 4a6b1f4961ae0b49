/*
 * Runs the governor against simulated machines and checks which quality it settles on. Play feeds
 * it one load per frame, picked by the quality it asks for, so its decisions shape its next input.
 * One governor lives through all the cases of the first test and has to move both down and up as
 * the machine changes.
 */
#include "engine/window/QualityGovernor.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {
namespace {

// The load of a frame at each quality.
using Machine = std::array<float, 4>;

// Counts the frames drawn at each quality.
std::array<int, 4> Play(QualityGovernor& governor, const Machine& machine, int frames) {
    std::array<int, 4> drawn{};
    for (int frame = 0; frame < frames; ++frame) {
        const auto quality = static_cast<std::size_t>(governor.quality());
        ++drawn.at(quality);
        const bool hitch = frame % 7 == 0;
        // A plain mean over seven frames would be about 5 even at a load of 0.9, (30 + 6 * 0.9) /
        // 7, yet such hitches must not cost the governor its quality.
        governor.Record(hitch ? 30 : machine.at(quality));
    }
    return drawn;
}

TEST(QualityGovernorTest, SettlesOnTheBestQualityThatKeepsUpAndFollowsTheMachine) {
    const std::pair<Machine, Quality> cases[] = {{{0.2f, 0.3f, 0.45f, 0.9f}, Quality::Smoothed},
                                                 {{0.4f, 0.6f, 0.9f, 1.7f}, Quality::Plain},
                                                 {{2, 3, 4, 8}, Quality::HalfSize},
                                                 {{0.1f, 0.1f, 0.2f, 0.4f}, Quality::Smoothed}};
    QualityGovernor governor;
    for (const auto& [machine, expected] : cases) {
        Play(governor, machine, 900);
        EXPECT_EQ(governor.quality(), expected);
    }
}

TEST(QualityGovernorTest, SeldomRetriesAQualityThatProvedTooCostly) {
    QualityGovernor governor;
    // The last quality costs 1.3 here and may take fewer than one frame in thirty, the first try
    // included.
    EXPECT_LT(Play(governor, {0.2f, 0.3f, 0.4f, 1.3f}, 9000).back(), 300);
}

}  // namespace
}  // namespace engine
