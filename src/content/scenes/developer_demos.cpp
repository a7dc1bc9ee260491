/*
 * Builds two demos for developers: a popup of skeleton figures, and a world scene that draws the
 * predicted flights of thrown bodies. Small functions each add one group of objects, put the
 * components on them and connect buttons to those components, so a group can be changed without
 * touching the others. The popup's groups share one row of figures and one grid of buttons. The
 * path demo has a camera and an overlay of its own, and trades places with the screen that is
 * passed in: one is switched off when the other is switched on.
 */
#include "content/scenes/developer_demos.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "content/preview/character_preview.hpp"
#include "core/physics/path_visualization.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/body.hpp"
#include "screens/preview/skeletal_ui_animation_timeline.hpp"

namespace game {
namespace {

// The figures and the row that holds them share this height, so change it here and not at one
// call.
constexpr float kFigureHeight = 340;
constexpr Vec2 kActionSize{250, 120};

// Hands back the click event and not the button, so that a caller can attach its handler in the
// same expression. The size is that of the popup's grid cells.
Event<>& AddAction(SceneObject& parent, const std::string& text) {
    return DeveloperAction(parent, text, kit::Sky, kActionSize).onClick;
}

// The mirror reads the skeleton that the previewer dresses and writes to a second figure. The two
// buttons therefore speak to the previewer alone, and the second figure has to follow through the
// mirror.
void AddMirroredPair(SceneObject& stage, SceneObject& actions) {
    CharacterPreviewer_Skeletal& preview = AddCharacterPreview(stage, kFigureHeight);
    preview.PreviewColor("c1");
    auto& mirror = stage.Add<SkeletalUIMirror>();
    mirror.skeletalUIHelper = preview.skeletalUIHelper;
    mirror.skeletalUIDest = AddFigure(stage, kFigureHeight, true).skeletalUI();

    AddAction(actions, "Suit").Add(preview, [&preview] {
        // The filter runs at each press and leaves out the skin on show, so that a press visibly
        // changes the suit.
        const auto others = RagdollSkinTable::RowsWhere(
            [&](const RagdollSkinRow& row) { return row.isSkeletalSkin && row.id != preview.currentSkinId(); });
        preview.PreviewSkin(PickRandom(others)->id);
    });
    AddAction(actions, "Weapon").Add(preview, [&preview] {
        preview.PreviewWeapon(RagdollWeaponTable::GetWeaponIdRandom());
    });
}

// One skeleton serves both the timeline and the setter. "Once" and "Loop" thus act on the same
// figure that "Timeline" plays on.
void AddPerformer(SceneObject& stage, SceneObject& actions) {
    engine::Skeleton& skeleton = AddFigure(stage, kFigureHeight).skeletalUI();
    skeleton.color = palette::Coral;
    auto& timeline = stage.Add<SkeletalUIAnimationTimeline>();
    timeline.skeletalUI = skeleton;
    timeline.targetToScaleToZero = skeleton.GetObject();
    timeline.listData = {{"Action/Cast", 0.6f}, {"Action/Punch", 1.2f}, {"Idle/Guard", 0.9f, true}};
    AddAction(actions, "Timeline").Add(&timeline, &SkeletalUIAnimationTimeline::RunTimeline);

    auto& setter = stage.Add<SkeletalUIAnimationSetter>();
    setter.skeletalUI = skeleton;
    AddAction(actions, "Once").Add(setter, [&setter] { setter.SetAnimation("Action/Punch"); });
    AddAction(actions, "Loop").Add(setter, [&setter] { setter.SetAnimationLoop("Action/Strum"); });
}

void BuildSkeletonDemo(SceneObject& root) {
    const auto popup = kit::Popup(root, "", kit::Grape, kit::Order::Popup, 1020);
    popup.title.SetText("Skeletons");
    kit::Closes(kit::CloseButton(popup), popup.view);
    SceneObject& stage = kit::Row(popup.column, kFigureHeight, -40);
    SceneObject& actions = kit::Grid(popup.column, 3, kActionSize);
    // Both calls fill the same row and grid, so their order is the order of the figures and of the
    // buttons: Suit, Weapon, Timeline, Once, Loop.
    AddMirroredPair(stage, actions);
    AddPerformer(stage, actions);
}

// `Visualization` must have the fields `lineRenderer`, `maxDistance` and `startVelocityMagnitude`;
// the 2D and the 3D path share this setup and differ in their type, place and colour.
template <class Visualization>
Visualization& AddPath(SceneObject& parent, const std::string& name, Vec2 start, Color color) {
    SceneObject& object = parent.AddChild(name, start);
    auto& line = object.Add<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = color;
    line.endColor = color.WithAlpha(0.2f);
    line.roundEnds = true;
    auto& path = object.Add<Visualization>();
    path.lineRenderer = line;
    path.maxDistance = 30;
    path.startVelocityMagnitude = 15;
    return path;
}

void BuildBall(SceneObject& root) {
    root.Add<engine::Body>().mass = 1;
    root.Add<engine::SpriteRenderer>(kit::IconSprite("coin"), 1);
    // Every tap may throw another ball, so each one removes itself and they don't pile up.
    root.DestroyAfter(4);
}

// Just the 2D path gets a ball template, which is why the overlay speaks of the yellow path. The
// 3D one is there to be looked at.
void AddPaths(SceneObject& root) {
    auto& flat = AddPath<VisualizationPhysic2DWithDistance>(root, "Path 2D", {-7, 5}, palette::Sun);
    flat.GetTransform().SetLocalAngle(72);
    flat.ballTemplate = {"Ball", BuildBall};

    // It circles the vertical, so that its arc swings towards the viewer and away.
    SceneObject& launcher =
        AddPath<VisualizationPhysic3DWithDistance>(root, "Path 3D", {0, -9}, palette::Sky).GetObject();
    const auto aim = [&launcher](float turn) { launcher.transform.SetLocalEulerAngles({-76, turn, 0}); };
    // A linear turn that ends at 360, the same direction as 0, lets the loop start again without a
    // jump or a pause. At 3 of the 6 seconds the turn is 180.
    engine::Tween::Between(launcher, 0.0f, 360, 6, aim).SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kForever);
}

}  // namespace

engine::Button& DeveloperAction(SceneObject& parent, const std::string& text, kit::Tone tone, Vec2 size) {
    engine::Button& button = kit::Button(parent, "", tone, size);
    button.GetObject().name = text;
    kit::LabelOf(button).SetText(text);
    return button;
}

ViewAnim& AddSkeletonDemo(SceneObject& parent) {
    // The builder returns nothing, so the view that it made is looked up among the children
    // afterwards.
    return *SceneObject::Create("Popup Skeletons", &parent, BuildSkeletonDemo).GetInChildren<ViewAnim>(true);
}

SceneObject& AddPathDemo(SceneObject& parent, SceneObject& screen) {
    SceneObject& root = parent.AddChild("Path Demo");
    // Switched off before the camera and the paths are added, so that the demo doesn't show while
    // the rest of the scene is being built.
    root.SetActive(false);
    // Half of the height in view: 32 units from top to bottom, which takes in the two starts at
    // heights 5 and -9.
    root.Add<engine::Camera>().halfHeight = 16;
    AddPaths(root);

    // A child of the demo's root, so the hint and the close button come and go with the paths.
    SceneObject& overlay = root.AddChild("Overlay");
    kit::Canvas(overlay);
    kit::Place(kit::FixedText(overlay, "Tap to throw along the yellow path", 56, 1000), kit::Anchor::Top, {0, -200});
    engine::Button& close = kit::IconButton(overlay, "Close", "close", kit::Coral);
    kit::Place(close, kit::Anchor::TopRight, Vec2(-kit::kEdge)).onClick.Add(screen, [&root, &screen] {
        root.SetActive(false);
        screen.SetActive(true);
    });
    return root;
}

}  // namespace game
