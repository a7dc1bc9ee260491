/*
 * Checks the popups and toasts: how they animate, answer buttons and the back key, wait their turn
 * and clear away. A test shows a message, lets time pass with RunSeconds, then reads the pose or
 * the texts on the screen. Callbacks made by Note collect in `heard`, whose content and order tell
 * which actions went through. The waits are chosen to fall inside or just after an animation, so
 * changing a duration means working them out again.
 */
#include "engine/assets/resources.hpp"
#include "ui/language/language_manager.hpp"
#include "ui/popups/popup_notify_small.hpp"
#include "ui/popups/popup_yes_no.hpp"
#include "ui/toasts/toast_fly_up.hpp"
#include "ui/toasts/toast_multiple.hpp"
#include "ui/toasts/toast_single.hpp"
#include "ui/ui_test.hpp"
#include "ui/views/tween_providers.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace Inspection = engine::Inspection;

/// With the game paused, which holds up none of them.
class Messages : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Time::SetScale(0);
    }

    Callback<> Note(const char* word) {
        return [this, word] { heard.push_back(word); };
    }
};

TEST_F(Messages, APopupFadesAndGrowsAndTurnsRoundWhereItIs) {
    ViewAnim& view = PopupNotifySmall::Default().viewAnim();
    const auto provider = view.GetObject().Get<FadeAndScaleProvider>();
    const auto pose = [&] {
        // Packs the opacity into x and the content's scale into y, so that one comparison covers
        // both.
        return Vec2(provider->alphaGroup->alpha, provider->content->GetTransform().LocalScale().x);
    };
    view.ViewEvent().OnOpened.Add(Note("opened"));

    // The delay counts as closed, but the starting pose of {0, 0.9} is already in place.
    view.OpenDelay(1);
    EXPECT_TRUE(view.IsClosed());
    EXPECT_EQ(pose(), Vec2(0, 0.9f));
    RunSeconds(1.1);
    const Vec2 halfway = pose();
    // A tenth of a second into the opening, both values have come equally far: at 0.78 of the way
    // the scale is 0.9 + 0.78 * 0.1 = 0.978.
    EXPECT_THAT(halfway, IsNear(Vec2(0.78f, 0.978f), 0.06));
    view.Close();
    RunFrames();
    // Closing sets out from the pose reached so far, without a jump to the fully open one.
    EXPECT_THAT(pose(), IsNear(halfway, 0.15));
    RunSeconds(0.25);
    // An animated close ends at scale 1.1, so the content grows on its way out and does not shrink
    // back to 0.9.
    EXPECT_EQ(pose(), Vec2(0, 1.1f));
    // The opening was cut short, so OnOpened was never raised.
    EXPECT_THAT(heard, IsEmpty());

    view.OpenInstant();
    EXPECT_EQ(pose(), Vec2(1, 1));
    view.CloseInstant();
    // An instant close ends at scale 0, unlike the 1.1 of the animated one.
    EXPECT_EQ(pose(), Vec2(0, 0));
}

TEST_F(Messages, ANotificationCoversTheScreenUntilItIsDismissed) {
    Ref<engine::Button> behind;
    Screen([&](SceneObject& root) { behind = kit::Place(kit::IconButton(root, "Gear", "gear"), kit::Anchor::Top); });
    behind->onClick.Add(Note("behind"));
    LanguageManager::ChangeLanguage("vi");
    PopupNotifySmall::Default().Show("replaced");
    // Takes over the popup that is already up, so `replaced` is not among the texts below. The
    // text is looked up by its key in the current language.
    PopupNotifySmall::Default().Show_L("answer_no", LanguageGroup::UI);
    RunSeconds(0.3);
    EXPECT_THAT(Inspection::Texts(), UnorderedElementsAre("Thông báo", "Không", "Đồng ý"));
    Tap(*behind);
    EXPECT_THAT(heard, IsEmpty());

    Tap("Đồng ý");
    // The button stops being pressable with the tap itself, while the popup is still fading out.
    EXPECT_FALSE(Inspection::FindPressable("Đồng ý"));
    RunSeconds(0.3);
    Tap("Gear");
    EXPECT_THAT(heard, ElementsAre("behind"));
}

TEST_F(Messages, AQuestionIsAnsweredOnceAndItsAnswerMayAskTheNext) {
    PopupYesNo& popup = PopupYesNo::Default();
    // The first answer asks the second question on the same popup, from inside its callback.
    // Finishing the first must not close the second or lose its callbacks. Without a title, as
    // here, the popup says `Are you sure?`.
    popup.Show("First?", [&] { popup.Show("Again", "Second?", Note("yes"), Note("no")); }, Note("first no"));
    RunSeconds(0.3);
    EXPECT_THAT(Inspection::Texts(), UnorderedElementsAre("Are you sure?", "First?", "No", "Yes"));
    Tap("Yes");
    RunSeconds(0.3);
    EXPECT_THAT(Inspection::Texts(), UnorderedElementsAre("Again", "Second?", "No", "Yes"));
    Tap("No");
    // The question has already been answered with No, so a late Yes must do nothing.
    popup.ButtonYes_OnClick();

    popup.Show("Third?", Note("third yes"), nullptr);
    popup.Close();
    // Closing without an answer drops the callbacks too, so `third yes` is never heard.
    popup.ButtonYes_OnClick();
    EXPECT_THAT(heard, ElementsAre("no"));
}

TEST_F(Messages, TheBackKeyDismissesANotificationAndAnswersNoBeforeItReachesTheScreenBehind) {
    Screen([&](SceneObject& root) {
        kit::OnBackKey(kit::IconButton(root, "Close", "close")).onClick.Add(Note("behind"));
    });
    const auto back = [this] {
        // The popup needs this time to open before the key arrives, and as much again to close
        // afterwards.
        RunSeconds(0.3);
        Fingers(GetEngine()).Back();
        RunSeconds(0.3);
    };
    PopupNotifySmall::Default().Show("Hello");
    back();
    EXPECT_TRUE(PopupNotifySmall::Default().viewAnim().IsClosed());
    PopupYesNo::Default().Show("Sure?", Note("yes"), Note("no"));
    back();
    EXPECT_TRUE(PopupYesNo::Default().ViewAnimAttached().IsClosed());
    EXPECT_THAT(heard, ElementsAre("no"));
    // With both popups closed, the same key gets through to the button on the screen behind.
    back();
    EXPECT_THAT(heard, ElementsAre("no", "behind"));
}

TEST_F(Messages, WithoutASettingTheSampleIsUsedAndOnlyOneDefaultLives) {
    // A default setting names no popup, so Default falls back on the sample and says so in the
    // log.
    engine::Resources::Register("Tovan/Popup Notify/Popup Yes No Setting", PopupYesNoSetting{});
    const Ref<PopupYesNo> first = PopupYesNo::Default();
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("You are using Popup Yes No Sample")));
    ChangeScene();
    // The first popup has outlived its scene, so a second instance is doomed as soon as it is
    // made.
    EXPECT_TRUE(Template::FindAll("Tovan/PopupYesNoSample").front().Instantiate().IsDoomed());
    EXPECT_EQ(&PopupYesNo::Default(), first.Get());
}

TEST_F(Messages, StackedToastsPushTheOlderOnesUpAndLeaveNothingBehind) {
    for (const char* text : {"A", "B is so long that it has to be wrapped onto a second line", "C"}) {
        ToastMultiple::Show(text);
        RunSeconds(0.1);
    }
    RunSeconds(0.3);
    const SceneObject& container = ToastMultiple::Instance().m_container->GetObject();
    const auto rect = [&](int index) -> auto& { return kit::RectTransform::Of(container.Child(index)); };
    EXPECT_GT(rect(1).Size().y, rect(0).Size().y);
    for (const int older : {0, 1}) {
        // The position marks a toast's top edge, so taking away its height gives the bottom, which
        // must lie 20 above the top of the next newer toast.
        const float bottom = rect(older).AnchoredPosition().y - rect(older).Size().y;
        EXPECT_NEAR(bottom, rect(older + 1).AnchoredPosition().y + 20, 0.01);
    }

    ChangeScene();
    RunSeconds(1.65);
    // A was shown 2.25 seconds ago and is gone, while B and C, 0.1 and 0.2 seconds younger, are
    // still up. Another 0.3 seconds clears them both, and the empty container switches itself off.
    EXPECT_EQ(container.ChildCount(), 2);
    RunSeconds(0.3);
    EXPECT_EQ(container.ChildCount(), 0);
    EXPECT_FALSE(container.IsActive());
    EXPECT_EQ(ToastMultiple::CreateMessage(false).backgroundColor.a, 0);
}

TEST_F(Messages, SingleToastsTakeTurns) {
    for (const char* text : {"A", "B", "C"}) ToastSingle::Show(text);
    for (const char* text : {"A", "B", "C"}) {
        // All three were queued at once, and each turn is given 1.1 + 1.2 = 2.3 seconds. The
        // checks fall at 1.1, 3.4 and 5.7 seconds, well inside each turn.
        RunSeconds(1.1);
        EXPECT_THAT(Inspection::Texts(), ElementsAre(text));
        RunSeconds(1.2);
    }
    EXPECT_THAT(Inspection::Texts(), IsEmpty());
    // The queue has run dry by now, and a new toast must start it again.
    ToastSingle::Show("D");
    RunSeconds(0.3);
    EXPECT_THAT(Inspection::Texts(), ElementsAre("D"));
}

TEST_F(Messages, AFlyingToastStartsOverItsTargetAndRisesEvenly) {
    Ref<engine::Image> icon;
    Screen([&](SceneObject& root) {
        icon = kit::PlaceCenter(kit::Icon(root, "coin"), kit::Anchor::TopLeft, {200, -300});
    });
    RunFrames();
    const Vec2 start = Inspection::ScreenPoint(icon->GetObject());
    // Converts canvas units to pixels, because the rise is in units and ScreenPoint in pixels. At
    // a scale of 2, the 25 units below would be 50 pixels.
    const float pixelsPerUnit = icon->GetTransform().Scale().y;

    ToastFlyUp::Show("+20", kit::RectTransform::Of(*icon));
    SceneObject& container = ToastFlyUp::Instance().m_container->GetObject();
    RunSeconds(1.1);
    EXPECT_THAT(Inspection::ScreenPoint(container.Child(0)), IsNear(start + Vec2(0, 25 * pixelsPerUnit), 0.1));
    ToastFlyUp::Show("+1", kit::RectTransform::Of(*icon));
    // The first toast is now 2.3 seconds old and gone, while the second is 1.2 seconds old. After
    // 1.1 more the second has reached the same age, and the container is switched off.
    RunSeconds(1.2);
    EXPECT_THAT(Inspection::Texts(), ElementsAre("+1"));
    RunSeconds(1.1);
    EXPECT_FALSE(container.IsActive());
}

}  // namespace
}  // namespace game
