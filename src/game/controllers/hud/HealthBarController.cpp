/*
 * Keeps one image for each point of maximum health and colours them by the current value. Init
 * must come before SetValue, since it sets the maximum that the colour step divides by and the
 * fade compares with.
 */
#include "game/controllers/hud/HealthBarController.h"

namespace Game {

HealthBarController::HealthBarController(HealthBarControllerFields fields)
    : HealthBarControllerFields(std::move(fields)),
      _healthPointsPool({.create = [this] { return Handle<Image>(_healthPointInstance->Clone()); },
                         .onGet = [](const Handle<Image>& point) { point->object().SetActive(true); },
                         .onRelease = [](const Handle<Image>& point) { point->object().SetActive(false); }}),
      _healthPoints{_healthPointInstance} {}

void HealthBarController::Init(int maxHealth, bool isEnemy) {
    _maxHealth = maxHealth;
    _gridLayoutGroup->setColumnCount(std::min(maxHealth, _maxGridColumnCount));
    while (std::ssize(_healthPoints) < maxHealth) _healthPoints.push_back(_healthPointsPool.Get());
    // The floor of 0 keeps a negative maxHealth from popping an empty list.
    while (std::ssize(_healthPoints) > std::max(maxHealth, 0)) {
        _healthPointsPool.Release(_healthPoints.back());
        _healthPoints.pop_back();
    }
    SetValue(maxHealth, isEnemy);
}

void HealthBarController::SetValue(int value, bool isEnemy) {
    const Color lit = LitColor(value, isEnemy);
    for (int i = 0; const Handle<Image>& point : _healthPoints) point->setColor(i++ < value ? lit : _healthColors[0]);
    if (_fade) _fade->setAlpha(value >= _maxHealth ? _fullAlpha : value <= 0 ? _emptyAlpha : 1);
}

Color HealthBarController::LitColor(int value, bool isEnemy) const {
    if (isEnemy) return _healthColors[1];
    const int last = static_cast<int>(_healthColors.size()) - 1;
    // With four colours last is 3: 5 of 10 health gives 1.5, rounded up to colour 2, and 0 health
    // is raised to colour 1, since colour 0 marks lost points.
    const float step = static_cast<float>(value) * static_cast<float>(last) / static_cast<float>(_maxHealth);
    return _healthColors[std::clamp(CeilToInt(step), 1, last)];
}

}  // namespace Game
