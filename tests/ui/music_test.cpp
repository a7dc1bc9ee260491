/*
 * Checks how background music starts, cross-fades and stops, judged by what the sound manager
 * reports as playing. The fixture starts a controller on the menu track, and Heard turns the
 * playing sounds into pairs of clip and volume. A test then asks the controller for a fade, or
 * raises the transition events that the scene hooks follow, lets time pass and compares the list.
 * Refused requests are checked through the log.
 */
#include "support/engine_test.hpp"
#include "ui/music/background_music_controller.hpp"
#include "ui/music/scene_music.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

using engine::SoundManager;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Both numbers of the volume pair are equal, so the tests can expect one exact figure: 0.8 here
// and 0.4 for the battle track.
const engine::SoundEntry kMenu{.clip = "music/menu", .volume = {0.8f, 0.8f}};
const engine::SoundEntry kBattle{.clip = "music/battle", .volume = {0.4f, 0.4f}};

class Music : public EngineTest {
protected:
    BackgroundMusicController& StartMenuMusic() {
        auto& music = Spawn<BackgroundMusicController>([](auto& controller) { controller.m_soundStart = kMenu; });
        RunFrames();
        return music;
    }

    // Keeps the manager's order, which the tests rely on: in a cross-fade the old track stands
    // before the new one.
    static std::vector<std::pair<std::string, float>> Heard() {
        std::vector<std::pair<std::string, float>> heard;
        for (const auto& sound : SoundManager::Playing()) heard.emplace_back(sound->clip, sound->volume);
        return heard;
    }

    void SpawnSceneHooks() {
        Spawn<FadeStopBGMusicWhenSceneLoadStart>();
        Spawn<FadePlayBGMusicWhenSceneTransitionEnd>([](auto& hook) {
            hook.m_soundData = kBattle;
            hook.m_delay = 1;
        });
    }
};

TEST_F(Music, TheFirstControllerLoopsItsTrackAcrossScenes) {
    auto& music = StartMenuMusic();
    ChangeScene();
    StartMenuMusic();
    // The second controller logs this and leaves the first in place, still playing after the scene
    // change.
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Chỉ nên có một")));
    EXPECT_EQ(BackgroundMusicController::Instance().Get(), &music);
    RunSeconds(60);
    ASSERT_THAT(Heard(), ElementsAre(Pair(kMenu.clip, 0.8f)));
    EXPECT_EQ(SoundManager::Playing().front()->group, engine::SoundGroup::Music);
}

TEST_F(Music, TheOldTrackFadesOutOnceTheNewOneIsInEvenWhileTheGameIsPaused) {
    auto& music = StartMenuMusic();
    Time::SetScale(0);
    music.FadePlay(kBattle, 1, 0);
    EXPECT_THAT(Heard(), ElementsAre(Pair(kMenu.clip, 0.8f), Pair(kBattle.clip, 0)));
    RunSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre(Pair(kMenu.clip, FloatNear(0.8f, 0.02f)), Pair(kBattle.clip, FloatEq(0.4f))));
    // The old track holds its volume while the new one rises. One second into its own fade it is
    // down from 0.8 to about 0.2, and 2.1 seconds in it has left the list.
    RunSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre(Pair(kMenu.clip, FloatNear(0.2f, 0.02f)), Pair(kBattle.clip, FloatEq(0.4f))));
    RunSeconds(1.1);
    EXPECT_THAT(Heard(), ElementsAre(Pair(kBattle.clip, FloatEq(0.4f))));
}

TEST_F(Music, ATrackReplacedDuringAFadeOutStillEnds) {
    auto& music = StartMenuMusic();
    music.FadePlay(kBattle, 0);
    RunSeconds(0.5);
    music.FadePlay(kMenu, 0);
    RunSeconds(4.1);
    // A single entry shows that both the battle track and the first menu sound, cut short in its
    // fade, have ended.
    EXPECT_THAT(Heard(), ElementsAre(Pair(kMenu.clip, FloatEq(0.8f))));
}

TEST_F(Music, FadeStopSaysWhyItRefuses) {
    auto& music = StartMenuMusic();
    TakeInfos();
    EXPECT_TRUE(music.FadeStop(1, 0));
    EXPECT_FALSE(music.FadeStop(1, 0));
    RunSeconds(1.1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(music.FadeStop(1, 0));
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Đang Fade Stop cái khác"), HasSubstr("Không có gì để Fade stop")));

    music.FadePlay(kBattle, 0);
    SoundManager::Playing().front()->Stop();
    RunFrames(2);
    // The sound was stopped behind the controller's back. The first request reports that as an
    // error and the second adds no further error.
    EXPECT_FALSE(music.FadeStop(1, 0));
    EXPECT_FALSE(music.FadeStop(1, 0));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Music, SceneHooksFollowATransition) {
    StartMenuMusic();
    SpawnSceneHooks();
    SceneTransitioner::eventStatic().onLoadStart.InvokeOnce("Battle");
    RunSeconds(2.1);
    EXPECT_THAT(Heard(), IsEmpty());
    SceneTransitioner::eventStatic().onTransitionEnd.InvokeOnce("Battle");
    RunSeconds(0.9);
    // The delay of 1 is still running: the track is in the list already, but at volume 0.
    EXPECT_THAT(Heard(), ElementsAre(Pair(kBattle.clip, 0)));
    RunSeconds(2.2);
    EXPECT_THAT(Heard(), ElementsAre(Pair(kBattle.clip, FloatEq(0.4f))));
}

TEST_F(Music, SceneHooksOnlyLogWithoutAController) {
    SpawnSceneHooks();
    TakeInfos();
    SceneTransitioner::eventStatic().onLoadStart.InvokeOnce("Battle");
    SceneTransitioner::eventStatic().onTransitionEnd.InvokeOnce("Battle");
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("chưa có Instance"), HasSubstr("chưa có Instance")));
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace game
