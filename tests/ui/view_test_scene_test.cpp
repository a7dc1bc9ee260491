/*
 * Drives a scene of test views by tapping its buttons and letting time run, then compares what was
 * logged and how much drawing work was done. The last test looks at a world-space canvas through a
 * camera set apart from the origin, and reads the middle pixel of the screen.
 */
#include "engine/draw/display_statistics.hpp"
#include "engine/draw/picture.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/ui_test.hpp"
#include "ui/views/gui_camera.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class ViewTestScene : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        State<engine::Scenes>().Load("View Test");
        RunSeconds(0.5);
    }
};

TEST_F(ViewTestScene, ItsButtonsLogEachPointOfAView) {
    // What was logged while the scene loaded is taken out here, since the list below must match
    // exactly.
    TakeInfos();
    Tap("Open");
    RunSeconds(0.6);
    Tap("Close in 2 s");
    RunSeconds(2.6);
    EXPECT_THAT(TakeInfos(),
                ElementsAre("ViewAnim 1 open: Opening", "Wait open", "ViewAnim 1 opened: Opened", "Wait opened",
                            "ViewAnim 1 close: Closing", "Wait close", "ViewAnim 1 closed: Closed", "Wait closed"));
}

TEST_F(ViewTestScene, AnOpenPopupAtRestCostsNoRasterisingAndNoLayout) {
    const auto workSoFar = [] {
        // The picture comes before the counts are read, so the comparison covers the work of the
        // second picture as well as that of the five frames.
        engine::Picture::OfScreen();
        return std::pair(engine::RasterisedCount(), State<engine::LayoutQueue>().ArrangedCount());
    };
    Tap("By name");
    RunSeconds(0.3);
    const auto before = workSoFar();
    RunFrames(5);
    EXPECT_EQ(workSoFar(), before);
    Tap("Close");
}

using GuiCamera = UiTest;

TEST_F(GuiCamera, AWorldCanvasIsSeenThroughIt) {
    Spawn<GUICameraSingleton>([](GUICameraSingleton& holder) {
        holder.GetObject().Add<engine::Camera>();
        holder.GetTransform().SetPosition(Vec2(500, 0));
    });
    ChangeScene();
    // This camera is left where it spawns, while the canvas lies at x = 500 like the GUI camera,
    // so a square in the middle must have been seen through the GUI camera.
    Spawn<engine::Camera>();
    Spawn<SetGUICameraForCanvas>([](SetGUICameraForCanvas& it) {
        it.GetTransform().SetPosition(Vec2(500, 0));
        it.GetObject().Add<engine::Canvas>(engine::Renderer::Space::World);
        kit::Node(it.GetObject(), "Square", {4, 4}).Add<engine::Gradient>(Color(), Color());
    });
    RunFrames();
    const auto picture = engine::Picture::OfScreen();
    EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2), Color());
}

}  // namespace
}  // namespace game
