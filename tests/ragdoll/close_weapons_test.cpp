/*
 * Arms a fighter with one close-range weapon at a time, works it by stick pushes and skill shots,
 * lets simulated time pass and reads what became of the weapon, its owner and a target. The waits
 * are chosen to fall just before and just after a weapon's own time limits. Weapons with a loose
 * end, such as a ball or a hook, are also checked for keeping it with the owner through a sudden
 * move and for taking it along when they are destroyed.
 */
#include "ragdoll/body/teleport.hpp"
#include "ragdoll/weapons/boxing_gloves.hpp"
#include "ragdoll/weapons/dagger.hpp"
#include "ragdoll/weapons/dual_sword.hpp"
#include "ragdoll/weapons/flail/flail.hpp"
#include "ragdoll/weapons/grapple/grapple.hpp"
#include "support/weapon_test.hpp"

namespace game {
namespace {

using testing::SizeIs;

using CloseWeapons = WeaponTest;

TEST_F(CloseWeapons, TheGlovesFlyOffLeaveTheFistsHarmlessAndComeBack) {
    const BoxingGloves& gloves = Arm<BoxingGloves>("boxing gloves");
    const Sparrer target = SpawnTarget(20);
    // A worn glove is solid and drawn; one that is away is a mere trigger and hidden.
    const auto expectWorn = [&](bool worn) {
        for (const auto& glove : {gloves.glovesLeftInfo, gloves.glovesRightInfo}) {
            EXPECT_EQ(glove->collider2D->isTrigger, !worn);
            EXPECT_EQ(glove->listRenderer.at(0)->IsEnabled(), worn);
        }
    };
    Fire(kRight * 0.3f);
    Hold(0.05);
    ASSERT_THAT(FindAll<BoxingGlovesBullet>(), SizeIs(2));
    // The stick was pushed to 0.3 only, yet the gloves leave at the full fireForce.
    for (const auto& bullet : FindAll<BoxingGlovesBullet>()) {
        EXPECT_NEAR(bullet->rigidbody2D->Velocity().x, gloves.fireForce, 0.01)
            << "nothing of the owner's is in the way";
        EXPECT_TRUE(bullet->rigidbody2D->bullet);
    }
    Hold(1.9);
    expectWorn(false);
    EXPECT_LT(target.hp->currentHp, 100);
    for (const auto& bullet : FindAll<BoxingGlovesBullet>()) {
        EXPECT_FALSE(bullet->rigidbody2D->bullet) << "a landed glove is swept no more, so a kick can't wrench a knee";
    }
    Hold(0.1);
    expectWorn(true);

    // Some 4.9 s after the first shot another one adds no gloves; 0.3 s later a shot adds two to
    // the two still there.
    for (const auto& [wait, bullets] : {std::pair(2.8, 2), {0.3, 4}}) {
        Hold(wait);
        Fire();
        EXPECT_THAT(FindAll<BoxingGlovesBullet>(), SizeIs(bullets));
    }
    // By now the first pair, some ten seconds old, is gone, while the second, about five seconds
    // old, is left.
    Hold(5);
    EXPECT_THAT(FindAll<BoxingGlovesBullet>(), SizeIs(2));
}

TEST_F(CloseWeapons, TheDaggerDashesAsHardAsTheStickWasPushedAndCoolsDownAfterEverySecondDash) {
    const Dagger& dagger = Arm<Dagger>("dagger");
    // True if a dash started, since the body then moves at the stick times skillStartVelocity: a
    // stick of (0.3, 0.4) has length 0.5 and gives half that speed.
    const auto dashes = [&](Vec2 stick) {
        Fire(stick);
        return glm::distance(m_owner.parts->BodyVelocity(), stick * dagger.skillStartVelocity) < 0.01f;
    };
    EXPECT_TRUE(dashes({0.3f, 0.4f}));
    EXPECT_FALSE(dashes(-kRight));
    ASSERT_TRUE(RunUntil([&] { return !dagger.vfxSkill->IsEmitting(); }, dagger.duration + 0.1));
    EXPECT_THAT(m_owner.parts->BodyVelocity(), IsNear(Vec2(0.3f, 0.4f) * dagger.skillEndVelocity, 3));

    // A short wait is enough after the first dash. After the second the whole coolDown has to
    // pass, counted from the dash's end, and a refused try does not start it afresh.
    Hold(0.2);
    EXPECT_TRUE(dashes(kRight));
    Hold(dagger.duration + dagger.coolDown - 0.1);
    EXPECT_FALSE(dashes(-kRight));
    Hold(0.2);
    EXPECT_TRUE(dashes(-kRight));
}

TEST_F(CloseWeapons, BothOfTheDualSwordsBladesFollowTheAimAndCut) {
    const DualSword& swords = Arm<DualSword>("dual sword");
    for (const auto& blade : {swords.weaponRbLeftHand, swords.weaponRbRightHand}) {
        EXPECT_NEAR(blade->GetTransform().Angle(), 0, 25);
        const Sparrer target = SpawnTarget(60);
        const auto other = blade == swords.weaponRbLeftHand ? swords.weaponRbRightHand : swords.weaponRbLeftHand;
        // The other blade is made a trigger so that the damage comes from the blade under test; it
        // is made solid again before its own turn.
        other->Colliders().at(0)->isTrigger = true;
        target.parts->SetPosition(m_owner.parts->BodyPoint() + Vec2(10, 1));
        target.parts->SetVelocityAllPart({-30, 0});
        Hold(0.3);
        EXPECT_LT(target.hp->currentHp, 100);
        target.root->Destroy();
        other->Colliders().at(0)->isTrigger = false;
        Hold(1.5);
    }
}

using Flails = WeaponTest;

TEST_F(Flails, TheBallIsDrawnOutAlongTheAimFallsWithoutOneAndGoesWithItsHandle) {
    const Flail& flail = Arm<Flail>("flail");
    // A Ref of its own, because flail is a plain reference that must not be used once its object
    // is destroyed; the Ref then reads as empty.
    const Ref<FlailBall> ball = flail.flailBall;
    const Vec2 aim = engine::DirectionOf(100);
    Steer(m_owner, aim, 2);
    const Vec2 handle = flail.GetTransform().Position2D();
    EXPECT_THAT(ball->rigidbody2D->Position(), IsNear(handle + aim * ball->maxDistance, 2.5));
    EXPECT_EQ(flail.line->points[1], ball->GetTransform().Position());

    // A stick pushed by only 0.09 counts as no aim, so the ball drops.
    Steer(m_owner, aim * 0.09f, 2.5);
    EXPECT_LT(ball->rigidbody2D->Position().y, 1.5);
    flail.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(ball);
}

TEST_F(Flails, TheBlastHitsOthersOnlyAndPinsTheBall) {
    const Flail& flail = Arm<Flail>("flail");
    engine::Body& ball = *flail.flailBall->rigidbody2D;
    const Sparrer target = SpawnTarget(14);
    // Between the owner and the target, so that the blast has both of them close by.
    const Vec2 place{kStart + 7, 9};
    ball.SetPosition(place);
    const Vec2 ownVelocity = m_owner.parts->OverAllVelocity();
    Fire();
    const float left = target.hp->currentHp;
    // A second shot straight after the first must do nothing, as the unchanged health shows.
    Fire();
    EXPECT_LT(left, 100);
    EXPECT_EQ(target.hp->currentHp, left);
    EXPECT_GT(target.parts->BodyVelocity().x, 3);
    EXPECT_EQ(m_owner.parts->OverAllVelocity(), ownVelocity);

    Steer(m_owner, -kRight, flail.duration - 0.1);
    EXPECT_THAT(ball.Position(), IsNear(place, 0.3));
    Steer(m_owner, -kRight, 1);
    EXPECT_LT(ball.Position().x, place.x - 10);
}

TEST_F(Flails, EvenAPinnedBallFollowsItsOwnerThroughATeleport) {
    const Flail& flail = Arm<Flail>("flail");
    Fire();
    Teleport(*m_owner.parts, m_owner.parts->BodyPoint() + kRight * 30.0f);
    RunFrames(10);
    EXPECT_THAT(flail.flailBall->rigidbody2D->Position(), IsNear(m_owner.parts->BodyPoint(), 3));
}

TEST_F(Flails, ABallThatALedgeKeepsFromItsHandleComesThroughIt) {
    const Flail& flail = Arm<Flail>("flail");
    engine::Body& ball = *flail.flailBall->rigidbody2D;
    const Vec2 up{0, 1};
    // The block is 2 high about y = 20, so its top is at 21.
    const auto& ledge = *AddBlock({kStart, 20}, {30, 2}).Get<engine::Collider>();
    ball.SetPosition({kStart + 2, 23});
    Steer(m_owner, up, 0.8);
    EXPECT_GT(ball.Position().y, 21) << "at first it rests on the ledge";
    Steer(m_owner, up, 3);
    EXPECT_THAT(ball.Position(), IsNear(flail.GetTransform().Position2D() + up * flail.flailBall->maxDistance, 2.5));
    EXPECT_FALSE(ball.Colliders().front()->Ignores(ledge)) << "and then it is solid again";
}

class Grapples : public WeaponTest {
protected:
    using enum Grapple::WeaponState;

    // Also used the other way round: a false result means that the state was not reached in all
    // that time.
    bool Reaches(const Grapple& grapple, Grapple::WeaponState state, double seconds) {
        return RunUntil([&] { return grapple.weaponState() == state; }, seconds);
    }
};

TEST_F(Grapples, AHookInAWallPullsTheFighterThere) {
    const Grapple& grapple = Arm<Grapple>("grapple");
    AddBlock({kStart + 40, 30}, {10, 30});
    Fire(engine::DirectionOf(35));
    // Fired while the hook is in flight, this must neither call it back nor turn it round.
    Fire(-kRight);
    ASSERT_TRUE(Reaches(grapple, PullBodyToHook, 1));
    RunFrames(2);
    const Vec2 hold = grapple.grappleHook->rigidbody2D->Position();
    // The wall's near face: its centre at 40 less half its width of 10.
    EXPECT_NEAR(hold.x, kStart + 35, 2);
    ASSERT_TRUE(Reaches(grapple, Normal, 1.5));
    EXPECT_THAT(m_owner.parts->BodyPoint(), IsNear(hold, 8));
    Hold(1.5);
}

TEST_F(Grapples, AHookThatMeetsNothingIsReeledInAndStillBelongsToTheFighter) {
    const Grapple& grapple = Arm<Grapple>("grapple");
    const Ref<GrappleHook> hook = grapple.grappleHook;
    Fire(engine::DirectionOf(30));
    ASSERT_TRUE(Reaches(grapple, PullHookToBody, 1));
    EXPECT_NEAR(grapple.GetDistanceToHook(), grapple.hookMaxLength, 4);
    // A contact on the way back must not make the hook catch.
    hook->onContactEnter.Invoke({});
    EXPECT_EQ(grapple.weaponState(), PullHookToBody);
    ASSERT_TRUE(Reaches(grapple, Normal, 1));
    EXPECT_NEAR(m_owner.parts->BodyPoint().x, kStart, 4);

    Hold(0.3);
    m_owner.parts->SetPosition({40, 30});
    EXPECT_LT(grapple.GetDistanceToHook(), 2.5);
    grapple.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(hook);
}

TEST_F(Grapples, ABlockedPullIsGivenUp) {
    const Grapple& grapple = Arm<Grapple>("grapple");
    const Sparrer target = SpawnTarget(40);
    Fire({});
    ASSERT_TRUE(Reaches(grapple, PullBodyToHook, 1));
    EXPECT_LT(target.hp->currentHp, 100);
    // Stands from the ground up to 80, right between the fighter and the hook.
    AddBlock({kStart + 20, 40}, {10, 80});
    // The pull is still going after 1.5 s, the time allowed for the free one at the wall, and ends
    // within giveUpAfter more.
    EXPECT_FALSE(Reaches(grapple, Normal, 1.5));
    EXPECT_TRUE(Reaches(grapple, Normal, grapple.giveUpAfter));
    Hold(0.5);
    EXPECT_LT(grapple.GetDistanceToHook(), 2.5);
}

}  // namespace
}  // namespace game
