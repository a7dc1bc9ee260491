/*
 * Tests the gun, the katana with its dragon, and the portal gun. Each test arms the fixture's
 * owner or sets up doors, fires or steers for a set time, and then finds the bullets, dragon or
 * doors in the scene to check their place, speed and lifetime. Times are chosen just before and
 * just after the moment when something should change. Most portal tests skip the flight of the
 * bullet and put doors straight where they need them.
 */
#include "content/palette.hpp"
#include "content/weapons/weapons.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/weapons/bow/arrows.hpp"
#include "ragdoll/weapons/bow/bow.hpp"
#include "ragdoll/weapons/gun/gun.hpp"
#include "ragdoll/weapons/katana/katana.hpp"
#include "ragdoll/weapons/portal_gun/portal_gun.hpp"
#include "support/weapon_test.hpp"

namespace game {
namespace {

using testing::SizeIs;

using Guns = WeaponTest;

TEST_F(Guns, AFirmPushFiresOnceASecondInTheOwnersColour) {
    Arm("gun");
    m_owner.root->Get<RagdollPartGraphicManager>()->SetMainColor(palette::Leaf);
    // A push of 0.45 gives no shot in half a second, while 0.5 gives one below, so the threshold
    // lies between them.
    Steer(m_owner, kRight * 0.45f, 0.5);
    EXPECT_THAT(FindAll<GunBullet>(), SizeIs(0));
    Steer(m_owner, kRight * 0.5f, 0.9);
    EXPECT_THAT(FindAll<GunBullet>(), SizeIs(1));
    // One bullet is out after 0.9 seconds of firm aim and the second after 1.1, which pins the
    // interval to about a second.
    Steer(m_owner, kRight * 0.5f, 0.2);
    const auto bullets = FindAll<GunBulletNormal>();
    ASSERT_THAT(bullets, SizeIs(2));
    EXPECT_EQ(bullets[0]->spriteRenderer->color, palette::Leaf);
}

TEST_F(Guns, TheSkillFansOutThreeBulletsThatEndOnWhatTheyHit) {
    const float aim = Arm("gun").GetTransform().Angle();
    const Sparrer target = SpawnTarget(25);
    Fire();
    // The second call comes at once and must add nothing: three bullets are expected, not six.
    Fire();
    Hold(0.1);
    const auto bullets = FindAll<GunBulletSkill>();
    ASSERT_THAT(bullets, SizeIs(3));
    // The order of the bullets matters here: the middle one comes first, then the one turned 15
    // degrees up, then the one turned 15 degrees down. For an aim of 10 degrees they fly at 10, 25
    // and -5.
    for (const auto& [index, spread] : {std::pair(0u, 0.0f), {1u, 15.0f}, {2u, -15.0f}}) {
        EXPECT_THAT(bullets[index]->rigidbody2D->Velocity(), IsNear(engine::DirectionOf(aim + spread) * 50.0f, 0.1));
    }
    Hold(3);
    EXPECT_LT(target.hp->currentHp, 100);
    EXPECT_THAT(FindAll<GunBullet>(), SizeIs(0));
}

using Katanas = WeaponTest;

TEST_F(Katanas, TheDragonLeavesAlongTheBladeWhenTheStickIsLetGoAndBites) {
    const Ref<Dragon> dragon = Arm<Katana>("katana", -kRight).dragon;
    const Sparrer target = SpawnTarget(-25);
    EXPECT_FALSE(dragon->GetObject().IsActive());
    // The stick is let go before the shot, so the dragon has no aim to follow and must take its
    // direction from the blade, which points left towards the target.
    m_owner.controller->Move({});
    Fire();
    Steer(m_owner, {}, 1.9);
    EXPECT_LT(target.hp->currentHp, 100);
    EXPECT_TRUE(dragon->GetObject().IsActive());
    // The dragon is still out after 1.9 seconds and gone after 2.1, so it lasts about two.
    Steer(m_owner, {}, 0.2);
    EXPECT_FALSE(dragon->GetObject().IsActive());

    // The dragon must not outlive its owner. The reference tests false once its object has been
    // destroyed.
    m_owner.root->Destroy();
    RunFrames(2);
    EXPECT_FALSE(dragon);
}

TEST_F(Katanas, TheDragonBendsToTheStickEvenStraightBackAndPassesThroughItsOwner) {
    const Ref<Dragon> dragon = Arm<Katana>("katana").dragon;
    Fire();
    Hold(0.3);
    // The stick now points exactly against the flight, where neither side is the shorter way
    // round. The dragon must still pick one and come about in 0.4 seconds.
    Steer(m_owner, -kRight, 0.4);
    EXPECT_THAT(dragon->rigidbody2D->Velocity(), IsNear(-kRight * dragon->maxSpeed, 1));

    // The dragon is put 4 units to the right of its owner while flying left. Half a second without
    // the stick has to carry it maxSpeed / 2 to the left, which it can't reach if the owner's body
    // stops it.
    const float behind = m_owner.parts->BodyPoint().x + 4;
    dragon->rigidbody2D->SetPosition({behind, m_owner.parts->BodyPoint().y});
    Steer(m_owner, {}, 0.5);
    EXPECT_NEAR(dragon->rigidbody2D->Position().x, behind - dragon->maxSpeed / 2, 1.5);

    // The dragon heads left, at 180 degrees, and the stick asks for 90. After 0.05 seconds the
    // angle must lie between the two, so it bends and doesn't jump. With the stick released it
    // keeps the angle it has reached.
    Steer(m_owner, {0, 1}, 0.05);
    const float turning = dragon->GetTransform().Angle();
    EXPECT_THAT(turning, testing::AllOf(testing::Gt(100), testing::Lt(170)));
    Steer(m_owner, {}, 0.3);
    EXPECT_NEAR(dragon->GetTransform().Angle(), turning, 10);
}

class PortalGuns : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        m_gun = Arm<PortalGun>("portal gun");
    }

    /// As if a bullet had ended there.
    Ref<PortalDoor> PlaceDoor(Vec2 place) {
        // The bullet only serves to hand its position to the gun and never gets to fly. The door
        // is then taken from the end of the list, which relies on the newest one standing last.
        SceneObject& bullet = m_gun->portalBulletTemplate.InstantiateAt(place);
        m_gun->OnBulletEnd(*bullet.Get<PortalBullet>());
        bullet.Destroy();
        RunFrames();
        return FindAll<PortalDoor>().back();
    }

    static bool LooksClosed(const Ref<PortalDoor>& door) {
        return door->GetObject().Get<PortalDoorVisualization>()->doorClosingVisual->IsActive();
    }

    Ref<PortalGun> m_gun;
};

TEST_F(PortalGuns, AShotMakesADoorWhereItStrikesOrWhereItsTimeIsUp) {
    const Vec2 muzzle = m_gun->gunHead->transform.Position2D();
    // Nothing stands in the way to the right, so this door opens where the bullet's time runs out,
    // 60 units from the muzzle. The second shot goes straight down and must open its door close to
    // the floor.
    Fire(kRight * 0.3f);
    Hold(5.2);
    Fire({0, -1});
    Hold(0.3);
    const auto doors = FindAll<PortalDoor>();
    ASSERT_THAT(doors, SizeIs(2));
    EXPECT_THAT(doors[0]->GetTransform().Position2D(), IsNear(muzzle + kRight * 60.0f, 1.5));
    EXPECT_NEAR(doors[1]->GetTransform().Position().y, 0.7, 0.3);
}

TEST_F(PortalGuns, DoorsAlternatePairUpReplaceTheOldestAndExpire) {
    const auto first = PlaceDoor({0, 40});
    // A lone door is still there after 8 seconds, but looks closed as long as it has no partner.
    Hold(8);
    EXPECT_TRUE(LooksClosed(first));
    const auto second = PlaceDoor({20, 40});
    EXPECT_FALSE(LooksClosed(first) || LooksClosed(second));
    EXPECT_NE(first->GetObject().name, second->GetObject().name);
    const std::string firstName = first->GetObject().name;
    Hold(3);

    // The third door replaces the first, takes over its name and is joined to the second. So there
    // are two names in turn, and at most one door of each.
    const auto third = PlaceDoor({40, 40});
    EXPECT_FALSE(first);
    EXPECT_EQ(third->GetObject().name, firstName);
    EXPECT_EQ(second->GetConnectedDoor(), third);
    EXPECT_EQ(third->GetConnectedDoor(), second);
    // The second door is now 7.1 seconds old and has expired. The third is only 4.1 seconds old,
    // so it stays, but closes again for want of a partner.
    Hold(4.1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(LooksClosed(third));
}

TEST_F(PortalGuns, AFighterWalksThroughOnceAndItsWeaponNeverGoesAlone) {
    constexpr Vec2 kExit{40, 30};
    const auto entrance = PlaceDoor({kStart + 18, 5});
    int teleports = 0;
    // Both doors raise the same counter, so being sent straight back by the exit would show as a
    // second teleport.
    for (const auto& door : {entrance, PlaceDoor(kExit)}) door->onTeleport.Add(door, [&] { ++teleports; });
    // The fighter walks one frame at a time for at most 3 seconds, so that the loop stops in the
    // very frame of the teleport, before the body has moved away from the exit.
    for (int frame = 0; frame < 180 && teleports == 0; ++frame) Steer(m_owner, kRight, 1.0 / 60);
    EXPECT_THAT(m_owner.parts->BodyPoint(), IsNear(kExit, 1));
    EXPECT_THAT(m_gun->GetTransform().Position2D(), IsNear(kExit, 5));
    EXPECT_GT(m_owner.parts->BodyVelocity().x, 5);
    Hold(1);
    EXPECT_EQ(teleports, 1);
}

TEST_F(PortalGuns, ALooseBodyKeepsItsSpeedAndAClosedDoorLetsItBy) {
    PlaceDoor({0, 40});
    engine::Body& ball = AddBall({-5, 40});
    // With a single door there is nowhere to go. At speed 20 the ball covers 10 units in half a
    // second, from -5 to 5, straight across the door at 0.
    ball.SetVelocity({20, 0});
    Hold(0.5);
    EXPECT_THAT(ball.Position(), IsNear(Vec2(5, 40), 0.5));
    PlaceDoor({40, 60});
    // The doors are now a pair. The ball flies back into the first and must come out of the second
    // still moving left, about 10 units past it.
    ball.SetVelocity({-20, 0});
    Hold(0.6);
    EXPECT_THAT(ball.Position(), IsNear(Vec2(30, 60), 1.5));
}

TEST_F(PortalGuns, ArrowsAndBulletsGoThroughAsWell) {
    PlaceDoor({0, 40});
    PlaceDoor({40, 60});
    Hold(1);  // Anything counts as having gone through at the start.
    auto& bow = WeaponTemplate("bow").Instantiate<Bow>();
    auto& gun = WeaponTemplate("gun").Instantiate<Gun>();
    // Each entry makes its shot at the given point and sends it to the right. The return type is
    // written out because a deduced one would drop the reference.
    const std::vector<std::pair<std::string, std::function<SceneObject&(Vec2)>>> shots{
        {"arrow",
         [&](Vec2 at) -> SceneObject& {
             auto& arrow = *bow.arrowNormalPrefab.InstantiateAt(at).Get<ArrowNormal>();
             arrow.Fire(kRight, bow.normalFireForce);
             return arrow.GetObject();
         }},
        {"big arrow",
         [&](Vec2 at) -> SceneObject& {
             auto& arrow = *bow.arrowBigPrefab.InstantiateAt(at).Get<ArrowBig>();
             arrow.Fire(kRight);
             return arrow.GetObject();
         }},
        {"bullet", [&](Vec2 at) -> SceneObject& {
             auto& bullet = *gun.bulletNormalTemplate.InstantiateAt(at).Get<GunBulletNormal>();
             bullet.Move(kRight);
             return bullet.GetObject();
         }}};
    for (const auto& [name, shoot] : shots) {
        // The shot starts 8 units before the door at {0, 40}. Being right of x = 40 at a height
        // near 60 is only possible by way of both doors.
        const Ref<SceneObject> shot = shoot({-8, 40});
        Hold(0.25);
        ASSERT_TRUE(shot) << name;
        EXPECT_GT(shot->transform.Position().x, 40) << name;
        EXPECT_NEAR(shot->transform.Position().y, 60, 2) << name;
        shot->Destroy();
    }
}

}  // namespace
}  // namespace game
