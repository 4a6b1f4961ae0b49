/*
 * Turns sound requests into playing sources taken from a pool. Execute plays the new requests,
 * marks them inited and then returns the sources that have fallen silent. A source is either in
 * the played list or back in the pool, switched off while it waits there.
 */
#include "game/systems/feedback/SoundEffectSystem.h"

#include "engine/scene/Scene.h"
#include "game/data/SavedKeys.h"
#include "game/utils/Sounds.h"

namespace Game {
namespace {

Handle<AudioSource> MakeSource() {
    return Scene::current()
        .Create("SoundEffect")
        .Add<AudioSource>(AudioSourceFields{._minDistance = kFullVolumeDistance});
}

bool HasLostItsTarget(const SoundEffect& request) {
    // An empty target alone does not tell a sound that never had one from a sound whose target is
    // gone. The first still has the default lifetime and plays, while the second is dropped.
    return !request.target && request.target.lifetime() != Lifetime();
}

}  // namespace

SoundEffectSystem::SoundEffectSystem(GameContext& context)
    : ReactiveSystem(context, GameMatcher::SoundEffect),
      _audioSourcesPool({
          .create = MakeSource,
          .onGet = [](Handle<AudioSource> source) { source->object().SetActive(true); },
          .onRelease = [](Handle<AudioSource> source) { source->object().SetActive(false); },
      }) {}

bool SoundEffectSystem::Filter(GameEntity entity) const {
    return entity.hasSoundEffect() && entity.soundEffect().audioClip;
}

void SoundEffectSystem::Execute(std::span<const GameEntity> entities) {
    const float soundsVolume = SavedKeys::ReadVolume(SavedKeys::kSoundsVolume);
    for (GameEntity entity : entities) {
        if (!HasLostItsTarget(entity.soundEffect())) Play(entity.soundEffect(), soundsVolume);
        // Requests that were not played are marked as well, so each one counts as dealt with.
        entity.setInited(true);
    }
    ReturnFinishedSources();
}

void SoundEffectSystem::Play(const SoundEffect& request, float soundsVolume) {
    AudioSource& source = *_playedAudioSources.emplace_back(_audioSourcesPool.Get());
    // A pooled source keeps its last settings, so this is set both ways: spatial at a target, flat
    // without one.
    source.setSpatial(static_cast<bool>(request.target));
    if (request.target) source.object().setPosition(request.target->position());
    source.setClip(request.audioClip);
    source.setVolume(soundsVolume * request.volume);
    source.Play();
}

void SoundEffectSystem::ReturnFinishedSources() {
    std::erase_if(_playedAudioSources, [this](Handle<AudioSource> source) {
        if (source->isPlaying()) return false;
        // Release only happens together with removal from the list, so no source is handed back
        // twice.
        _audioSourcesPool.Release(source);
        return true;
    });
}

}  // namespace Game
