/*
 * Works a button group and a tab view by finger and by direct call, then compares which buttons
 * look selected and which events arrived, in order. Both fixtures build their screen in SetUp and
 * attach listeners that append a word and a name to `heard`. No frame runs in SetUp, so a test can
 * act before the selection or tab meant for the start takes effect. Tests that want the opened tab
 * as their starting point call Settle first.
 */
#include "ui/tabs/group_button.hpp"
#include "ui/tabs/view_tab_provider.hpp"
#include "ui/ui_test.hpp"
#include "ui/views/view_anim_instant.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The names of the buttons that look selected.
std::string Lit(const SceneObject& root) {
    std::string names;
    for (const auto& button : root.GetAllInChildren<ElementButton>(true)) {
        // Names are joined in the order the children are listed, so "ABC" means three lit buttons
        // and an empty string means none.
        if (button->image->sprite == kit::SlabSprite(kit::Sun)) names += button->GetObject().name;
    }
    return names;
}

class ButtonGroups : public UiTest {
protected:
    /// A and B are children of the group, and C a grandchild. B is to be selected at the start.
    void SetUp() override {
        UiTest::SetUp();
        Screen([&](SceneObject& root) {
            SceneObject& row = kit::Row(root, 200);
            group = row.Add<GroupButton>();
            kit::SelectButton(row, "A", {200, 200});
            group->m_selectOnStart = kit::SelectButton(row, "B", {200, 200});
            kit::SelectButton(kit::Node(row, "Holder", {200, 200}), "C", {200, 200});
        });
        // Attached before the first frame, so the selection made at the start is heard too.
        Listen(group->m_event.m_OnSelect, "select ");
        Listen(group->m_event.m_OnSelected, "selected ");
        Listen(group->m_event.m_onSelectedAgain, "again ");
        Listen(group->m_event.m_OnUnSelected, "unselected ");
    }

    void Listen(Event<ElementButton&>& event, const std::string& word) {
        event.Add([this, word](ElementButton& button) { heard.push_back(word + button.GetObject().name); });
    }

    std::string Lit() const { return game::Lit(group->GetObject()); }

    Ref<GroupButton> group;
};

TEST_F(ButtonGroups, ATapMovesTheSingleSelectionUnlessAListenerCancelsIt) {
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("select B", "selected B"));
    Tap("A");
    Tap("A");
    // For a change of selection the order is fixed: the new button is announced, the old one is
    // let go, then the new one is confirmed. The second tap on A yields just "again A".
    EXPECT_THAT(TakeHeard(), ElementsAre("select A", "unselected B", "selected A", "again A"));

    // During m_OnSelect, GetButtonSelect is the button about to be selected, so flagging it here
    // stops C after "select C" and leaves A lit. The listener stays on for the rest of the test,
    // but unselecting A does not raise m_OnSelect.
    group->m_event.m_OnSelect.Add([&] { group->GetButtonSelect()->IsCancelEventSelect = true; });
    Tap("C");
    EXPECT_EQ(Lit(), "A");
    group->m_clickAgainToUnSelect = true;
    Tap("A");
    EXPECT_THAT(TakeHeard(), ElementsAre("select C", "unselected A"));
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(group->IndexOfFirstSelected(), -1);
}

TEST_F(ButtonGroups, AnEarlierSelectionCancelsTheOneAtTheStart) {
    // Index 2 is C: the grandchild counts as a button of the group by default. No frame has run
    // yet, so this comes ahead of the start selection of B, which is then dropped.
    group->Select_NoFireEvent(2);
    RunFrames();
    EXPECT_EQ(Lit(), "C");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ButtonGroups, MultipleSelectionIsCutDownToTheFirst) {
    // The group is in single mode here, so the call is refused with a log line and fires no event.
    group->SelectAll();
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("cannot select all")));
    group->SetSelectMode(GroupButton::SelectMode::Multiple);
    group->SelectAll_NoFireEvent();
    EXPECT_EQ(Lit(), "ABC");
    group->SetSelectMode(GroupButton::SelectMode::Single);
    // Going back to single mode keeps the first button, A, and reports the other two as
    // unselected. The silent SelectAll before it added nothing.
    EXPECT_THAT(heard, ElementsAre("unselected B", "unselected C"));
    EXPECT_EQ(Lit(), "A");
}

TEST_F(ButtonGroups, NestedHiddenAndDisabledButtonsAreLeftOut) {
    RunFrames();
    group->m_onlyFirstLayer = true;
    // With m_onlyFirstLayer set, C lies too deep. Neither the tap nor the matching predicate moves
    // the selection away from B.
    Tap("C");
    group->Select([](ElementButton& button) { return button.GetObject().name == "C"; });
    ElementButton& first = group->GetButtonAt(0);
    first.SetInteractable(false);
    Tap(first);
    EXPECT_EQ(first.image->sprite, kit::SlabSprite(kit::Slate));
    EXPECT_EQ(Lit(), "B");

    first.SetInteractable(true);
    first.GetObject().SetActive(false);
    // A hidden button drops out of the count but keeps its index: one button is counted, yet B is
    // still at index 1. Select(0) therefore reaches the hidden A, which is lit once it is shown
    // again.
    EXPECT_EQ(group->CountButton(), 1);
    EXPECT_EQ(group->IndexOfFirstSelected(), 1);
    group->Select(0);
    first.GetObject().SetActive(true);
    EXPECT_EQ(Lit(), "A");
}

class Tabs : public UiTest {
protected:
    /// Opens "skin" by itself. The view of "lazy" comes from a provider.
    void SetUp() override {
        UiTest::SetUp();
        Screen([&](SceneObject& root) {
            tabs = root.Add<ViewTab>();
            tabs->m_firstAction.openTab = "skin";
            SceneObject& row = kit::Row(root, 200);
            for (const char* id : {"skin", "weapon"}) {
                tabs->m_listTab.push_back({id, kit::SelectButton(row, id, {200, 200}), Page(kit::Node(root, "Page"))});
            }
            // No view is given, so the provider set below has to supply it from its "lazy" entry
            // when the tab is opened.
            tabs->AddTab("lazy", kit::SelectButton(row, "lazy", {200, 200}), nullptr);

            auto& provider = root.Add<ViewTabProvider>();
            provider.viewContainer = kit::RectTransform::Of(kit::Node(root, "Container"));
            provider.listData = {{"lazy", {"Page", Page}}};
            tabs->m_viewTabPreHandle = provider;
        });
        // The words must stand in the order of ViewTabEvent::kPoints, because both are read with
        // the same index.
        const std::array words{"open ", "opened ", "close ", "closed "};
        for (std::size_t point = 0; point < words.size(); ++point) {
            (tabs->TabEvent().*ViewTabEvent::kPoints[point]).Add([this, word = words[point]](TabInfo& tab) {
                heard.push_back(word + tab.id);
            });
        }
    }

    static ViewAnim& Page(SceneObject& object) { return kit::FadingView(object); }
    // 0.3 seconds is enough for a page to finish fading, so the events of the first opening are
    // dropped together.
    void Settle() {
        RunSeconds(0.3);
        heard.clear();
    }

    Ref<ViewTab> tabs;
};

TEST_F(Tabs, ATapSwitchesViewsAndButtonsAndTheOpenTabIgnoresIt) {
    Settle();
    Tap("skin");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Lit(tabs->GetObject()), "skin");

    tabs->TabActionOnce().OnOpen.Add([&] { heard.push_back("once"); });
    Tap("weapon");
    EXPECT_THAT(TakeHeard(), ElementsAre("close skin", "open weapon", "once"));
    EXPECT_EQ(Lit(tabs->GetObject()), "weapon");
    Tap("skin");
    RunSeconds(0.3);
    // The second tap lands while both pages are still fading. Neither "opened weapon" nor "closed
    // skin" is heard, as both transitions turned round, and "once" does not come a second time.
    EXPECT_THAT(TakeHeard(), ElementsAre("close weapon", "open skin", "closed weapon", "opened skin"));
    EXPECT_EQ(tabs->GetCurrentIndex(), 0);
}

TEST_F(Tabs, ADelayedOpenIsSilentAndCancelsTheFirstAction) {
    tabs->OpenDelay("weapon", 1, true);
    RunSeconds(0.9);
    // The pending request has already displaced the opening of "skin", so no tab is open while the
    // delay runs.
    EXPECT_EQ(tabs->GetCurrentIndex(), -1);
    RunSeconds(0.5);
    EXPECT_EQ(tabs->GetCurrentIndex(), 1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // Opening a tab's view directly, without going through the tabs, still switches tabs and fires
    // the events.
    tabs->GetTab("skin")->view->Open();
    EXPECT_THAT(TakeHeard(), ElementsAre("close weapon", "open skin"));
}

TEST_F(Tabs, AProvidedViewIsMadeOnceAndAReplacedOneIsLetGo) {
    Settle();
    for (const char* id : {"lazy", "skin", "lazy"}) Tap(id);
    // "lazy" is opened twice but the container holds one child: the provided view is kept and
    // reused.
    EXPECT_EQ(tabs->GetObject().Find("Container")->ChildCount(), 1);

    const Ref<ViewAnim> oldView = tabs->GetTab("skin")->view;
    tabs->SetView("skin", Spawn<ViewAnimInstant>([](ViewAnim& view) { view.CloseInstant(); }));
    tabs->SetButton("weapon", nullptr);
    Settle();
    // The replaced view and the detached button both still exist, but using them no longer reaches
    // the tabs, so "lazy" at index 2 stays open.
    oldView->OpenInstant();
    Tap("weapon");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(tabs->GetCurrentIndex(), 2);
}

TEST_F(Tabs, WiringFaultsAreLoggedAndChangeNothing) {
    Settle();
    tabs->AddTab("skin", nullptr, nullptr);
    tabs->AddTab("empty", nullptr, nullptr);
    // Ids are matched with case, so "Skin" is not found. The tab "empty" is accepted without a
    // view and fails when opened, which is why the count is 4 while the index stays 0.
    tabs->Open("Skin");
    tabs->Open("empty");
    EXPECT_THAT(TakeErrors(), ElementsAre("tab with the same id already exists: skin", "Cannot found tab with id: Skin",
                                          "TabInfo missing view"));
    EXPECT_EQ(std::pair(tabs->CountTab(), tabs->GetCurrentIndex()), std::pair(4, 0));
}

}  // namespace
}  // namespace game
