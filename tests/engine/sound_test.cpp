/*
 * Tests sound at three levels: playing clips through the engine, mixing voices into a buffer, and
 * the synth program that turns text recipes into clips. Engine tests follow a handle that turns
 * false once its sound has ended. Voice tests need no engine and compare the rendered samples
 * directly. Synth tests run the built program on a recipe file and measure the samples it wrote.
 */
#include <fstream>
#include <thread>

#include "engine/assets/assets.hpp"
#include "engine/sound/audio_mixer.hpp"
#include "engine/sound/sound_manager.hpp"
#include "engine/sound/voices.hpp"
#include "support/engine_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

using namespace engine;
using testing::Each;
using testing::FieldsAre;
using testing::FloatNear;
using testing::HasSubstr;

using Sound = EngineTest;

constexpr const char* kClip = "battle/explosion";

TEST_F(Sound, LastsItsLengthInRealTimeAtItsPitch) {
    const double length = SoundClip::Load(kClip).Seconds();
    // Game time stands still from here on, so a sound that ends at all must be running on real
    // time.
    Time::SetScale(0);
    const auto normal = SoundManager::Play({.clip = kClip});
    const auto fast = SoundManager::Play({.clip = kClip, .pitch = {2, 2}});
    ChangeScene();
    ASSERT_TRUE(RunUntil([&] { return !fast; }));
    // Pitch 2 plays the clip in half its length. The margin of 0.04 is a little over two frames.
    EXPECT_NEAR(Time::RealNow(), length / 2, 0.04);
    EXPECT_TRUE(SoundManager::IsPlaying(kClip));
    ASSERT_TRUE(RunUntil([&] { return !normal; }));
    EXPECT_NEAR(Time::RealNow(), length, 0.04);
    EXPECT_FALSE(SoundManager::IsPlaying(kClip));
}

TEST_F(Sound, ALoopEndsOnlyWhenStoppedOrWithItsOwner) {
    SceneObject& owner = SceneObject::Create("Owner");
    const auto owned = SoundManager::Play({.clip = "ui/click", .loop = true}, owner);
    const auto free = SoundManager::Play({.clip = "ui/click", .loop = true});
    RunSeconds(2);
    EXPECT_THAT(SoundManager::Playing(), testing::ElementsAre(owned, free));
    owner.Destroy();
    // The owner's loop ends once a frame has run, whereas Stop below empties its handle at once.
    RunFrames();
    EXPECT_FALSE(owned);
    free->Stop();
    EXPECT_FALSE(free);
    EXPECT_THAT(SoundManager::Playing(), testing::IsEmpty());
}

TEST_F(Sound, FollowsItsDrawnVolumeAndItsOwnGroup) {
    const SoundEntry entry{.clip = kClip, .group = SoundGroup::Ui, .volume = {0.4f, 0.6f}};
    const auto sound = SoundManager::Play(entry);
    EXPECT_NEAR(sound->volume, 0.5f, 0.1f);
    // The volume is drawn anew for each play, so two plays of one entry differ.
    EXPECT_NE(SoundManager::Play(entry)->volume, sound->volume);

    State<AudioMixer>().SetFloat("SFX", -80);
    State<AudioMixer>().SetFloat("UI", -20);
    // -20 decibels is a factor of 10^(-20 / 20) = 0.1.
    EXPECT_FLOAT_EQ(sound->Gain(), sound->volume / 10);
    // An entry without a group follows SFX. There -80 has to mean true silence, not the 0.0001
    // that the formula gives.
    EXPECT_EQ(SoundManager::Play({.clip = kClip})->Gain(), 0);
    EXPECT_EQ(SoundManager::Play({.clip = kClip, .group = SoundGroup::Music})->Gain(), 1);
}

TEST_F(Sound, AMissingClipIsAnErrorButNoClipIsNot) {
    EXPECT_THROW(SoundManager::Play({.clip = "ui/nothing"}), AssetError);
    EXPECT_FALSE(SoundManager::Play({}));
    EXPECT_THAT(SoundManager::Playing(), testing::IsEmpty());
}

TEST_F(Sound, ARunIsTheSameWithOrWithoutADevice) {
    const auto play = [this](const char* driver) {
        // The restart sets the frame count and the random seed back, so both runs begin alike.
        Restart();
        setenv("SDL_AUDIODRIVER", driver, 1);
        State<SoundManager>().OpenSpeaker();
        unsetenv("SDL_AUDIODRIVER");
        const auto sound = SoundManager::Play({.clip = kClip, .volume = {0.2f, 1}, .pitch = {0.5f, 2}});
        EXPECT_TRUE(RunUntil([&] { return !sound; }));
        // The next random value shows whether both runs drew equally often, and the frame count
        // whether the sound ended on the same frame.
        return std::pair(Time::FrameCount(), Random::Value());
    };
    const auto heard = play("dummy");
    EXPECT_THAT(TakeInfos(), Each(testing::Not(HasSubstr("without sound"))));
    EXPECT_EQ(play("missing"), heard);
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("without sound")));
}

TEST_F(Sound, EveryClipIsAudibleAndLeavesHeadroom) {
    const Texts names = SoundClip::AllNames();
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_THAT(names, testing::Contains(kClip));
    for (const std::string& name : names) {
        const auto [lowest, highest] = std::ranges::minmax(SoundClip::Load(name).samples);
        // Widened to int because -lowest can be 32768, one more than 16 bits hold.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1000), testing::Lt(32000))) << name;
    }
}

std::vector<float> Render(Voices& voices, std::size_t count) {
    // Filled with 9, so a sample that Render leaves unwritten stands out.
    std::vector<float> output(count, 9);
    voices.Render(output);
    return output;
}

TEST(Voices, PlayAtTheirPitchLoopAndHoldStillWhilePaused) {
    // As parts of 32768 these are 0, 0.25, 0.5 and 0.25.
    const SoundClip clip{{0, 8192, 16384, 8192}};
    Voices voices;
    // Pitch 0.5 comes before volume 1. The voice steps half a sample at a time and blends
    // neighbours, so 0 and 0.25 have 0.125 between them.
    voices.Start(1, clip, 0.5f, 1, false);
    EXPECT_EQ(Render(voices, 3), (std::vector<float>{0, 0.125f, 0.25f}));
    voices.SetPaused(true);
    EXPECT_THAT(Render(voices, 3), Each(0));
    voices.SetPaused(false);
    // Goes on at position 1.5, where the pause caught it. The 0.125 is position 3.5, blended
    // towards the silence after the clip.
    EXPECT_EQ(Render(voices, 7), (std::vector<float>{0.375f, 0.5f, 0.375f, 0.25f, 0.125f, 0, 0}));

    voices.Start(2, clip, 3, 0.5f, true);
    // Pitch 3 reads positions 0, 3, 6, 9, 12 and 15, which wrap to 0, 3, 2, 1, 0 and 3; volume 0.5
    // halves what is found there.
    EXPECT_EQ(Render(voices, 6), (std::vector<float>{0, 0.125f, 0.25f, 0.125f, 0, 0.125f}));
}

TEST(Voices, NeitherClipTogetherNorClickWhenStopped) {
    // A loop of one sample is a constant level, so a jump in the output can come from the mixing
    // alone.
    const SoundClip loud{{30000}};
    Voices voices;
    for (Voices::Id id = 1; id <= 5; ++id) voices.Start(id, loud, 1, 1, true);
    // Five voices of about 0.92 add up to 4.6, which has to be held just under full level.
    EXPECT_THAT(Render(voices, 100), Each(FloatNear(0.95f, 0.01f)));

    for (Voices::Id id = 1; id <= 5; ++id) voices.Stop(id);
    const std::vector<float> fade = Render(voices, 1000);
    // Steps of at most 0.01 mean that the fade from 0.95 takes 95 samples or more.
    for (std::size_t i = 1; i < fade.size(); ++i) ASSERT_NEAR(fade[i], fade[i - 1], 0.01f);
    EXPECT_GT(fade.front(), 0.9f);
    EXPECT_EQ(fade.back(), 0);
}

TEST(Voices, AreSteeredWhileAnotherThreadRenders) {
    const SoundClip clip{std::vector<std::int16_t>(100, 1000)};
    Voices voices;
    std::thread device([&] {
        for (int buffer = 0; buffer < 300; ++buffer) Render(voices, 64);
    });
    for (Voices::Id id = 1; id < 300; ++id) {
        voices.Start(id, clip, 1, 1, true);
        voices.Change(id, 0.5f, true);
        voices.Stop(id);
    }
    // Once the thread has ended this one renders alone, and 1000 samples are enough for the last
    // voices to fade out.
    device.join();
    EXPECT_EQ(Render(voices, 1000).back(), 0);
}

class Synth : public EngineTest {
protected:
    ProcessResult Run(const std::string& recipe) {
        // The stream is a temporary, so the file is closed and complete before the program starts
        // to read it.
        std::ofstream(DataPath() / "test.sound") << recipe;
        return RunProcess({BuiltProgram("synth"), DataPath() / "test.sound", DataPath() / "test.wav"});
    }

    // Takes whatever follows the 44-byte header as 16-bit samples in the machine's own byte order.
    std::vector<std::int16_t> Samples() {
        constexpr std::size_t kHeaderBytes = 44;
        const auto path = DataPath() / "test.wav";
        std::vector<std::int16_t> samples((std::filesystem::file_size(path) - kHeaderBytes) / 2);
        std::ifstream(path).seekg(kHeaderBytes).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
        return samples;
    }
};

TEST_F(Synth, PlaysNotesInTuneAndInTimeAtTheGivenLevel) {
    ASSERT_THAT(Run("level 0.5 # peak\ntempo 120\nsine step=0.5 sustain=1 gain=9\nnotes A4 - | . F#5\n"),
                FieldsAre(0, ""));
    const auto samples = Samples();
    const auto hertzAt = [&](double start) {
        int rises = 0;
        const auto first = static_cast<std::size_t>(start * SoundClip::kSampleRate);
        for (std::size_t i = first; i < first + SoundClip::kSampleRate / 10; ++i) {
            // Counts upward crossings of 1000 rather than 0, so faint noise in a rest counts as
            // nothing. A tenth of a second times 10 gives hertz, in steps of 10.
            rises += samples.at(i) < 1000 && samples.at(i + 1) >= 1000;
        }
        return rises * 10;
    };
    // At tempo 120 a step of half a beat lasts 0.25 seconds. A4 is held until 0.5, the rest lasts
    // until 0.75 and F#5 follows; the bar line takes no time.
    EXPECT_NEAR(hertzAt(0.35), 440, 10);
    EXPECT_EQ(hertzAt(0.6), 0);
    EXPECT_NEAR(hertzAt(0.8), 740, 10);
    // The level sets the peak whatever the gain of 9 does: 0.5 * 32768 = 16384.
    EXPECT_NEAR(std::ranges::max(samples), 16384, 500);
}

TEST_F(Synth, ALoopCarriesItsTailSmoothlyOverTheSeam) {
    // Starting at 0.7 and lasting 0.6, the sound runs 0.3 seconds past the end of the loop, and
    // that tail must return at its start.
    ASSERT_EQ(Run("loop 1\nsine pitch=101 at=0.7 length=0.6 sustain=1 attack=0.05 release=0.05").status, 0);
    const auto samples = Samples();
    ASSERT_EQ(samples.size(), SoundClip::kSampleRate);
    // Makes sure that the seam falls on a loud sample, since two silent ends would match without
    // proving anything.
    EXPECT_GT(std::abs(samples.back()), 10000);
    EXPECT_NEAR(samples.front(), samples.back(), 400);
}

TEST_F(Synth, NamesTheFaultOfARecipe) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nsine pich=3", "line 2: \"pich\" is unknown"},
        {"saw\nnotes C4 H4", "line 2: \"H4\" is not a number"},
        {"saw lowpass=900>0", "\"900>0\" must stay above 0"},
        {"saw pitch=", "\"\" is not a number"},
        {"level 2", "\"level\" must be between"},
        {"notes C4", "needs a layer above it"},
        {"# nothing", "it makes no sound"},
    };
    for (const auto& [recipe, fault] : cases) EXPECT_THAT(Run(recipe), FieldsAre(1, HasSubstr(fault)));
}

}  // namespace
}  // namespace game
