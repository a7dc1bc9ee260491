/*
 * Sets off explosions near plain bodies and whole fighters, and checks the push, the damage and
 * what becomes of the visual effect. The charges share a radius of 20, a push between 2 and 12 and
 * damage between 10 and 30, so the expected values follow from distance. Plain balls isolate the
 * push, while fighters show that damage counts per character and not per part.
 */
#include "engine/physics/collider.hpp"
#include "ragdoll/damage/explosion_range.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

using engine::Shape;

class Explosions : public FighterTest {
protected:
    ExplosionRange& Charge(Vec2 position) {
        return Spawn<ExplosionRange>([&](ExplosionRange& charge) {
            charge.GetTransform().SetPosition(position);
            charge.explosionSimulation.explosionRadius = 20;
            charge.explosionSimulation.explosionForceMin = 2;
            charge.explosionSimulation.explosionForceMax = 12;
            charge.explosionSimulation.targetLayer = engine::LayerMask::All();
            charge.damageRange = {10, 30};
            charge.explosionVfx = charge.GetObject().AddChild("Blast").Add<engine::ParticleSystem>();
            charge.explosionVfx->burst = 1;
        });
    }

    engine::Body& Ball(Vec2 position, float radius = 1) {
        return Spawn<engine::Body>([&](engine::Body& body) {
            body.GetTransform().SetPosition(position);
            body.GetObject().Add<engine::Collider>(Shape::Circle(radius));
        });
    }
};

TEST_F(Explosions, ThePushFallsOffWithDistanceAndComesOnceForEachCollider) {
    engine::Body& halfway = Ball({10, 40});
    engine::Body& grazed = Ball({-21, 40}, 2);
    engine::Body& beyond = Ball({0, 62});
    engine::Body& twofold = Ball({0, 35});
    twofold.GetObject().Add<engine::Collider>(Shape::Circle(0.5f));
    engine::Body& ignored = Ball({3, 40});
    Explosion2DSimulation& blast = Charge({}).explosionSimulation;
    blast.AddIgnore(halfway);
    // Replaces the earlier list, so the halfway ball is pushed after all, and the repeated body is
    // stored once.
    blast.SetListIgnore(std::vector<Ref<engine::Body>>{ignored, ignored});
    std::vector<Explosion2DInfo> reports;
    blast.onExplosion.Add(halfway, [&](const std::vector<Explosion2DInfo>& pushed) { reports = pushed; });

    blast.Explosion({0, 40, 0});
    // The push falls evenly from 12 at the centre to 2 at distance 20, so distance 10 gives 7. The
    // grazed ball has its centre at 21 but its edge inside, and gets the minimum of 2. At distance
    // 5 the push is 9.5, which two colliders double to 19.
    EXPECT_THAT(halfway.Velocity(), IsNear(Vec2(7, 0), 0.01));
    EXPECT_THAT(grazed.Velocity(), IsNear(Vec2(-2, 0), 0.01));
    EXPECT_THAT(twofold.Velocity(), IsNear(Vec2(0, -19), 0.01));
    EXPECT_EQ(beyond.Velocity(), Vec2(0));
    EXPECT_EQ(ignored.Velocity(), Vec2(0));
    EXPECT_EQ(blast.listIgnore.Items().size(), 1u);
    ASSERT_EQ(reports.size(), 4u);
    // This is 1 - 21 / 20: the report keeps the negative fraction although the push stops at its
    // minimum.
    EXPECT_NEAR(reports[1].delta, -0.05, 1e-4);

    // Listeners hear of a blast that reaches nothing too, and its empty list replaces the old
    // reports.
    blast.Explosion({0, 500, 0});
    EXPECT_TRUE(reports.empty());
}

TEST_F(Explosions, EachFighterIsHurtOnceAndASparedOneIsOnlyPushed) {
    const Sparrer victim = SpawnFighter(10);
    const Sparrer spared = SpawnFighter(-10);
    CharacterHp& bare = Ball({0, 10}).GetObject().Add<CharacterHp>();
    bare.maxHp = 5;
    RunFrames();
    ExplosionRange& charge = Charge({0, 5});
    charge.AddIgnoreDamage(*spared.root);

    charge.Explosion();
    // The loss of about 20 is midway between 10 and 30, as fits a distance of about half the
    // radius. Damage for each part in reach would add up to more.
    EXPECT_NEAR(victim.hp->currentHp, 80, 1.5);
    EXPECT_EQ(spared.hp->currentHp, 100);
    EXPECT_LT(spared.parts->BodyVelocity().x, -3);
    EXPECT_EQ(bare.currentHp, 5) << "it is no fighter's part";
}

TEST_F(Explosions, TheEffectPlaysOutWhereItsChargeWasDestroyed) {
    const Ref<ExplosionRange> charge = Charge({5, 40});
    const auto effect = charge->explosionVfx;
    charge->destroyOnExplosion = true;
    charge->Explosion();
    RunSeconds(0.2);
    EXPECT_FALSE(charge);
    EXPECT_EQ(effect->ParticleCount(), 1);
    EXPECT_EQ(effect->GetTransform().Position2D(), Vec2(5, 40));
    RunSeconds(2);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace game
