/*
 * Drives the interface as a player would, with simulated fingers, and checks rectangles, clicks,
 * scrolling and the pixels drawn. The fixture sets up a canvas on which one unit is one screen
 * pixel, so that positions in the tests can be worked out by hand. Nodes are placed by their
 * bottom left corner, and every button made by the fixture adds to one shared click count. Layouts
 * settle when a frame runs, so tests run one before they read positions. The last tests count
 * rasterised images and arranged layouts to show that work is not repeated.
 */
#include <fstream>

#include "engine/draw/display_statistics.hpp"
#include "engine/draw/picture.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/progress_indicator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "support/engine_test.hpp"
#include "support/fingers.hpp"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);
constexpr Color kWhite = Color::Hex(0xffffff);

/// Writes down what it hears, as a joystick would hear it.
class Pad final : public Component, public PointerHandler, public DragHandler {
public:
    Texts heard;

    void OnPointerDown(const Pointer&) override { heard.push_back("down"); }
    void OnDrag(const Pointer& pointer) override { heard.push_back(std::to_string(std::lround(pointer.position.x))); }
    void OnPointerUp(const Pointer&) override { heard.push_back("up"); }
};

/// A canvas whose units are the screen's pixels, 540 by 960.
class Ui : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = NewCanvas(0);
    }

    static SceneObject& NewCanvas(int order) {
        auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
        // The shorter side of the screen decides the scale: 540 pixels to 540 units is 1.
        canvas.SetReferenceResolution({540, 540});
        canvas.sortingOrder = order;
        return canvas.GetObject();
    }

    // Adds a child whose bottom left corner lies at the given point of its parent, 100 by 100
    // unless told otherwise.
    static RectTransform& Node(SceneObject& parent, Vec2 corner = {}, Vec2 size = {100, 100}) {
        return RectTransform::Of(parent.AddChild("Node")).Place(Anchor::BottomLeft, corner, size);
    }

    Button& AddButton(SceneObject& parent, Vec2 corner = {}) {
        auto& button = Node(parent, corner).GetObject().Add<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    static Color Seen(int x, int y) {
        const Picture picture = Picture::OfScreen();
        // Rows of a picture run from the top while tests measure from the bottom: on 960 rows, y =
        // 100 is row 859.
        return picture.At(x, picture.Height() - 1 - y);
    }

    // Each call makes new Fingers, yet a press made through one can be moved or lifted through the
    // next, as the tests do.
    Fingers Hand() { return Fingers(GetEngine()); }

    Ref<SceneObject> root;
    int clicks = 0;
};

TEST_F(Ui, RectanglesFollowTheScreenAndTheirParents) {
    RectTransform& panel = RectTransform::Of(root->AddChild("Panel")).Stretch({.left = 10, .bottom = 20, .top = 40});
    RectTransform& corner = Node(panel.GetObject()).Place(Anchor::TopRight, {-5, -5});
    // Insets of 10 on the left, 20 below, 40 above and none on the right leave 10 to 540 across
    // and 20 to 920 up. The corner hangs 5 inside the top right of that.
    EXPECT_EQ(panel.WorldRect(), (Rect{{10, 20}, {540, 920}}));
    EXPECT_EQ(corner.WorldRect(), (Rect{{435, 815}, {535, 915}}));

    Screen::SetOrientation(Orientation::Landscape);
    Screen::SetShortSide(1080);
    RunFrames();
    // The screen is now 1920 by 1080 and a unit is two pixels. The panel's top right is (1920,
    // 1000), the corner ends 10 pixels inside it and is 200 wide.
    EXPECT_EQ(corner.WorldRect(), (Rect{{1710, 790}, {1910, 990}}));
    corner.GetTransform().SetPosition(Vec2(1900, 1000));
    // 20 pixels left of its anchor at (1920, 1000) are 10 units.
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-10, 0), 1e-3));

    panel.GetObject().SetParent(&Node(*root, {}, {200, 200}).GetObject());
    RunFrames();
    // Under the new parent the insets still hold: 200 - 10 across and 200 - 20 - 40 up.
    EXPECT_EQ(panel.Size(), Vec2(190, 140));
}

TEST_F(Ui, AClickIsAPressAndALiftOnTheSameButton) {
    Button& button = AddButton(*root);
    button.sinking = Node(button.GetObject());
    button.sinkDepth = 5;
    Hand().Down({50, 50});
    EXPECT_EQ(button.sinking->AnchoredPosition().y, -5);
    Hand().Move({300, 50});
    // Leaving the button with the finger still down lets it rise again.
    EXPECT_EQ(button.sinking->AnchoredPosition().y, 0);
    Hand().Up({300, 50});
    // A press that began outside is no click either, though it is lifted on the button.
    Hand().Drag({300, 50}, {50, 50});
    Hand().Down({50, 50});
    // Losing the focus cancels the press, so it must not count as a lift.
    GetEngine().SetFocused(false);
    RunFrames();
    EXPECT_EQ(clicks, 0);

    // Runs after the counting listener and destroys the button in the middle of its own click. The
    // second tap then has nothing to hit.
    button.onClick.Add(button, [&] { button.GetObject().DestroyNow(); });
    Hand().TapAt({50, 50});
    Hand().TapAt({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, WhatIsHiddenOrCoveredTakesNoPress) {
    // Puts a node that takes presses over the same 100 by 100 square as the button.
    const auto cover = [](SceneObject& parent) -> SceneObject& {
        auto& image = Node(parent).GetObject().Add<Image>();
        image.blocksPointer = true;
        return image.GetObject();
    };
    // Each row has a name, whether the button can still be pressed, and how to change its holder.
    // A cover made from the button's own child passes the press up to it, while one beside the
    // button takes it. The clip leaves 20 by 20, which excludes the tap at (50, 50).
    const std::vector<std::tuple<std::string, bool, std::function<void(SceneObject&)>>> cases{
        {"plain", true, [](SceneObject&) {}},
        {"inactive", false, [](SceneObject& holder) { holder.SetActive(false); }},
        {"scaled to zero", false, [](SceneObject& holder) { holder.transform.SetLocalScale(0); }},
        {"faded out", false, [](SceneObject& holder) { holder.Add<AlphaGroup>().alpha = 0; }},
        {"not blocking", false, [](SceneObject& holder) { holder.Add<AlphaGroup>().blocksPointer = false; }},
        {"group off", false, [](SceneObject& holder) { holder.Add<AlphaGroup>().interactable = false; }},
        {"button off", false, [](SceneObject& holder) { holder.GetInChildren<Button>()->SetInteractable(false); }},
        {"clipped", false, [](SceneObject& holder) { RectTransform::Of(holder.Add<Clip>()).SetSize({20, 20}); }},
        {"later sibling", false, cover},
        {"own child", true, [&](SceneObject& holder) { cover(holder.Child(0)); }},
        {"canvas in front", false, [&](SceneObject&) { cover(NewCanvas(1)); }},
        {"canvas behind", true, [&](SceneObject&) { cover(NewCanvas(-1)); }},
        {"open cover", true, [&](SceneObject& holder) { cover(holder).Add<AlphaGroup>().blocksPointer = false; }},
    };
    for (const auto& [name, pressable, arrange] : cases) {
        // Clears away the previous case, including any extra canvas, which is why a new one is
        // made instead of using root.
        ChangeScene();
        SceneObject& holder = Node(NewCanvas(0)).GetObject();
        const Button& button = AddButton(holder);
        arrange(holder);
        clicks = 0;
        Hand().TapAt({50, 50});
        EXPECT_EQ(clicks == 1, pressable) << name;
        // The inspection must agree with what a real tap has just done.
        EXPECT_EQ(Inspection::CanPress(button), pressable) << name;
    }
}

TEST_F(Ui, EachFingerKeepsWhatItPressed) {
    const Pad& left = Node(*root).GetObject().Add<Pad>();
    const Pad& right = Node(*root, {400, 0}).GetObject().Add<Pad>();
    Hand().Down({50, 50}, 1);
    Hand().Down({450, 50}, 2);
    // This tap lands on the left pad while finger 1 holds it, and the pad must not hear it.
    Hand().TapAt({60, 60});
    Hand().Move({51, 50}, 1);
    // Finger 2 is now over the left pad, but its moves still go to the right one, where it went
    // down.
    Hand().Move({20, 50}, 2);
    Hand().Up({20, 50}, 2);
    EXPECT_THAT(left.heard, ElementsAre("down", "51"));
    EXPECT_THAT(right.heard, ElementsAre("down", "20", "up"));

    root->SetActive(false);
    Hand().Up({51, 50}, 1);
    // Hidden while held, the pad must still hear an up, or a joystick would stay pushed.
    EXPECT_EQ(left.heard.back(), "up");
}

TEST_F(Ui, AListScrollsFromItsButtonsGlidesAndStaysWithinItsEnds) {
    // Lists have to move in real time, so they also work while the game is paused.
    Time::SetScale(0);
    auto& scroll = Node(*root, {}, {100, 300}).GetObject().Add<ScrollView>();
    scroll.content = Node(scroll.GetObject()).Place(Anchor::Top, {});
    // The content grows to its 20 buttons of 100, so 2000 in a view of 300 can scroll by 1700.
    scroll.content->GetObject().Add<Layout>(Layout::Kind::Column).fitContent = true;
    for (int index = 0; index < 20; ++index) AddButton(scroll.content->GetObject());

    Hand().Drag({50, 50}, {50, 54});
    // Moving by 4 still counts as a click and scrolls nothing.
    EXPECT_EQ(std::pair(clicks, scroll.Offset()), std::pair(1, 0.0f));
    Hand().Drag({50, 20}, {50, 220});
    // The long drag also began on a button, but scrolling took the press away from it.
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll.Offset(), 200, 25);
    RunSeconds(3);
    // The list glides on after the finger has left, from about 200 to about 580.
    EXPECT_NEAR(scroll.Offset(), 580, 60);

    State<Input>().Push(WheelEvent{{0, -50}, {50, 50}});
    RunFrames();
    // The wheel asks for more than there is and stops exactly at the end.
    EXPECT_EQ(scroll.Offset(), 1700);
    Hand().Drag({50, 20}, {50, 220});
    // A finger may pull the list past its end; once let go it has to come back to 1700.
    EXPECT_GT(scroll.Offset(), 1720);
    RunSeconds(1);
    EXPECT_EQ(scroll.Offset(), 1700);

    scroll.CenterOn(scroll.content->GetObject().Child(5));
    // Button 5 covers 500 to 600, so its middle at 550 less half the view gives 400.
    EXPECT_NEAR(scroll.Offset(), 400, 0.01);
}

TEST_F(Ui, LayoutsFollowTheirChildren) {
    auto& layout = Node(*root, {}, {250, 400}).GetObject().Add<Layout>(Layout::Kind::Row, 10);
    layout.alignment = Anchor::TopLeft;
    RectTransform& first = Node(layout.GetObject());
    RectTransform& second = Node(layout.GetObject());
    RectTransform& third = Node(layout.GetObject());
    const auto cornerOfThird = [&] {
        // The new arrangement is in place after a frame, so one runs before the corner is read.
        RunFrames();
        return third.WorldRect().min;
    };
    // Two nodes of 100 and two gaps of 10 come first, and the top of the row is at 400.
    EXPECT_EQ(cornerOfThird(), Vec2(220, 300));
    first.SetSize({50, 50});
    EXPECT_EQ(cornerOfThird(), Vec2(170, 300));
    second.GetObject().SetActive(false);
    // An inactive child takes neither room nor a gap: 50 + 10.
    EXPECT_EQ(cornerOfThird(), Vec2(60, 300));
    // An index past the end means last, so the order is now second, third, first.
    first.GetObject().SetSiblingIndex(9);
    EXPECT_EQ(cornerOfThird(), Vec2(0, 300));

    layout.kind = Layout::Kind::Grid;
    second.GetObject().SetActive(true);
    // A width of 250 has room for two cells of 100 with a gap, and the third child wraps to the
    // next row.
    EXPECT_EQ(cornerOfThird(), Vec2(110, 300));
    // The grid gives equal cells, so this child is 100 wide again after being set to 50.
    EXPECT_EQ(first.WorldRect(), (Rect{{0, 190}, {100, 290}}));
    second.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(cornerOfThird(), Vec2(0, 300));
}

TEST_F(Ui, SlidersTogglesAndProgressReportRealChanges) {
    std::vector<float> values;
    auto& slider = Node(*root, {100, 0}, {200, 50}).GetObject().Add<Slider>();
    slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    Hand().Drag({150, 20}, {450, 300}, 3);
    // The finger is at 150, 250, 350 and 450 on a slider from 100 to 300. The last two both give
    // 1, which is reported once.
    EXPECT_THAT(values, ElementsAre(0.25f, 0.75f, 1));

    auto& toggle = Node(*root).GetObject().Add<Toggle>();
    toggle.onValueChanged.Add(toggle, [this] { ++clicks; });
    Hand().Tap(toggle);
    // Already on, so this must not be reported as a change.
    toggle.SetOn(true);
    EXPECT_EQ(std::pair(toggle.IsOn(), clicks), std::pair(true, 1));

    auto& progress = Spawn<ProgressIndicator>();
    Time::SetScale(0);
    progress.SetValue(1);
    RunSeconds(0.2);
    EXPECT_NEAR(progress.Progress(), 0.5, 0.05);
    RunSeconds(0.3);
    EXPECT_EQ(progress.Progress(), 1);
}

TEST_F(Ui, ImagesAreSlicedFilledAndClipped) {
    std::ofstream(DataPath() / "frame.svg") << R"(<svg viewBox="0 0 60 60"><rect width="60" height="60" fill="#f00"/>
        <rect x="10" y="10" width="40" height="40" fill="#00f"/></svg>)";
    SceneObject& holder = Node(*root, {}, {100, 300}).GetObject();
    auto& image = Node(holder, {}, {400, 200}).GetObject().Add<Image>(Sprite(DataPath() / "frame.svg"));
    image.border = 20;
    // With the border kept at its own size, the red edge is 10 wide and ends at 390. Stretched
    // whole, it would be 400 / 6 wide and 387 would be red too.
    EXPECT_EQ(Seen(392, 100), kRed);
    EXPECT_EQ(Seen(387, 100), kBlue);
    image.fillAmount = 0.5f;
    // Half filled, the picture is sliced anew to a width of 200 and keeps its red edge there,
    // instead of being cut through the blue.
    EXPECT_EQ(Seen(195, 100), kRed);
    const Color background = Seen(205, 100);
    EXPECT_NE(background, kBlue);

    image.border = 0;
    image.fillMethod = Image::FillMethod::Clockwise;
    // Half a turn clockwise from the top fills the right side of the middle at 200.
    EXPECT_EQ(Seen(210, 100), kBlue);
    EXPECT_EQ(Seen(190, 100), background);
    holder.Add<Clip>();
    // The holder is 100 wide, so its clip cuts off everything at 210.
    EXPECT_EQ(Seen(210, 100), background);
}

TEST_F(Ui, TextWrapsShrinksAndKeepsItsColours) {
    TextLayout::Request request{.text = "một <color=#ff0000>hai ba</color> 1<2\nbốn", .size = 40, .wrap = true};
    // The sign in 1<2 starts no tag and stays in the text.
    EXPECT_EQ(TextLayout::WithoutTags(request.text), "một hai ba 1<2\nbốn");
    EXPECT_EQ(TextLayout::Of(request).lines.size(), 2u);

    // Leaves room for two words, so the line breaks in the middle of the coloured pair and the
    // colour has to carry over to the next line.
    request.room.x = TextWidth("một hai", {.size = 40}) + 5;
    const TextLayout wrapped = TextLayout::Of(request);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    EXPECT_EQ(wrapped.lines[1].runs.front().color, kRed);
    EXPECT_EQ(wrapped.lines[1].runs.back().color, std::nullopt);

    request.room.y = 60;
    request.shrinkToFit = true;
    // The lower bound shows that the text shrinks about as far as needed, not to any small size.
    EXPECT_THAT(TextLayout::Of(request).size.y, testing::AllOf(testing::Le(60), testing::Gt(35)));
}

TEST_F(Ui, AThickOutlineLeavesNoHolesInLetters) {
    auto& label = Node(*root, {}, {300, 300}).GetObject().Add<Label>();
    label.SetText("B");
    // Outline and letter are both white, so a gap between them or in the openings of the B shows
    // up dark.
    label.style = {.size = 200, .color = kWhite, .outline = 24, .outlineColor = kWhite};
    // One picture serves all 9800 points, where Seen would take a new one for each.
    const Picture picture = Picture::OfScreen();
    for (int y = 80; y < 220; ++y) {
        for (int x = 110; x < 180; ++x) ASSERT_GT(picture.At(x, 959 - y).r, 0.98f) << x << ", " << y;
    }
}

TEST_F(Ui, FramesThatOnlyMoveScaleOrFadeRasteriseAndLayOutNothing) {
    SceneObject& row = Node(*root).GetObject();
    row.Add<Layout>(Layout::Kind::Row).fitContent = true;
    auto& label = Node(row).GetObject().Add<Label>();
    label.SetText("Still");
    label.style = {.size = 40, .outline = 4};
    Node(row).GetObject().Add<Image>(Sprite("art/icons/coin.svg"));
    RunFrames();
    // The first drawing may rasterise and lay out; the counts are taken after it.
    Picture::OfScreen();

    const auto work = [] { return std::pair(RasterisedCount(), State<LayoutQueue>().ArrangedCount()); };
    const auto before = work();
    Tween::Scale(row, 3, 0.1f);
    // The odd fraction takes the row through positions between pixels, which must not cause a new
    // raster either.
    RectTransform::Of(row).TweenAnchoredPosition({33.3f, 70}, 0.1f);
    row.Add<AlphaGroup>().alpha = 0.5f;
    // The tweens last 6 frames, so 10 also cover their end.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        Picture::OfScreen();
    }
    EXPECT_EQ(work(), before);
}

TEST_F(Ui, ARehearsedTreeIsShownWithoutRasterising) {
    SceneObject& view = Node(*root, {40, 40}, {400, 400}).GetObject();
    SceneObject& hidden = Node(view).GetObject();
    auto& label = hidden.Add<Label>();
    label.SetText("Later");
    label.style = {.size = 40, .outline = 4};
    SceneObject& faded = Node(view, {200, 200}).GetObject();
    faded.Add<Image>(Sprite("art/icons/coin.svg"));
    faded.Add<AlphaGroup>().alpha = 0;
    hidden.SetActive(false);
    Canvas::Rehearse(view);  // Before anything is drawn it is left alone.
    EXPECT_EQ(RasterisedCount(), 0);

    Picture::OfScreen();
    // Shows the screen with the view still unseen, to compare with later.
    const Picture empty = Picture::OfScreen();
    Canvas::Rehearse(view);
    EXPECT_EQ(RasterisedCount(), 3);  // The text, its outline and the art.
    // Row 669 is 290 from the bottom, the middle of the coin's node at 240 to 340. Rehearsing must
    // leave no trace on the screen.
    EXPECT_EQ(Picture::OfScreen().At(290, 669), empty.At(290, 669));

    hidden.SetActive(true);
    faded.Get<AlphaGroup>()->alpha = 1;
    RunFrames();
    const Picture shown = Picture::OfScreen();
    // Still 3: showing the tree used what the rehearsal had prepared.
    EXPECT_EQ(RasterisedCount(), 3);
    EXPECT_NE(shown.At(290, 669), empty.At(290, 669));
}

}  // namespace
}  // namespace game
