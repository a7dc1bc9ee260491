/*
 * Builds a scene for trying out the interface by hand, with three tabbed pages of buttons for
 * views, for toasts, and for orientation and languages. `BuildViewTestScene` makes the tabs first,
 * then has each page created by one helper and filled by its own function. A popup is registered
 * by name next to the scene, so that opening a view by name can be tried as well.
 */
#include "content/scenes/view_test_scene.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/dev/test_method_view_anim.hpp"
#include "ui/dev/test_method_view_tab.hpp"
#include "ui/language/image_language.hpp"
#include "ui/language/language_manager.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"
#include "ui/popups/popup_yes_no.hpp"
#include "ui/toasts/toast_fly_up.hpp"
#include "ui/toasts/toast_multiple.hpp"
#include "ui/toasts/toast_single.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

constexpr const char* kScene = "View Test";
// Used both to register the popup and to open it, so the two can't drift apart.
constexpr const char* kNamedView = "Test Popup";
constexpr Vec2 kCell{470, 132};

// `key` is the key of a translated text, unlike the literal captions of the developer scene.
Event<>& AddAction(SceneObject& page, const std::string& key) {
    return kit::Button(page, key, kit::Sky, kCell).onClick;
}

void BuildTestPopup(SceneObject& root) {
    const auto popup = kit::Popup(root, "test_named");
    kit::Paragraph(popup.column, "test_long");
    kit::Closes(kit::CloseButton(popup), popup.view);
}

// Gets the canvas besides the page, because the star is placed on the canvas: inside the page's
// grid it would be laid out as one more cell, and it would fade with the tab.
void FillViewsPage(SceneObject& page, SceneObject& canvas) {
    auto& methods = canvas.Add<TestMethodViewAnim>();
    SceneObject& star = kit::Place(kit::Node(canvas, "View 1"), kit::Anchor::Center, {0, -320});
    methods.viewAnim1 = kit::GrowingView(star, kit::Icon(star, "star", 150).GetObject(), 0.5f);

    AddAction(page, "test_open").Add(&methods, &TestMethodViewAnim::OpenView1);
    AddAction(page, "test_close").Add(&methods, &TestMethodViewAnim::CloseView1);
    AddAction(page, "test_named").Add(methods, [&methods] { methods.OpenForce(kNamedView); });
    AddAction(page, "Notify").Add(&methods, &TestMethodViewAnim::OpenNotifySmall);
    AddAction(page, "question").Add([] {
        // Makes a handler for each answer. The handler holds only the pointer to the key, which is
        // enough because the keys are string literals and live as long as the program.
        const auto answer = [](const char* key) { return [key] { ToastMultiple::Show_L_UI(key); }; };
        PopupYesNo::Default().Show_L("test_long", answer("answer_yes"), LanguageGroup::UI, answer("answer_no"));
    });
    // Loads the scene that is already open, which shows the transition without leading anywhere
    // else.
    AddAction(page, "loading_view").Add([] { SceneTransitioner::Default().LoadSceneAsync(kScene); });
}

void FillToastsPage(SceneObject& page) {
    AddAction(page, "test_stacked").Add([] { ToastMultiple::Show_L_UI("test_long"); });
    AddAction(page, "test_queued").Add([] { ToastSingle::Show_L("test_queued", LanguageGroup::UI); });
    // Made without `AddAction`, because the handler needs the button itself: the toast flies up
    // from its rectangle.
    engine::Button& flying = kit::Button(page, "test_flying", kit::Sky, kCell);
    flying.onClick.Add(flying, [&flying] { ToastFlyUp::Show("+20", kit::RectTransform::Of(flying)); });
}

void FillScreenPage(SceneObject& page) {
    AddAction(page, "test_portrait").Add(SwitchOrientationScreen::SwitchToPortrait);
    AddAction(page, "test_landscape").Add(SwitchOrientationScreen::SwitchToLandscape);
    for (const std::string code : {"en", "vi"}) {
        // The code is captured by value, since the loop's variable is gone when the button is
        // pressed. "vi" gives the text key "test_vi" and the language "vi".
        AddAction(page, "test_" + code).Add([code] { LanguageManager::ChangeLanguage(code); });
    }
    // The picture starts without a sprite; the language component beside it is given the key by
    // which to find one.
    kit::Picture(page, {}, kCell).GetObject().Add<ImageLanguage>().m_key = "flag";
    SceneObject& pennants = kit::Node(page, "Pennants");
    pennants.Add<engine::RawImage>();
    pennants.Add<RawImageLanguage>().m_key = "pennants";
}

// Connects the four stages of a tab change to a logging component. This happens before any tab is
// added, so the opening of the first tab is heard too.
ViewTab& AddLoggedTabs(SceneObject& root) {
    auto& tabs = root.Add<ViewTab>();
    auto* log = &root.Add<TestMethodViewTab>();
    tabs.TabEvent().OnOpen.Add(log, &TestMethodViewTab::OnTabOpen);
    tabs.TabEvent().OnOpened.Add(log, &TestMethodViewTab::OnTabOpened);
    tabs.TabEvent().OnClose.Add(log, &TestMethodViewTab::OnTabClose);
    tabs.TabEvent().OnClosed.Add(log, &TestMethodViewTab::OnTabClosed);
    return tabs;
}

void BuildViewTestScene(SceneObject& root) {
    kit::Canvas(root);
    kit::Meadow(root);
    ViewTab& tabs = AddLoggedTabs(root);
    // Must equal one of the ids passed to `addPage` below.
    tabs.m_firstAction.openTab = "views";

    SceneObject& bar = kit::Place(kit::Row(root, kCell.y, 20), kit::Anchor::Center, {0, 360});
    // One id serves twice: "views" names the tab and gives its button the text key "test_views".
    // The return type is spelled out because a lambda would otherwise return the page by value and
    // not the scene's own object.
    const auto addPage = [&](const std::string& id) -> SceneObject& {
        SceneObject& page = kit::Place(kit::Grid(root, 2, kCell), kit::Anchor::Center);
        tabs.AddTab(id, kit::TabButton(bar, "test_" + id, {310, kCell.y}), kit::FadingView(page));
        return page;
    };
    FillViewsPage(addPage("views"), root);
    FillToastsPage(addPage("toasts"));
    FillScreenPage(addPage("screen"));

    engine::Button& back = kit::IconButton(root, "Developer", "back");
    kit::Place(back, kit::Anchor::TopRight, Vec2(-kit::kEdge)).onClick.Add([] {
        SceneTransitioner::Default().LoadSceneAsync("Developer");
    });
}

}  // namespace

void RegisterViewTestScene() {
    // Registered apart from the scene: the popup is no part of the scene's own objects, and is
    // built from this function under its name.
    kit::RegisterView(kNamedView, BuildTestPopup);
    State<engine::Scenes>().Register(kScene, BuildViewTestScene);
}

}  // namespace game
