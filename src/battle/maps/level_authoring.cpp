/*
 * Builds parts of a map from what is already laid out in it. The bridge operation clones the first
 * joint's object link by link, passing each new body on as the anchor for the next. The sprite
 * operation is separate and only rewrites sorting orders, following the order of the children.
 */
#include "battle/maps/level_authoring.hpp"

#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"

namespace game {
namespace {

using namespace engine;

// Leaves `connectedBody` unset, because it differs for each link and the caller knows it. The
// first link must have a body, while its collider and sprite are optional.
void CopyLink(const DistanceJoint& firstJoint, SceneObject& copy) {
    const SceneObject& first = firstJoint.GetObject();
    copy.tag = first.tag;
    copy.layer = first.layer;
    copy.transform.SetLocalScale(first.transform.LocalScale());
    // Assigning through the settings base copies the settings alone, not the component itself.
    static_cast<BodySettings&>(copy.Add<Body>()) = *first.Get<Body>();
    if (const auto collider = first.Get<Collider>()) {
        static_cast<ColliderSettings&>(copy.Add<Collider>(collider->GetShape())) = *collider;
    }
    if (const auto picture = first.Get<SpriteRenderer>()) {
        copy.Add<SpriteRenderer>(picture->sprite, picture->sortingOrder).color = picture->color;
    }
    auto& joint = copy.Add<DistanceJoint>();
    joint.anchor = firstJoint.anchor;
    joint.connectedAnchor = firstJoint.connectedAnchor;
    joint.collideConnected = firstJoint.collideConnected;
    joint.distance = firstJoint.distance;
    joint.maxDistanceOnly = firstJoint.maxDistanceOnly;
}

}  // namespace

void CreateJoint::CreateBridgeJoint() const {
    const SceneObject& first = firstJoint->GetObject();
    Ref<Body> current = first.Get<Body>();
    for (int count = 0; count < number; ++count) {
        const SceneObject& link = SceneObject::Create(first.name, first.Parent(), [&](SceneObject& copy) {
            CopyLink(*firstJoint, copy);
            // Measured from the previous link, so with a spacing of 2 and a first link at x = 5
            // the new ones lie at 7, 9 and 11.
            copy.transform.SetPosition(current->GetTransform().Position2D() + Vec2(distanceBetweenJoint, 0));
            copy.transform.SetAngle(0);
            copy.Get<DistanceJoint>()->connectedBody = current;
        });
        current = link.Get<Body>();
    }
}

void SetOrderInLayer::SetOrder() const {
    int order = 0;
    for (const auto& child : GetObject().Children()) {
        if (const auto picture = child->Get<SpriteRenderer>()) picture->sortingOrder = order++;
    }
}

}  // namespace game
