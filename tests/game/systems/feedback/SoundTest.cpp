/*
 * Listens to the game through its audio sources: which exist, where they stand, how loud they are
 * and whether they play. A sound is requested as an entity and turned into a source when the game
 * steps, whereas the music has one source whose volume follows the saved setting over time. Tests
 * change the volume in the preferences and step the game for it to take effect.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"
#include "game/utils/Sounds.h"

namespace support {
namespace {

class SoundTest : public FightTest {
protected:
    SoundTest() { Stage(Walls::Down); }

    // Inactive sources are included, so that those waiting to be used again are counted as well.
    static std::vector<Handle<AudioSource>> Sources(std::string_view name) {
        auto sources = Scene::current().FindAll<AudioSource>(Search::IncludeInactive);
        std::erase_if(sources, [&](auto source) { return source->object().name() != name; });
        return sources;
    }
};

TEST_F(SoundTest, RequestsPlayAtThePlayersVolumeWhereTheirTargetWas) {
    Preferences::current().SetFloat(SavedKeys::kSoundsVolume, 0.5f);
    SceneObject& target = Scene::current().Create("Target");
    target.setPosition({4, 0, 9});
    SceneObject& vanished = Scene::current().Create("Vanished");
    // One request has a target, one has none, and one has a target that is destroyed before the
    // step. The last must stay silent, so two sources come of the three.
    for (const Handle<SceneObject>& at : {Handle<SceneObject>(target), {}, {vanished}}) {
        RequestSound(world(), catalog->Sound("wave"), 0.8f, at);
    }
    vanished.Destroy();
    Scene::current().FinishFrame();
    game->Step();
    // Moved after the sound has started: the source must stay where the target was.
    target.setPosition({});

    const auto sources = Sources("SoundEffect");
    ASSERT_EQ(sources.size(), 2u);
    // The requested 0.8 times the player's 0.5.
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);
    EXPECT_TRUE(sources[0]->spatial());
    EXPECT_EQ(sources[0]->object().position(), Vec3(4, 0, 9));
    EXPECT_FALSE(sources[1]->spatial());
    EXPECT_TRUE(world().GetGroup(GameMatcher::SoundEffect).empty());
}

TEST_F(SoundTest, FootstepsAndTheGateFollowThePlayersVolume) {
    // Stages the level again with walls, since the fixture has set it up without them.
    Stage(Walls::Up);
    Preferences::current().SetFloat(SavedKeys::kSoundsVolume, 0);
    Put(hero(), AtGate(-6));
    game->Steer(Heading(level->map->rampart->gateYaw));
    std::set<std::string> heard;
    for (int frame = 0; frame < 60; ++frame) {
        game->Step();
        for (const auto& source : Scene::current().FindAll<AudioSource>()) {
            // At a setting of 0 the sounds still play, but silently, so counting just the silent
            // ones shows that they heed the setting.
            if (source->isPlaying() && source->volume() == 0) heard.insert(source->clip()->file().stem());
        }
    }
    EXPECT_THAT(heard, testing::IsSupersetOf({"gate", "step"}));
}

TEST_F(SoundTest, FinishedSourcesAreUsedAgain) {
    for (int i = 0; i < 10; ++i) {
        RequestSound(world(), catalog->Sound("click"), 1);
        game->Run(0.5f);
    }
    // Ten clicks half a second apart get by with two sources, because a finished one is taken
    // again.
    EXPECT_EQ(Sources("SoundEffect").size(), 2u);
}

TEST_F(SoundTest, MusicDropsAtOnceRisesSlowlyAndFadesOutWithTheLevel) {
    const AudioSource& music = *Sources("Music").at(0);
    const float full = music.volume();
    const float fadeTime = catalog->game.musicSwitchTime;

    Preferences::current().SetFloat(SavedKeys::kMusicVolume, 0.25f);
    game->Step();
    // Turning the volume down takes effect within one frame.
    EXPECT_FLOAT_EQ(music.volume(), full / 4);

    game->Tap("Pause");
    Preferences::current().SetFloat(SavedKeys::kMusicVolume, 1);
    // The rise covers the full volume in one fade time, so a quarter of it lifts the music from a
    // quarter to a half. It goes on although the pause has set the time scale to 0.
    game->Run(fadeTime / 4);
    EXPECT_EQ(Clock::current().timeScale(), 0);
    EXPECT_NEAR(music.volume(), full / 2, 0.02f);
    game->Run(fadeTime);
    EXPECT_FLOAT_EQ(music.volume(), full);

    game->Tap("PauseResume");
    // A hit for the hero's whole health ends the level, and the music with it.
    QueueHit(hero(), hero().unit().health);
    game->Run(fadeTime + 0.5f);
    EXPECT_EQ(music.volume(), 0);
}

}  // namespace
}  // namespace support
