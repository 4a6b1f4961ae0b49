/*
 * Assembles the scene around a level: camera, listener, music and HUD, with the game controller at
 * the end. The controller's fields start with pointers into the catalog and are completed on the
 * way.
 */
#include "content/scenes/LevelScene.h"

#include "content/screens/battle/Hud.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/GameController.h"

namespace content {
namespace {

constexpr float kMusicVolume = 0.5f;
// How far along the line from the camera to the hero the battle is heard from.
constexpr float kEarsReach = 0.85f;

void AddCamera(SceneObject& root, const RenderingSettings& settings) {
    SceneObject& camera = root.AddChild("Camera");
    camera.setPosition(settings.cameraPosition);
    // The negated position points from the camera to the origin, so the camera looks at the
    // origin. The position must not be zero, or there would be no direction.
    camera.setForward(-settings.cameraPosition);
    camera.Add<Camera>();

    SceneObject& ears = camera.AddChild("Ears");
    // A camera 20 away from the origin puts the ears 20 * 0.85 = 17 ahead of it, 3 short of the
    // origin.
    ears.setLocalPosition(kForward * glm::length(settings.cameraPosition) * kEarsReach);
    ears.Add<AudioListener>();
}

AudioSource& AddMusic(SceneObject& root, const Catalog& catalog) {
    return root.AddChild("Music").Add<AudioSource>(AudioSourceFields{
        ._clip = catalog.Sound("music_battle"), ._volume = kMusicVolume, ._loop = true, ._playOnActivate = true});
}

}  // namespace

void BuildLevelScene(SceneObject& root, const Catalog& catalog) {
    GameControllerFields fields{._gameSettings = &catalog.game,
                                ._endlessModeSettings = &catalog.endlessMode,
                                ._renderingSettings = &catalog.rendering};
    AddCamera(root, catalog.rendering);
    fields._musicAudioSource = AddMusic(root, catalog);
    AddHud(root, catalog, fields);
    // The controller is added once the music and the HUD are in place, since it takes the fields
    // as they stand here.
    root.AddChild("GameController").Add<GameController>(fields);
}

}  // namespace content
