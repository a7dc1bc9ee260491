/*
 * Builds the idling fighter that menus show, drawn with interface graphics rather than world
 * sprites. BuildFigure makes the stage, the shadow and the skeleton inside a square. AddFigure
 * returns just that, while AddCharacterPreview also tags the bones and connects everything to a
 * previewer. RegisterIcon is separate and turns a sprite into a template.
 */
#include "content/preview/character_preview.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/kit/placement.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_graphic.hpp"

namespace game {
namespace {

// In the fighter's units.
constexpr float kSquare = 10.5f;
constexpr Vec2 kFeet{-0.6f, -4.4f};  ///< From the square's centre.

void AddSprite(SceneObject& parent, std::string name, const char* path) {
    parent.AddChild(std::move(name)).Add<engine::SpriteGraphic>(engine::Sprite(path));
}

BoneManager& AddBones(const engine::Skeleton& skeleton) {
    auto& bones = skeleton.GetObject().Add<BoneManager>();
    // A weapon preview names the bones that it attaches to by these ids; the boxing gloves, for
    // one, ask for "hand right" and "hand left".
    for (const char* id : {BoneIdLibrary::head, "r_weapon", "l_weapon", "hand right", "hand left"}) {
        auto& bone = skeleton.Bone(id).Add<BoneInfo>();
        bone.id = id;
        bones.listBone.emplace_back(bone);
    }
    return bones;
}

SkeletalUIHelper& BuildFigure(SceneObject& square, float height, bool facesLeft) {
    // A height of 210 gives a scale of 20, with x negative for a figure that faces left. The
    // offset of the feet is mirrored too: they land at (-12, -88) facing right and at (12, -88)
    // facing left.
    const Vec2 scale = Vec2(facesLeft ? -1 : 1, 1) * height / kSquare;
    SceneObject& stage = square.AddChild("Stage");
    kit::Place(stage, kit::Anchor::Center, kFeet * scale).transform.SetLocalScale(Vec3(scale, 1));
    AddSprite(stage, "Shadow", "art/fighter/shadow.svg");

    SceneObject& figure = stage.AddChild("Figure");
    figure.Add<engine::SkeletonGraphic>();
    auto& skeleton = figure.Add<engine::Skeleton>();
    skeleton.Load(fighter::kSkeleton);
    // Keeps the figure idling in menus that are open while game time stands still.
    skeleton.realTime = true;
    skeleton.SetAnimation(0, "Idle/Idle", true);
    AddSprite(skeleton.Bone(fighter::kHeadPart), "Eyes", "art/fighter/eyes.svg");
    // Each hand's bone gets a graphic of its own, limited to the slot that shares the bone's name,
    // so a hand can be drawn apart from the body.
    for (const char* hand : {"hand left", "hand right"})
        skeleton.Bone(hand).Add<engine::SkeletonGraphic>().onlySlot = hand;
    return figure.Add<SkeletalUIHelper>();
}

}  // namespace

CharacterPreviewer_Skeletal& AddCharacterPreview(SceneObject& parent, float height, int playerIndex) {
    SceneObject& square = kit::Node(parent, "Preview", Vec2(height));
    auto& previewer = square.Add<CharacterPreviewer_Skeletal>();
    previewer.playerIndex = playerIndex;
    previewer.skeletalUIHelper = BuildFigure(square, height, playerIndex == 1);
    // Must follow BuildFigure, since the bones are looked up on the skeleton that it has just
    // loaded.
    previewer.boneManager = AddBones(previewer.skeletalUIHelper->skeletalUI());
    return previewer;
}

SkeletalUIHelper& AddFigure(SceneObject& parent, float height, bool facesLeft) {
    return BuildFigure(kit::Node(parent, "Preview", Vec2(height)), height, facesLeft);
}

void RegisterIcon(const std::string& path, const std::string& spritePath) {
    Template::Register(
        path, [spritePath](SceneObject& root) { kit::Stretch(root).Add<engine::Image>(engine::Sprite(spritePath)); });
}

}  // namespace game
