/*
 * Answers reported hits with a sound chosen by the struck object's tag and with a star at the
 * contact point. The star's size follows from where the impulse lies between the weakest and the
 * hardest hit. Its colour comes separately, through a callback on the weapon.
 */
#include "ragdoll/damage/collision_effects.hpp"

#include "core/util/libraries.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/weapons/weapon.hpp"

namespace game {

void CollisionSFX::OnImpulseForce(const engine::Contact& contact, float) {
    if (contact.object->tag == TagLibrary::BodyPart) engine::SoundManager::Play(sfxTouchBody);
    if (contact.object->tag == kWeaponTag) engine::SoundManager::Play(sfxTouchWeapon);
}

void CollisionVFX_ExplosionStar::Play(float large) const {
    // Lifetime grows a tenth as fast as size: a star of size 2 lasts 1.1 times as long. It is
    // scaled from the stored original, so repeated hits don't lengthen it further.
    const float longer = 1 + (large - 1) * 0.1f;
    particleSystem->startSizeMultiplier = large;
    particleSystem->startLifetime = {m_starLifeTimeOriginal.min * longer, m_starLifeTimeOriginal.max * longer};
    particleSystem->Play();
}

void CollisionVFX_ExplosionStar::OnStart() {
    // The base subscribes to the hits and finds the collisionImpulseForce used below; without this
    // call the star would never play.
    ImpulseConsumer::OnStart();
    m_starLifeTimeOriginal = particleSystem->startLifetime;
}

void CollisionVFX_ExplosionStar::OnImpulseForce(const engine::Contact& contact, float impulse) {
    if (!contact.point) return Log::Info("wtf contactCount = 0: " + contact.object->name);
    particleSystem->GetTransform().SetPosition(Vec3(contact.point->position, 0));
    // With the default sizes, a hit halfway up the scale gives 1.5.
    Play(engine::Lerp(minLarge, maxLarge, collisionImpulseForce->Strength(impulse)));
}

void AutoSetColorFromWeapon_For_CollisionVFX_ExplosionStar::OnStart() {
    // The colour is read from the owner, so it waits for the callback that supplies one.
    weapon->RegisterOnSetupToRagdoll({this, [this](const Ref<RagdollPartManager>& owner) {
                                          const auto graphics = owner->GetObject().Get<RagdollPartGraphicManager>();
                                          GetObject().Get<CollisionVFX_ExplosionStar>()->SetColor(graphics->mainColor);
                                      }});
}

void ExplosionStar::Play(float large) const {
    particleSystem->startSizeMultiplier = large;
    // Lifetime grows half as fast as size here: a size of 2 gives 1.5.
    particleSystem->startLifetimeMultiplier = 1 + (large - 1) * 0.5f;
}

}  // namespace game
