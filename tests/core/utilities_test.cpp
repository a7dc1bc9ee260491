/*
 * Goes through the small helpers of the core: logging, preferences, random picks, volume, number
 * and date formatting, calendar rules, timers and guarded events. Most tests call a helper and
 * compare its result directly. Those that depend on time run frames of 1/60 s, and those that
 * depend on the device set its language or calendar first.
 */
#include <nlohmann/json.hpp>

#include "core/config/game_player_prefs.hpp"
#include "core/util/action_invoke_extension.hpp"
#include "core/util/animator_extension.hpp"
#include "core/util/audio_mixer_extension.hpp"
#include "core/util/behaviour_extension.hpp"
#include "core/util/dates.hpp"
#include "core/util/float_range.hpp"
#include "core/util/list_extension.hpp"
#include "core/util/my_utils.hpp"
#include "core/util/random_extension.hpp"
#include "core/util/rich_text_extension.hpp"
#include "core/util/simple_log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/ui/label.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using enum StringFormat::DateTimeFormat;

using Utilities = EngineTest;

TEST_F(Utilities, TheSimpleLogJoinsValuesAndCanBeOff) {
    TakeInfos();
    // Several values are each followed by a space, including the last; a single value, as in the
    // next call, gets none.
    SimpleLog::Log(1, nullptr, "a");
    SimpleLog::Log(std::optional<int>());
    SimpleLog::LogObject(std::map<std::string, int>{{"coins", 3}});
    BasicSimpleLog<false>::Log("hidden");
    EXPECT_THAT(TakeInfos(), ElementsAre("1 null a ", "null", R"({"coins":3})"));
}

TEST_F(Utilities, TheFrameworksPreferencesAreSavedAtOnceAndItsKeysComeFromTheAsset) {
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "en");
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    GamePlayerPrefs::SetIsSaveOneSignalID(true);
    GamePlayerPrefs::SaveAdsConfig("{}");
    // The file is read straight after the setters, without a separate save. Parsing and dumping
    // sorts the keys, so their order in the file does not matter.
    EXPECT_EQ(nlohmann::json::parse(engine::Files::Read(DataPath() / "prefs.json")).dump(),
              R"({"ads_config":"{}","is_save_one_signal_user_id":1})");

    // The settings do not exist until an asset is registered, and the constants read their values
    // from it.
    EXPECT_FALSE(BuildConfigs::NullableInstance());
    BuildConfigs::Register("settings/build_configs.json");
    EXPECT_EQ(Constants::UNITY_GAME_ID_ANDROID(), "local-android");
}

TEST_F(Utilities, LanguageCodesAreTheServicesOwn) {
    for (const auto& [locale, code] :
         {std::pair{"zh", "cn"}, {"zh_CN", "en"}, {"he_IL", "iw"}, {"C", "en"}, {"vi_VN", "vn"}}) {
        State<engine::Device>().language = locale;
        EXPECT_EQ(MyUtils::GetLanguageCode(), code);
    }
    EXPECT_EQ(TakeInfos().back(), "Lang: VN");
}

TEST_F(Utilities, AWeightedPickLeavesTheRestToTheFallback) {
    using namespace RandomExtension;
    const Table<char> table{{'z', 0}, {'a', 30}, {'b', 70}};
    // A key wins when the draw is below its running sum. So 0 skips z, whose weight is 0, 29.9
    // still gives a, 30 already gives b, and 100 lies past the last sum and picks nothing.
    for (const auto& [draw, key] : {std::pair{0.0f, 'a'}, {29.9f, 'a'}, {30.0f, 'b'}, {100.0f, '-'}}) {
        EXPECT_EQ(Pick(table, draw).value_or('-'), key) << draw;
    }
    int fallbacks = 0;
    // A weight of 25 leaves 75 of 100 to the fallback, which is -1 for int keys, so about 750 of
    // 1000 picks are expected.
    for (int pick = 0; pick < 1000; ++pick) fallbacks += RandomFromBangTiLe(Table<int>{{5, 25}}) == -1;
    EXPECT_NEAR(fallbacks, 750, 50);

    using Records = Table<std::string, std::map<std::string, float>>;
    // The weight is read from the ti_le entry, and 101 lies above even a draw of 100. A record
    // without that entry throws.
    EXPECT_EQ(RandomFromBangTiLe(Records{{"sure", {{"ti_le", 101}}}}), "sure");
    EXPECT_THROW(RandomFromBangTiLe(Records{{"bare", {}}}), std::out_of_range);
}

TEST_F(Utilities, ListsAndRanges) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = sorted;
    ListExtension::RandomIndex(shuffled);
    EXPECT_NE(shuffled, sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
    EXPECT_THAT(MiscExtensions::TakeLast(sorted, 2), ElementsAre(7, 8));
    EXPECT_EQ(MiscExtensions::TakeLast(sorted, 20), sorted);
    // Lerp clamps its factor to the range, but GetDelta does not: (8 - 2) / (4 - 2) = 3.
    EXPECT_EQ(FloatRange(2, 4).Lerp(3), 4);
    EXPECT_EQ(FloatRange(2, 4).GetDelta(8), 3);
}

TEST_F(Utilities, VolumesMapToDecibelsAndBack) {
    auto& mixer = State<engine::AudioMixer>();
    // A row holds the volume set, the decibels expected and the volume read back. Zero maps to the
    // floor of -80, and 2 is limited to full volume, so it reads back as 1.
    for (const Vec3& row : {Vec3(0, -80, 0), Vec3(0.5f, -15, 0.5f), Vec3(2, 0, 1)}) {
        AudioMixerExtension::SetVolume(mixer, "Music", row.x);
        EXPECT_EQ(mixer.GetFloat("Music"), row.y);
        EXPECT_EQ(AudioMixerExtension::GetVolume(mixer, "Music"), row.z);
    }
    EXPECT_EQ(AudioMixerExtension::GetVolume(mixer, "Unknown"), 1);
}

TEST_F(Utilities, NumbersCountUpAndOnlyTheFormattedOneIgnoresTheTimeScale) {
    auto& whole = Spawn<engine::Label>();
    auto& formatted = Spawn<engine::Label>();
    RichTextExtension::DoTextNumber(whole, 0, 20, 0.5f);
    RichTextExtension::DoTextNumber(formatted, "+{0:.0f}", 0, 20, 0.5f);
    EXPECT_EQ(whole.Text(), "0");
    Time::SetScale(0.5f);
    RunFrames(30);
    // At half speed 30 frames are 0.25 s of game time, half of the run, so the plain number shows
    // 10. The formatted one follows real time and is already done.
    EXPECT_EQ(whole.Text() + formatted.Text(), "10+20");
    RunFrames(30);
    EXPECT_EQ(whole.Text(), "20");
}

TEST_F(Utilities, DatesAreWrittenAndReadExactly) {
    using namespace StringFormat;
    const DateTime date = local_days(2024y / March / 5) + 7h + 8min + 9s;
    EXPECT_EQ(DateTimeToString(date, OnlyDate), "05-03-2024");
    EXPECT_EQ(DateTimeToString(date, OnlyTime), "07:08:09");
    EXPECT_TRUE(StringToDateTime("05-03-2024 07:08:09", DateAndTime) == date);
    // The text must match the format completely: missing zeros, other separators, impossible
    // dates, a trailing space and stray letters are all refused.
    for (const char* bad :
         {"", "5-3-2024", "05/03/2024", "30-02-2024", "05-13-2024", "00-00-0000", "05-03-2024 ", "0x-03-2024"}) {
        EXPECT_THROW(StringToDateTime(bad, OnlyDate), std::invalid_argument) << bad;
    }
    // A value outside the enum's names reaches the branch for formats that are not implemented,
    // and its message says so.
    EXPECT_EQ(ThrownBy([&] { DateTimeToString(date, DateTimeFormat{9}); }), "Chưa code định dạng này");
}

TEST_F(Utilities, DaysAndWeeksFollowTheLocalCalendar) {
    using namespace DateTimeExtension;
    const DateTime midnight = floor<days>(Time::LocalNow());
    EXPECT_TRUE(IsToday(midnight + 23h + 59min) && IsToday(StringFormat::DateTimeToString(midnight, OnlyDate)));
    EXPECT_FALSE(IsToday(midnight - 1min));

    const local_days monday(2020y / December / 28);
    // Six days after this Monday is Sunday, 3 January 2021, which still belongs to the week begun
    // in the old year.
    EXPECT_TRUE(GetStartOfWeek(monday + days(6) + 5h, Monday) == monday);
    auto& device = State<engine::Device>();
    device.firstDayOfWeek = Monday;
    // The week from 28 December has four days in 2020 and three in 2021, so with a minimum of four
    // it stays week 53 and the next is week 1. With a minimum of one, 1 to 3 January already form
    // week 1.
    device.daysInFirstWeek = 4;
    EXPECT_EQ(GetWeekOfYear(monday + days(6)), 53);
    EXPECT_EQ(GetWeekOfYear(monday + days(7)), 1);
    device.daysInFirstWeek = 1;
    EXPECT_EQ(GetWeekOfYear(monday + days(7)), 2);
}

TEST_F(Utilities, TimersAndFinishedAnimationsCallBackOnce) {
    auto& animator = Spawn<engine::Animator>([](auto& it) { it.states = {{"Open", 0.51f}}; });
    Texts calls;
    // A delay of zero calls back inside StartTimer, before any frame has run.
    BehaviourExtension::StartTimer(animator, 0, [&] { calls.emplace_back("at once"); });
    EXPECT_EQ(calls.size(), 1);
    RoutineExtension::StopIfNotNull(BehaviourExtension::StartTimer(animator, 0.1f, [] { FAIL(); }), animator);
    BehaviourExtension::StartTimer(animator, 0.2f, [&] { calls.emplace_back("timer"); });
    AnimatorExtension::OnFinishAnimation(animator, animator, "Open", 1,
                                         [&](float left) { calls.push_back(fmt::format("{:.0f}", left * 60)); });
    EXPECT_FALSE(AnimatorExtension::IsAnimationFinished(animator, "Open"));
    RunSeconds(1);
    EXPECT_TRUE(AnimatorExtension::IsAnimationFinished(animator, "Open"));
    EXPECT_THAT(calls, ElementsAre("at once", "timer", "28"));
}

TEST_F(Utilities, EachListenerOfAGuardedInvocationIsCalledWhateverTheOthersThrow) {
    Event<int> event;
    Texts calls;
    event.Add([&](int value) { calls.push_back("first " + std::to_string(value)); });
    event.Add([](int) { throw std::runtime_error("second fails"); });
    event.Add([&](int value) { calls.push_back("third " + std::to_string(value)); });
    ActionInvokeExtension::TryInvoke(event, 7);
    EXPECT_THAT(calls, ElementsAre("first 7", "third 7"));
    // The failure is logged as an error containing the exception's text, and the third listener
    // has still been called.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("second fails")));
}

}  // namespace
}  // namespace game
