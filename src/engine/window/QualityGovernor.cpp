#include "engine/window/QualityGovernor.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kFramesInASpell = 20;
constexpr float kHeavyLoad = 1;
// The next quality up costs nearly twice as much.
constexpr float kEasyLoad = 0.5f;
constexpr int kMostSpellsNeeded = 64;

Quality Stepped(Quality quality, int steps) {
    return static_cast<Quality>(static_cast<int>(quality) + steps);
}

}  // namespace

void QualityGovernor::Record(float load) {
    _loads.push_back(load);
    if (_loads.size() < kFramesInASpell) return;

    // The median, since the odd long frame of a level being loaded says nothing about the machine.
    const auto median = _loads.begin() + kFramesInASpell / 2;
    std::ranges::nth_element(_loads, median);
    Judge(*median);
    _loads.clear();
}

void QualityGovernor::Judge(float typicalLoad) {
    _easySpells = typicalLoad < kEasyLoad ? _easySpells + 1 : 0;
    if (typicalLoad > kHeavyLoad && _quality != Quality::HalfSize) {
        _quality = Stepped(_quality, -1);
        _easySpellsNeeded = std::min(_easySpellsNeeded * 2, kMostSpellsNeeded);
    } else if (_easySpells >= _easySpellsNeeded && _quality != Quality::Smoothed) {
        _quality = Stepped(_quality, 1);
        _easySpells = 0;
    }
}

}  // namespace engine
