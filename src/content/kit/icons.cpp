/*
 * Makes image nodes from sprites, and finds icons by their name under art/icons.
 */
#include "content/kit/icons.hpp"

#include "content/kit/placement.hpp"

namespace game::kit {

engine::Sprite IconSprite(std::string_view name) {
    return engine::Sprite("art/icons/" + std::string(name) + ".svg");
}

engine::Image& Icon(SceneObject& parent, std::string_view name, float size) {
    return Picture(parent, IconSprite(name), Vec2(size));
}

engine::Image& Picture(SceneObject& parent, engine::Sprite sprite, Vec2 size) {
    // The object is called "Icon" whatever the sprite, until MakePressable renames it to "Face".
    return Node(parent, "Icon", size).Add<engine::Image>(std::move(sprite));
}

}  // namespace game::kit
