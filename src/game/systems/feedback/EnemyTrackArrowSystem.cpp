/*
 * Puts new arrows under the arrows' root, then projects each arrow's enemy onto the screen and
 * either hides the arrow or lays it on the root's border, turned towards the enemy.
 */
#include "game/systems/feedback/EnemyTrackArrowSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/utils/RectExtensions.h"
#include "game/utils/ShownObjects.h"
#include "game/utils/Sighting.h"

namespace Game {

EnemyTrackArrowSystem::EnemyTrackArrowSystem(GameContext& context, Handle<UiRect> arrowsRoot)
    : _arrowsRoot(arrowsRoot),
      _notInitedTrackArrowGroup(context.GetGroup(NotInited(GameMatcher::TrackArrow))),
      _trackArrowGroup(context.GetGroup(Shown(GameMatcher::TrackArrow))),
      _mainCamera(Camera::main()) {}

void EnemyTrackArrowSystem::Execute() {
    InitShownObjects(_notInitedTrackArrowGroup,
                     [this](GameEntity arrow) { ObjectOf(arrow)->SetParent(_arrowsRoot->object()); });
    for (GameEntity arrow : _trackArrowGroup) Track(arrow);
}

void EnemyTrackArrowSystem::Track(GameEntity arrow) const {
    const GameEntity enemy = arrow.trackArrow().target;
    // This test comes before the enemy's position is read, which needs its object.
    if (enemy.hasDeath() || !ObjectOf(enemy)) return GiveUpObject(arrow);

    const Sighting sighting(_mainCamera->WorldToScreenPoint(PositionOf(enemy)));
    SceneObject& object = *ObjectOf(arrow);
    // An arrow is merely switched off while its enemy is in view, so it can return when the enemy
    // leaves the screen.
    object.SetActive(!sighting.onScreen);
    if (sighting.onScreen) return;

    // One angle gives both the point on the border and the roll, so the arrow points away from the
    // centre along the line it lies on.
    object.Get<UiRect>()->setAnchoredPosition(
        RectExtensions::IntersectionByAngleFromCenter(_arrowsRoot->rect(), sighting.angle));
    object.setRotation(Roll(sighting.angle));
}

}  // namespace Game
