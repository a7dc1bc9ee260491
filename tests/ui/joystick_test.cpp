/*
 * Checks how the on-screen joystick turns touches and keys into an axis between -1 and 1. The
 * fixture builds a 500 by 500 stick with a knob, gives it a keyboard finger for the letter keys
 * and counts its releases. Tests then press it through pointer events, key events or a direct
 * call, and read the axis back.
 */
#include "engine/draw/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"
#include "support/fingers.hpp"
#include "ui/joystick/keyboard_finger.hpp"

namespace game {
namespace {

using engine::Key;
using engine::RectTransform;

class Joysticks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Spawn<engine::Canvas>().GetObject();
        SceneObject& object = canvas->AddChild("Stick");
        RectTransform::Of(object).SetSize({500, 500});
        stick = object.Add<Joystick>();
        stick->m_button = RectTransform::Of(object.AddChild("Knob"));
        object.Add<KeyboardFinger>().keySets = {KeyboardFinger::kLetters};
        stick->onPointerUp.Add([this] { ++releases; });
        RunFrames();
    }

    // Runs frames after each key change, so consecutive calls act one after the other and not as
    // one simultaneous press.
    void Press(Key key, bool down = true) {
        State<engine::Input>().Push(engine::KeyEvent{key, down});
        RunFrames();
    }

    Ref<SceneObject> canvas;
    Ref<Joystick> stick;
    int releases = 0;
};

TEST_F(Joysticks, TheKnobFollowsAFingerWithinItsRangeAndItsAxes) {
    using enum Joystick::AxisToUse;
    // Each row holds the axes in use, the touch and the expected axis, as shares of the range.
    // {1.2, 1.6} has length 2 and is pulled back to length 1, {0.6, 0.8}. With a single axis the
    // other is dropped before the limit applies: {1.5, 0.4} gives {1, 0}, whereas limiting first
    // would give about 0.97.
    const std::vector<std::tuple<Joystick::AxisToUse, Vec2, Vec2>> cases{{Both, {0.3f, 0.4f}, {0.3f, 0.4f}},
                                                                         {Both, {1.2f, 1.6f}, {0.6f, 0.8f}},
                                                                         {OnlyHorizontal, {1.5f, 0.4f}, {1, 0}},
                                                                         {OnlyVertical, {1.5f, -0.4f}, {0, -0.4f}}};
    const Fingers fingers(GetEngine());
    for (const auto& [axes, touch, axis] : cases) {
        stick->m_axisToUse = axes;
        fingers.Down(stick->ScreenPointOf(touch));
        EXPECT_THAT(stick->GetAxis(), IsNear(axis, 1e-4));
        // Full tilt moves the knob 100 units, so {0.6, 0.8} puts it at {60, 80}.
        EXPECT_THAT(stick->m_button->AnchoredPosition(), IsNear(axis * 100.0f, 1e-2));
        // The finger lifts at another point than it touched, and the stick must still return to
        // zero.
        fingers.Move({1, 1});
        fingers.Up({1, 1});
        EXPECT_EQ(stick->GetAxis(), Vec2(0));
    }
    EXPECT_EQ(releases, 4);
}

TEST_F(Joysticks, OnAWorldCanvasAFingerIsFoundThroughItsCamera) {
    EXPECT_EQ(stick->m_canvasRenderMode, Joystick::CanvasRenderMode::Overlay);
    Spawn<engine::Camera>().halfHeight = 30;
    // Not the main one, and looking elsewhere: the same world point lies elsewhere on the screen.
    auto& own = Spawn<engine::Camera>();
    own.GetObject().transform.SetPosition({20, 5, 0});
    own.SetEnabled(false);

    // The empty reference leaves the canvas without a camera of its own, in which case the stick
    // has to use the main one.
    for (const Ref<engine::Camera>& canvasCamera : {Ref<engine::Camera>(), Ref(own)}) {
        Ref<Joystick> seen;
        SceneObject::Create("World", nullptr, [&](SceneObject& root) {
            root.Add<engine::Canvas>(engine::Renderer::Space::World).camera = canvasCamera;
            root.transform.SetPosition({8, -4, 0});
            root.transform.SetLocalScale(0.02f);  // The stick's range of 100 is 2 world units.
            SceneObject& object = root.AddChild("Stick");
            RectTransform::Of(object).SetSize({500, 500});
            seen = object.Add<Joystick>();
            seen->m_button = RectTransform::Of(object.AddChild("Knob"));
        });
        RunFrames(2);
        ASSERT_EQ(seen->m_canvasRenderMode, Joystick::CanvasRenderMode::Camera);
        const auto camera = canvasCamera ? canvasCamera : engine::Camera::Main();
        // The canvas stands at {8, -4}, so this world point is {0.6, 0.8} away from its centre.
        // Divided by the range of 2 units, that is {0.3, 0.4}.
        seen->OnPointerDown({.position = camera->WorldToScreen().Point({8.6f, -3.2f})});
        EXPECT_THAT(seen->GetAxis(), IsNear(Vec2(0.3f, 0.4f), 1e-3));
    }
}

TEST_F(Joysticks, KeysAreOneFingerAndADiagonalBrieflyOutlastsOneOfThem) {
    // The arrow keys are not in the letter set, so this one leaves the stick alone.
    Press(Key::Up);
    EXPECT_FALSE(stick->IsHeld());
    Press(Key::D);
    Press(Key::W);
    Press(Key::W, false);
    // W is already up, yet the stick still points along the diagonal, with 0.7071 on each axis for
    // a length of 1. A tenth of a second later only D counts.
    EXPECT_THAT(stick->GetAxis(), IsNear(Vec2(0.7071f), 1e-3));
    RunSeconds(0.1);
    EXPECT_THAT(stick->GetAxis(), IsNear(Vec2(1, 0), 1e-3));
    // All keys act as one finger, which lifts only when the last of them does.
    EXPECT_EQ(releases, 0);
    Press(Key::D, false);
    EXPECT_EQ(releases, 1);
}

TEST_F(Joysticks, KeysCannotReachACoveredStick) {
    SceneObject& cover = canvas->AddChild("Cover");
    RectTransform::Of(cover).Stretch();
    // The cover takes the pointer over the whole canvas, and the keyboard's finger is stopped by
    // it like any other.
    cover.Add<engine::Image>().blocksPointer = true;
    Press(Key::A);
    EXPECT_FALSE(stick->IsHeld());
    // A is still down, so the stick is taken as soon as it is uncovered, without a new press.
    cover.SetActive(false);
    RunFrames();
    EXPECT_THAT(stick->GetAxis(), IsNear(Vec2(-1, 0), 1e-3));
}

}  // namespace
}  // namespace game
