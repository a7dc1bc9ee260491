/*
 * Builds screens from the interface kit and tests them through what can be pressed and where it
 * lies, in both orientations for the popup and before and after a drag for the grid.
 */
#include "content/kit/kit.hpp"

#include "engine/draw/picture.hpp"
#include "engine/platform/screen.hpp"
#include "engine/sound/sound_manager.hpp"
#include "support/engine_test.hpp"
#include "support/fingers.hpp"

namespace game {
namespace {

class Kit : public EngineTest {
protected:
    static SceneObject& NewCanvas(int order) { return kit::Canvas(SceneObject::Create("Canvas"), order).GetObject(); }
};

TEST_F(Kit, AFullPopupFitsAboveTheBannerInBothOrientationsAndCoversTheScreen) {
    SceneObject& screen = NewCanvas(kit::Order::Screen);
    kit::Meadow(screen);
    kit::Place(kit::IconButton(screen, "Settings", "gear"), kit::Anchor::TopRight);
    const kit::PopupParts popup = kit::PopupFrame(NewCanvas(kit::Order::Popup), "");
    kit::CloseButton(popup);
    kit::Node(popup.column, "Contents", {700, 640});

    // One popup goes through both orientations, so its layout has to adapt to the turn instead of
    // being fixed when it is made.
    for (const auto orientation : {engine::Orientation::Portrait, engine::Orientation::Landscape}) {
        engine::Screen::SetOrientation(orientation);
        RunFrames();
        EXPECT_GE(kit::RectTransform::Of(popup.column).WorldRect().min.y, kit::kBannerHeight / 2);
        EXPECT_LE(kit::RectTransform::Of(*popup.title.GetObject().Parent()).WorldRect().max.y,
                  engine::Screen::Size().y);
        // The button on the lower canvas exists but must be out of reach while the popup covers
        // it.
        EXPECT_FALSE(engine::Inspection::FindPressable("Settings"));
        Fingers(GetEngine()).Tap("Close");
        EXPECT_TRUE(engine::SoundManager::IsPlaying("ui/click"));
        // The picture is not examined; drawing it just has to succeed.
        engine::Picture::OfScreen();
    }
}

TEST_F(Kit, AGridScrollsToItsLastCell) {
    const kit::ScrollParts grid = kit::ScrollGrid(NewCanvas(kit::Order::Screen), {990, 500});
    for (int cell = 1; cell <= 17; ++cell) kit::BlankButton(grid.cells, std::to_string(cell), kit::Cream, {210, 210});
    // Cell 8 can be pressed and 9 cannot, so the view ends between them. Dragging 500 upwards has
    // to bring cell 17 in and push cell 8 out.
    EXPECT_TRUE(engine::Inspection::FindPressable("8"));
    EXPECT_FALSE(engine::Inspection::FindPressable("9"));

    Fingers(GetEngine()).Drag({270, 400}, {270, 900});
    RunSeconds(1);
    EXPECT_TRUE(engine::Inspection::FindPressable("17"));
    EXPECT_FALSE(engine::Inspection::FindPressable("8"));
}

}  // namespace
}  // namespace game
