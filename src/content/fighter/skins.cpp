#include "content/fighter/skins.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "ragdoll/looks/facing.hpp"
#include "ragdoll/looks/skin.hpp"

namespace game {
namespace {

/// Its art faces right, around the centre of a head of radius 1, and leaves the eyes free.
void RegisterHeadgear(const std::string& id) {
    Template::Register(SkinTemplate(id).Name(), [id](SceneObject& root) {
        root.Add<SkinSimple>().partIdIsParent = fighter::kHeadPart;
        root.Add<engine::SpriteRenderer>(engine::Sprite("art/skins/" + id + ".svg"), fighter::kSkinOrder);
        root.Add<FacingMirror>();
    });
}

/// A skin of skeletons/fighter.json.
void RegisterSuit(const std::string& id) {
    Template::Register(SkinTemplate(id).Name(),
                       [id](SceneObject& root) { root.Add<SkinSkeletal>().skeletalSkinName = id; });
}

}  // namespace

void RegisterSkins() {
    RegisterHeadgear("viking");
    RegisterSuit("robot");
}

}  // namespace game
