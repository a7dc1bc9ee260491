/*
 * Tests the weapons that leave the hand: bombs, the boomerang, and the bow's normal and big
 * arrows. A test throws or aims, checks what was launched and that a repeated throw adds nothing,
 * and then waits for the hit, the return or the end of the cooldown. Some tests move the thrown
 * body by hand to bring about a contact at a known moment. Damage is read from the target's
 * remaining health.
 */
#include "ragdoll/weapons/bomb/bomb.hpp"
#include "ragdoll/weapons/bomb/bomb_through.hpp"
#include "ragdoll/weapons/boomerang.hpp"
#include "ragdoll/weapons/bow/arrows.hpp"
#include "ragdoll/weapons/bow/bow.hpp"
#include "support/weapon_test.hpp"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Bombs = WeaponTest;

TEST_F(Bombs, ItGoesOffOnABodyLongBeforeItsFuseEnds) {
    const Bomb& bomb = Arm<Bomb>("bomb");
    const Sparrer target = SpawnTarget(16);
    // A push of 0.3 still throws at full force, as the speed below shows, and the call after it
    // must not throw a second bomb.
    Fire(kRight * 0.3f);
    Fire();
    ASSERT_THAT(FindAll<BombThrough>(), SizeIs(1));
    EXPECT_THAT(FindAll<BombThrough>()[0]->rigidbody->Velocity(), IsNear(kRight * bomb.throughForce, 0.01));
    // While the bomb is away the hand is empty, so neither its icon nor its collider for normal
    // attacks may stay on.
    EXPECT_FALSE(bomb.bombNormalIcon->IsActive());
    EXPECT_FALSE(bomb.colliderNormalAttack->IsEnabled());

    Hold(0.5);
    EXPECT_THAT(FindAll<BombThrough>(), IsEmpty());
    // One explosion may hurt a fighter only once, however many of its parts are in reach.
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::StartsWith("Damage: ")).Times(1));
    EXPECT_LT(target.hp->currentHp, 90);
}

TEST_F(Bombs, OnTheFloorItWaitsForItsFuseAndOnlyPushesItsThrower) {
    Arm("bomb");
    Fire({0, -1});
    const Ref<BombThrough> thrown = FindAll<BombThrough>().at(0);
    // The bomb lies on the floor until 0.1 seconds before its end, which shows that touching the
    // floor doesn't set it off.
    Hold(thrown->lifeTime - 0.1);
    ASSERT_TRUE(thrown);
    // Put 3 units to the right of its thrower, the bomb must push it to the left, hence the
    // negative speed below.
    thrown->rigidbody->SetPosition(m_owner.parts->BodyPoint() + Vec2(3, 0));
    Hold(0.2);
    EXPECT_FALSE(thrown);
    EXPECT_LT(m_owner.parts->BodyVelocity().x, -10);
    Hold(1);
}

TEST_F(Bombs, TheNextOneIsSpecialAtItsRateAndThenReachesFarther) {
    Bomb& bomb = Arm<Bomb>("bomb");
    std::vector<float> radii;
    // The rate decides about the next bomb, not the one being thrown. The first round throws the
    // bomb loaded at the start and makes the next one special, so radii[1] belongs to the special
    // one.
    for (const float rate : {100.1f, 0.0f}) {
        bomb.bombSpecialRate = rate;
        Fire();
        radii.push_back(FindAll<BombThrough>().back()->explosionRange->explosionSimulation.explosionRadius);
        Hold(bomb.coolDown + 0.1);
        EXPECT_EQ(bomb.bombSpecialIcon->IsActive(), rate > 0);
        EXPECT_EQ(bomb.bombNormalIcon->IsActive(), rate == 0);
        // The collider comes back on with each new bomb and must still ignore its owner's body.
        EXPECT_TRUE(bomb.colliderNormalAttack->Ignores(*m_owner.parts->BodyPart().GetListCollider()[0]));
        EXPECT_TRUE(bomb.colliderNormalAttack->IsEnabled());
    }
    EXPECT_GT(radii[1], radii[0]);
}

using Boomerangs = WeaponTest;

TEST_F(Boomerangs, ItSpinsOutHitsAndIsCaughtForAnotherThrow) {
    const Boomerang& boomerang = Arm<Boomerang>("boomerang");
    engine::Body& fly = *boomerang.boomerangFly;
    const Sparrer target = SpawnTarget(25);
    for (const Vec2& direction : {kRight, engine::DirectionOf(120)}) {
        Fire(direction * 0.5f);
        // A second throw in the opposite direction must be ignored while the boomerang is out.
        Fire(-direction);
        EXPECT_THAT(fly.Velocity(), IsNear(direction * boomerang.fireForce, 0.01));
        EXPECT_GT(std::abs(fly.AngularVelocity()), 1080);
        // The body has one mass in flight and another in the hand, and has to change back when it
        // is caught.
        EXPECT_EQ(fly.mass, boomerang.boomerangFlyFlyMass);
        Hold(0.25);
        EXPECT_GT(glm::distance(fly.Position(), m_owner.parts->BodyPoint()), 15);

        ASSERT_TRUE(RunUntil([&] { return !boomerang.usingSkill(); }, 4));
        Hold(0.5);
        EXPECT_EQ(fly.mass, boomerang.boomerangFlynormalMass);
        // Once caught, the flying body must lie on the held weapon again, in place and in
        // direction, or the next throw would start from the wrong spot.
        EXPECT_THAT(fly.GetTransform().Position(), IsNear(boomerang.GetTransform().Position(), 0.1));
        EXPECT_THAT(fly.GetTransform().Right(), IsNear(boomerang.GetTransform().Right(), 0.1));
    }
    // Checked after both throws, of which only the first goes towards the target.
    EXPECT_LT(target.hp->currentHp, 100);
}

TEST_F(Boomerangs, ALedgeOnItsWayHomeHoldsItOnlyForAWhile) {
    const Boomerang& boomerang = Arm<Boomerang>("boomerang");
    engine::Body& fly = *boomerang.boomerangFly;
    const auto caught = [&] { return !boomerang.usingSkill(); };
    Fire({0, 1});
    Hold(0.3);
    // The ledge appears only when the boomerang is already above, so it blocks the way back and
    // not the way out. Its top is at 21, and the boomerang must still be over it 0.7 seconds
    // later.
    const auto& ledge = *AddBlock({kStart, 20}, {30, 2}).Get<engine::Collider>();
    EXPECT_FALSE(RunUntil(caught, 0.7));
    EXPECT_GT(fly.Position().y, 21);
    EXPECT_TRUE(RunUntil(caught, 3));
    Hold(0.5);
    // The boomerang gets past by ignoring the ledge. That must be undone after the catch, or later
    // throws would pass through it.
    EXPECT_FALSE(fly.Colliders().front()->Ignores(ledge));
}

using Bows = WeaponTest;

TEST_F(Bows, AHeldAimDrawsTheStringAndShootsAgainAndAgain) {
    m_owner = SpawnFighter(kStart, "bow");
    const Bow& bow = dynamic_cast<Bow&>(*m_owner.weapon);
    const Vec3 rest = bow.dayCung->points[1];
    // An aim of 0.04 is too weak to draw the bow however long it is held, while 0.05 is enough.
    Steer(m_owner, kRight * 0.04f, 1.2);
    EXPECT_THAT(FindAll<ArrowNormal>(), IsEmpty());

    Steer(m_owner, kRight * 0.05f, 0.7);
    EXPECT_THAT(FindAll<ArrowNormal>(), IsEmpty());
    // After 0.7 seconds the middle of the string is pulled back, but no arrow is out. It leaves
    // within the next 0.1, and the string returns to rest.
    EXPECT_LT(bow.dayCung->points[1].x, rest.x - 0.5f);
    Steer(m_owner, kRight, 0.1);
    ASSERT_THAT(FindAll<ArrowNormal>(), SizeIs(1));
    EXPECT_GT(FindAll<ArrowNormal>()[0]->rigidbody2D->Velocity().x, 50);
    EXPECT_THAT(bow.dayCung->points[1], IsNear(rest, 0.01));

    // The next arrow needs the cooldown and then a full draw of about 0.8 seconds.
    Steer(m_owner, kRight * 0.05f, bow.normalFireCooldown + 0.9);
    EXPECT_THAT(FindAll<ArrowNormal>(), SizeIs(2));
    Steer(m_owner, {}, 11.5);
    EXPECT_THAT(FindAll<ArrowNormal>(), IsEmpty());
}

TEST_F(Bows, AnArrowHurtsOnlyWithItsFirstContact) {
    const Template arrows = Arm<Bow>("bow").arrowNormalPrefab;
    const Sparrer target = SpawnTarget(60);
    // Puts the arrow 10 units to the left of the target, sends it at the torso, and returns the
    // health lost in the following second.
    const auto sendAtTarget = [&](const ArrowNormal& arrow) {
        const float before = target.hp->currentHp;
        arrow.rigidbody2D->SetRotation(0);
        arrow.rigidbody2D->SetPosition(target.parts->BodyPoint() - Vec2(10, 0));
        arrow.rigidbody2D->SetVelocity({80, 0});
        RunSeconds(1);
        return before - target.hp->currentHp;
    };
    // This arrow is shot into the floor first, which uses up its one harmful contact.
    ArrowNormal& spent = *arrows.InstantiateAt({0, 5}).Get<ArrowNormal>();
    spent.Fire({0, -1}, 10);
    RunSeconds(0.5);
    EXPECT_EQ(sendAtTarget(spent), 0);

    ArrowNormal& fresh = *arrows.InstantiateAt({0, 30}).Get<ArrowNormal>();
    // Fired without force, this arrow has touched nothing before it is sent at the target. The
    // first hit must hurt and the second must not.
    fresh.Fire(kRight, 0);
    EXPECT_GT(sendAtTarget(fresh), 0);
    EXPECT_EQ(sendAtTarget(fresh), 0);
}

TEST_F(Bows, TheBigArrowGrowsAndFliesStraightAlongTheLastAim) {
    Arm("bow");
    const Sparrer target = SpawnTarget(70);
    m_owner.controller->Move(kRight);
    // The first call asks for up, yet a single arrow comes out and it flies to the right.
    Fire({0, 1});
    Fire();
    ASSERT_THAT(FindAll<ArrowBig>(), SizeIs(1));
    const Ref<ArrowBig> arrow = FindAll<ArrowBig>()[0];
    const Vec2 start = arrow->rigidbody2D->Position();
    EXPECT_EQ(arrow->GetTransform().LocalScale().x, 0);

    Hold(1.05);
    EXPECT_EQ(arrow->GetTransform().LocalScale().x, 1);
    // The arrow moves at flySpeed from the first moment, even while it is still growing, and
    // doesn't drop on the way.
    EXPECT_THAT(arrow->rigidbody2D->Position(), IsNear(start + kRight * arrow->flySpeed * 1.05f, 1.5));
    Hold(1);
    EXPECT_LT(target.hp->currentHp, 85);
}

}  // namespace
}  // namespace game
