/*
 * Throws a weapon-like ball at fighters in a running physics scene and checks what a hit costs,
 * pushes, flashes and leaves behind. The throwing helpers put the ball just short of its target,
 * run past the arrival and compare hit points before and after. A ball keeps its state between
 * throws, above all the rest that follows a hit, so the order of throws within a test matters.
 * Other tests call the damage components directly or lay a hazard block on a fighter.
 */
#include "content/weapons/weapon_kit.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"
#include "ragdoll/damage/collision_send_damage.hpp"
#include "ragdoll/damage/damageable_mask.hpp"
#include "ragdoll/damage/ragdoll_part_take_damage_effect.hpp"
#include "ragdoll/looks/ragdoll_part_graphic.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Damage : public FighterTest {
protected:
    /// A ball that hits like a weapon.
    static SceneObject& Ball(const weapon_kit::Hit& hit = {}, float mass = 1) {
        return SceneObject::Create("Ball", nullptr, [&](SceneObject& ball) {
            ball.transform.SetPosition(Vec2(0, 40));
            weapon_kit::AddProjectileBody(ball, engine::Shape::Circle(0.5f), mass, 0);
            weapon_kit::AddHit(ball, hit);
        });
    }

    /// Sends the ball into the point, and runs until just after it must have arrived.
    void Throw(SceneObject& ball, Vec2 point, Vec2 velocity) {
        // The centre starts 2 units short of the point, which leaves 1.5 for the edge of a ball of
        // radius 0.5. At speed 30 that takes 0.05 seconds, and the extra 0.06 lets the contact
        // take effect. The velocity must not be zero, since its length is a divisor.
        engine::Body& body = *ball.Get<engine::Body>();
        body.SetPosition(point - engine::Normalized(velocity) * 2.0f);
        body.SetVelocity(velocity);
        RunSeconds(1.5 / glm::length(velocity) + 0.06);
    }

    /// The hit points that it costs.
    float ThrowAtHead(SceneObject& ball, const Sparrer& fighter, float speed) {
        const float before = fighter.hp->currentHp;
        Throw(ball, fighter.parts->GetPartById("head")->GetTransform().Position2D(), {speed, 0});
        return before - fighter.hp->currentHp;
    }
};

TEST_F(Damage, ACharacterDiesOnceAndOnlyAfterItsFirstRun) {
    auto& hp = Spawn<CharacterHp>([](CharacterHp& own) { own.maxHp = 50; });
    Texts heard;
    hp.onCurrentHpChanged.Add([&](float max, float now) { heard.push_back(fmt::format("{}/{}", now, max)); });
    hp.onDead.Add([&](const Ref<SceneObject>& object) { heard.push_back(object->name + " dead"); });
    // Damage before the first run leaves no trace: the first report is still 50/50. Later, 20
    // leaves 30, 99 stops at 0 instead of going below, and neither the last 5 nor the direct call
    // to Dead announces a second death.
    hp.TakeDamage(10);
    RunFrames();
    for (const float damage : {0.0f, 20.0f, 99.0f, 5.0f}) hp.TakeDamage(damage);
    hp.Dead();
    EXPECT_THAT(heard, ElementsAre("50/50", "30/50", "0/50", "Spawned dead"));
}

TEST_F(Damage, AMaskLooksNoFurtherThanItsDirectParent) {
    auto& hp = Spawn<CharacterHp>();
    // The hit points sit on the grandparent, with a bare object between. The mask must not find
    // them there, so the hit is lost without an event, and the same error is expected twice.
    auto& mask = hp.GetObject().AddChild("Between").AddChild("Part").Add<DamageableMask>();
    mask.onTakeDamage.Add([] { ADD_FAILURE(); });
    RunFrames();
    mask.TakeDamage(5);
    EXPECT_EQ(hp.currentHp, hp.maxHp);
    EXPECT_EQ(TakeErrors(), Texts(2, "Damageable mask cannot work if no has damageable parent"));
}

TEST_F(Damage, AHitPartFlashesAndASecondHitStartsAgain) {
    const SceneObject& part = SpawnFighter().parts->BodyPart().GetObject();
    const RagdollPartGraphic& graphic = *part.Get<RagdollPartGraphic>();
    const Color flash = part.Get<RagdollPartTakeDamageEffect>()->effectColor;
    for (int hit = 0; hit < 2; ++hit) {
        part.Get<Damageable>()->TakeDamage(1);
        RunFrames();
        EXPECT_EQ(graphic.spriteRenderer->color, flash);
        // The colour is about halfway back here, so the second hit lands in mid-fade. It must
        // restore the full flash and restart the fade, or blue would miss the midpoint on the
        // second pass.
        RunSeconds(0.325);
        EXPECT_NEAR(graphic.spriteRenderer->color.b, (graphic.originColor.b + flash.b) / 2, 0.03f);
    }
    RunSeconds(0.35);
    EXPECT_EQ(graphic.spriteRenderer->color, graphic.originColor);
}

TEST_F(Damage, AHarderHitHurtsPushesAndSparksMore) {
    const auto strike = [&](float x, float mass, float speed) {
        const Sparrer fighter = SpawnFighter(x);
        SceneObject& ball = Ball({}, mass);
        ball.Get<CollisionSendDamage>()->multiplyDamage = 2;
        const float damage = ThrowAtHead(ball, fighter, speed);
        const engine::ParticleSystem& star = *ball.Get<CollisionVFX_ExplosionStar>()->particleSystem;
        EXPECT_EQ(star.ParticleCount(), 1);
        EXPECT_TRUE(engine::SoundManager::IsPlaying("battle/body_hit"));
        return Vec3(damage, star.startSizeMultiplier, fighter.parts->OverAllVelocity().x);
    };
    const Vec3 soft = strike(-20, 0.1f, 10);
    const Vec3 hard = strike(-60, 5, 60);
    EXPECT_THAT(Vec2(soft), IsNear(Vec2(8, 1), 1e-3));
    EXPECT_THAT(Vec2(hard), IsNear(Vec2(40, 1.6f), 1e-3));
    EXPECT_GT(soft.z, 30);
    EXPECT_GT(hard.z, 3 * soft.z);
}

TEST_F(Damage, AfterAHitNoContactCountsUntilTheRestIsOver) {
    const Sparrer fighters[] = {SpawnFighter(-60), SpawnFighter(-40), SpawnFighter(-20)};
    SceneObject& ball = Ball();
    Throw(ball, {20, 0}, {0, -30});
    EXPECT_GT(ThrowAtHead(ball, fighters[0], 30), 0) << "the ignored floor starts no rest";
    // This throw arrives about 0.1 seconds after the last hit, still within the rest. The ball
    // then waits in the air, away from the fighters, until the rest has run out.
    EXPECT_EQ(ThrowAtHead(ball, fighters[1], 30), 0);
    ball.transform.SetPosition(Vec2(0, 40));
    RunSeconds(0.4);
    EXPECT_GT(ThrowAtHead(ball, fighters[2], 30), 0);
}

TEST_F(Damage, TheTwoIgnoreListsSpareAFighterTheWholeHitOrOnlyItsDamage) {
    const Sparrer unhit = SpawnFighter(-40);
    const Sparrer unhurt = SpawnFighter(-20);
    SceneObject& ball = Ball();
    int hits = 0;
    ball.Get<CollisionImpulseForce>()->onImpulseForce.Add([&] { ++hits; });
    // The first list drops the contact before the impulse event, so no rest begins and the next
    // throw can count without a wait. The second list lets the event through and withholds only
    // the damage.
    ball.Get<CollisionImpulseForce>()->IgnoreRagdollPartManager(*unhit.parts);
    ball.Get<CollisionSendDamage>()->IgnoreRagdollPartManager(*unhurt.parts);
    EXPECT_EQ(ThrowAtHead(ball, unhit, 30), 0);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(ThrowAtHead(ball, unhurt, 30), 0);
    EXPECT_EQ(hits, 1);
}

TEST_F(Damage, AProjectileWithoutRecoilSurvivesWallsAndGoesWithItsHitLeavingTheStar) {
    const Sparrer fighter = SpawnFighter(-20);
    const Ref<SceneObject> ball = Ball({.recoil = false, .ignoreEnvironment = false, .destroys = true});
    // Fetched while the ball still exists, because the hit destroys the ball and the star is then
    // followed on its own.
    const auto star = ball->Get<CollisionVFX_ExplosionStar>()->particleSystem;
    Throw(*ball, {20, 0}, {0, -30});
    ASSERT_TRUE(ball);
    EXPECT_GT(ThrowAtHead(*ball, fighter, 30), 0);
    EXPECT_FALSE(ball);
    EXPECT_EQ(star->ParticleCount(), 1);
    RunSeconds(1.1);
    EXPECT_FALSE(star);
}

TEST_F(Damage, AHazardKillsAtAnyTouchButATriggerOnlyByABodyPart) {
    const auto touch = [&](const Sparrer& fighter, Vec2 point, bool trigger) {
        SceneObject& hazard = AddBlock(point, {0.6f, 0.6f});
        hazard.Get<engine::Collider>()->isTrigger = trigger;
        hazard.Add<CollisionKillCharacter>();
        RunFrames(3);
        hazard.DestroyNow();
        EXPECT_EQ(fighter.controller->active(), fighter.hp->currentHp > 0);
        return fighter.hp->currentHp == 0;
    };
    const Sparrer first = SpawnFighter(-40);
    const Sparrer second = SpawnFighter(-20);
    RunSeconds(1);
    // A point 4 units along the weapon. The first fighter must survive the trigger there before
    // the solid block kills it, so those two calls can't be swapped.
    const Vec2 blade = first.weapon->GetTransform().ToWorld().Point({4, 0});
    EXPECT_FALSE(touch(first, blade, true));
    EXPECT_TRUE(touch(first, blade, false));
    EXPECT_TRUE(touch(second, second.parts->BodyPoint(), true));
}

}  // namespace
}  // namespace game
