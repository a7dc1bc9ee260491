#include "content/fighter/skins.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/preview/character_preview.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/ui/sprite_graphic.hpp"
#include "ragdoll/looks/facing.hpp"
#include "ragdoll/looks/skin.hpp"

namespace game {
namespace {

constexpr const char* kHeadgear[] = {"viking", "brawler", "chef",    "cowboy", "punk",
                                     "pirate", "frog",    "samurai", "wizard", "king"};
constexpr const char* kSuits[] = {"ninja", "skeleton", "robot", "knight", "astronaut", "dino"};

/// A version of a skin: how it is worn, and how it is previewed.
void RegisterVersion(const std::string& name, Template::Builder worn, Template::Builder preview) {
    Template::Register(SkinTemplate(name).Name(), std::move(worn));
    Template::Register("Preview/Skin/" + name, std::move(preview));
}

void RegisterSkinIcon(const std::string& id) {
    RegisterIcon("Icon/Skin/" + id, "art/skins/icons/" + id + ".svg");
}

/// Its art faces right, around the centre of a head of radius 1, and leaves the eyes free.
void RegisterHeadgear(const std::string& id) {
    const engine::Sprite art("art/skins/" + id + ".svg");
    const auto worn = [art](SceneObject& root) {
        root.Add<SkinSimple>().partIdIsParent = fighter::kHeadPart;
        root.Add<engine::SpriteRenderer>(art, fighter::kSkinOrder);
        root.Add<FacingMirror>();
    };
    RegisterVersion(id, worn, [art](SceneObject& root) {
        root.Add<SkinPreviewInstaller_Head>();
        root.Add<engine::SpriteGraphic>(art);
    });
    RegisterSkinIcon(id);
}

/// A skin of the fighter's skeleton. It keeps its own colours, so player 2's version, the skeleton's skin "<id> 2", is
/// in others: two players in one suit would look alike.
void RegisterSuit(const std::string& id) {
    for (const std::string& name : {id, id + " 2"}) {
        RegisterVersion(
            name, [name](SceneObject& root) { root.Add<SkinSkeletal>().skeletalSkinName = name; },
            [name](SceneObject& root) { root.Add<SkinPreviewInstaller_FullBody>().skeletalSkinName = name; });
    }
    RegisterSkinIcon(id);
}

}  // namespace

void RegisterSkins() {
    for (const char* id : kHeadgear) RegisterHeadgear(id);
    for (const char* id : kSuits) RegisterSuit(id);
}

}  // namespace game
