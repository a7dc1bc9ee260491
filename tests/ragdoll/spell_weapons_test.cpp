/*
 * Tests the sceptre with its wall, blast and teleport, the guitar's three notes, the ice cream's
 * mountain, and the relief that lets a strained fighter fall through an obstacle. A weapon is
 * armed and set to one skill, fired, and then held for a time that reaches just past the expected
 * effect. Reference points such as the sceptre's head are taken before the shot, because the
 * effects move the fighter and the weapon. Balls and blocks are added where a test needs a plain
 * body or scenery.
 */
#include "engine/physics/physics.hpp"
#include "ragdoll/body/crush_relief.hpp"
#include "ragdoll/weapons/guitar/guitar.hpp"
#include "ragdoll/weapons/ice_cream/ice_mountain.hpp"
#include "ragdoll/weapons/screpter/screpter.hpp"
#include "support/weapon_test.hpp"

namespace game {
namespace {

class Sceptres : public WeaponTest {
protected:
    Screpter& Load(Screpter::SkillType type, Vec2 aim = kRight) {
        auto& screpter = Arm<Screpter>("screpter", aim);
        // The field and the active skill have to agree, so one expression sets both.
        screpter.ActiveSkill(screpter.skillType = type);
        return screpter;
    }
};

TEST_F(Sceptres, AWallSlidesOutAlongTheSceptreAndGoesAfterThreeSeconds) {
    const Screpter& screpter = Load(Screpter::SkillType::Wall);
    const Vec2 head = screpter.screpterHead->transform.Position2D();
    // The shot asks for the left while the sceptre points right. The wall is looked for on the
    // right, so it must follow the sceptre and not the direction given here.
    Fire(-kRight);
    const auto growing = FindAll<CrushRelief>();
    ASSERT_THAT(growing, testing::SizeIs(1));
    EXPECT_EQ(growing[0]->GetTransform().LocalScale(), Vec3(0)) << "it grows out of nothing";
    Hold(0.5);
    // The ray starts 2 units in front of the head, clear of the sceptre itself, and looks 10 units
    // ahead for the wall.
    const auto wall = engine::Physics::Raycast(head + kRight * 2.0f, kRight, 10);
    ASSERT_TRUE(wall);
    const Ref<SceneObject> object = wall->collider->GetObject();
    EXPECT_THAT(object->transform.Position2D(), IsNear(head + kRight * 5.0f, 1));
    EXPECT_EQ(object->transform.LocalScale(), Vec3(1));
    EXPECT_FALSE(screpter.bulletWall->GetObject().IsActive());
    EXPECT_THAT(screpter.screpterHead->transform.Position2D(), IsNear(head, 1.5)) << "the wall leaves it behind";
    // This makes 3.1 seconds since the shot, just past the wall's three.
    Hold(2.6);
    EXPECT_FALSE(object);
}

TEST_F(Sceptres, EachSpellHasItsCooldownAfterWhichOneBulletWaitsAtTheHead) {
    using enum Screpter::SkillType;
    auto& screpter = Arm<Screpter>("screpter");
    // Boom comes twice, the second time after another spell, so that changing back to an earlier
    // spell is covered too.
    for (const auto& [type, coolDown] : {std::pair(Boom, 4.0), {Teleport, 3.0}, {Boom, 4.0}, {Wall, 3.0}}) {
        screpter.ActiveSkill(screpter.skillType = type);
        Fire();
        // The white trail must still show 0.1 seconds before the cooldown ends and be gone 0.4
        // seconds after it.
        Hold(coolDown - 0.1);
        EXPECT_TRUE(screpter.trailWhite->IsActive());
        Hold(0.5);
        EXPECT_FALSE(screpter.trailWhite->IsActive());
        for (const auto& bullet : screpter.GetObject().GetAllInChildren<ScrepterFlyingBullet>()) {
            EXPECT_THAT(bullet->GetTransform().Position2D(),
                        IsNear(screpter.screpterHead->transform.Position2D(), 0.1));
        }
        // Compared with the skill the sceptre holds now, not with the one just cast, so the check
        // holds even if the skill has changed since. One bullet is active, the one that belongs to
        // that skill.
        EXPECT_EQ(screpter.bulletWall->GetObject().IsActive(), screpter.skillType == Wall);
        EXPECT_EQ(screpter.bulletBoom->GetObject().IsActive(), screpter.skillType == Boom);
        EXPECT_EQ(screpter.bulletTeleport->GetObject().IsActive(), screpter.skillType == Teleport);
    }
}

TEST_F(Sceptres, TheBlastThrowsTheOpponentButNotTheOwnerAndHurtsNeither) {
    Load(Screpter::SkillType::Boom);
    const Sparrer target = SpawnTarget(16);
    const Vec2 before = m_owner.parts->BodyPoint();
    Fire();
    Hold(1.2);
    EXPECT_GT(target.parts->BodyPoint().x, before.x + 26);
    EXPECT_THAT(m_owner.parts->BodyPoint(), IsNear(before, 3));
    EXPECT_EQ(target.hp->currentHp, 100);
}

TEST_F(Sceptres, ATeleportTakesOwnerAndSceptreTheWholeWayInOnePiece) {
    const Screpter& screpter = Load(Screpter::SkillType::Teleport, engine::DirectionOf(30));
    // The goal is worked out before the shot, 45 units from the head along the sceptre, because
    // the teleport moves the sceptre as well.
    const Vec2 end = screpter.screpterHead->transform.Position2D() + Vec2(screpter.GetTransform().Right()) * 45.0f;
    Fire();
    Hold(1.55);
    EXPECT_THAT(m_owner.parts->BodyPoint(), IsNear(end, 2));
    // The sceptre gets a wider margin than the body, as it is held away from it.
    EXPECT_THAT(screpter.GetTransform().Position2D(), IsNear(end, 6));
}

TEST_F(Sceptres, ATeleportIntoACornerLeavesNoLimbInTheWall) {
    Load(Screpter::SkillType::Teleport, engine::DirectionOf(-15));
    // The block is 10 wide round kStart + 25, so its near face stands at kStart + 20, and it
    // reaches from the floor up to 40. Aimed 15 degrees down, the bullet ends in the corner
    // between floor and wall.
    AddBlock({kStart + 25, 20}, {10, 40});
    Fire();
    Hold(1.55);
    EXPECT_GT(m_owner.parts->BodyPoint().x, kStart + 10);
    // The torso alone would not do: a limb could still hang in the wall or below the floor, so
    // each jointed body is checked against both.
    for (const auto& body : m_owner.parts->JointedBodies()) {
        EXPECT_LT(body->Position().x, kStart + 20);
        EXPECT_GT(body->Position().y, 0);
    }
}

TEST_F(Sceptres, ATeleportShotFromInsideSceneryLeavesItsOwnerWhereItStood) {
    Screpter& screpter = Load(Screpter::SkillType::Teleport);
    // Blocks round the head, given as centre from the head and size. Near one's far side, the bullet is pressed out
    // beyond it; in the seam of two, it is pressed from both sides and slides along inside them, as it can in a map's
    // ground.
    const std::vector<std::vector<std::pair<Vec2, Vec2>>> cases{
        {{{-0.5f, 0}, {3, 8}}},
        {{{28, 1.9f}, {60, 4}}, {{28, -2.1f}, {60, 4}}},
    };
    for (const auto& blocks : cases) {
        // Measured anew in each round, since the blocks are placed relative to the head and the
        // fighter may have shifted a little.
        const Vec2 head = screpter.screpterHead->transform.Position2D();
        const Vec2 stood = m_owner.parts->BodyPoint();
        std::vector<Ref<SceneObject>> scenery;
        scenery.reserve(blocks.size());
        for (const auto& [center, size] : blocks) scenery.emplace_back(AddBlock(head + center, size));
        Fire();
        Hold(1.55);
        // Without this check, a shot that was never fired would pass the test as well.
        EXPECT_TRUE(screpter.trailWhite->IsActive()) << "it was cast";
        EXPECT_THAT(m_owner.parts->BodyPoint(), IsNear(stood, 1.5f)) << "it stays where it stood";
        // In both cases the blocks begin 2 units before the head: -0.5 - 3 / 2 and 28 - 60 / 2 are
        // both -2. No body may have got past that face.
        for (const auto& body : m_owner.parts->JointedBodies()) EXPECT_LT(body->Position().x, head.x - 2);
        for (const auto& block : scenery) block->Destroy();
        // Together with the 1.55 seconds above this outlasts the teleport's cooldown of 3, so the
        // next round can fire again.
        Hold(2);
        screpter.ActiveSkill(screpter.skillType = Screpter::SkillType::Teleport);
    }
}

TEST_F(Sceptres, HidingTheBulletCallsTheTeleportOff) {
    const Screpter& screpter = Load(Screpter::SkillType::Teleport);
    Fire();
    Hold(1);
    // The bullet is hidden in mid-flight and then the skill is made active again. Neither may
    // bring back the jump that was under way, so the owner has to be near its start after 2
    // seconds.
    screpter.bulletTeleport->GetObject().SetActive(false);
    screpter.ActiveSkill(Screpter::SkillType::Teleport);
    Hold(1);
    EXPECT_LT(m_owner.parts->BodyPoint().x, kStart + 10);
}

class Guitars : public WeaponTest {
protected:
    // The guitar only offers a random choice, so it is repeated until the wanted note comes up.
    Guitar& Tune(Guitar::SkillType type) {
        auto& guitar = Arm<Guitar>("guitar");
        while (guitar.skillType != type) guitar.RandomSkillType();
        return guitar;
    }
};

TEST_F(Guitars, TheGreenNoteLiftsFriendAndFoeForThreeSeconds) {
    const Guitar& guitar = Tune(Guitar::SkillType::Up);
    EXPECT_EQ(guitar.spriteRendererProgress->color, guitar.bulletUpProgressColor);
    const Sparrer target = SpawnTarget(12);
    Fire();
    Hold(1.5);
    EXPECT_GT(m_owner.parts->BodyPoint().y, 12);
    EXPECT_GT(target.parts->BodyPoint().y, 12);
    EXPECT_EQ(target.hp->currentHp, 100);
    // By now 3.1 seconds have passed, and the note must be gone from the guitar.
    Hold(1.6);
    EXPECT_FALSE(guitar.GetObject().GetInChildren<GuitarBullet>());
}

TEST_F(Guitars, TheRedNotePushesAllMassesAlikeTheWayFirstAskedFor) {
    const Guitar& guitar = Tune(Guitar::SkillType::Push);
    const Vec2 head = guitar.gunHead->transform.Position2D();
    engine::Body& light = AddBall(head + Vec2(8, 1), 0.2f);
    engine::Body& heavy = AddBall(head + Vec2(8, -1), 20);
    Fire();
    // The second call points the other way and must not turn the push that is already under way.
    Fire(-kRight);
    Hold(0.2);
    // The masses are 0.2 and 20. Equal speeds mean that the push doesn't depend on mass, whereas
    // one equal force would make the light ball a hundred times faster.
    EXPECT_THAT(light.Velocity(), IsNear(heavy.Velocity(), 0.01));
    EXPECT_GT(light.Velocity().x, 15);

    // The guitar is turned up by more than 45 degrees, while the push must keep the angle of 0 it
    // was fired with.
    Steer(m_owner, {0, 0.2f}, 1);
    EXPECT_GT(guitar.GetTransform().Angle(), 45);
    EXPECT_NEAR(guitar.GetObject().GetInChildren<GuitarBulletPush>()->GetTransform().Angle(), 0, 1);
}

TEST_F(Guitars, TheMagentaNoteSlowsOnlyWhatIsInside) {
    const Vec2 center = Tune(Guitar::SkillType::Slow).GetTransform().Position2D();
    engine::Body& inside = AddBall(center + Vec2(-4, 6));
    // This ball has the same speed but flies 20 units above the centre, out of reach. It must keep
    // its speed, which shows that the note does the slowing and not the scene.
    engine::Body& outside = AddBall(center + Vec2(-4, 20));
    for (engine::Body* ball : {&inside, &outside}) ball->SetVelocity({20, 0});
    Fire();
    Hold(0.5);
    EXPECT_LT(inside.Velocity().x, 3);
    EXPECT_NEAR(outside.Velocity().x, 20, 0.01);
}

using IceCreams = WeaponTest;

TEST_F(IceCreams, AMountainUnderTheThrowerLiftsItUnhurtAndMeltsAfterFiveSeconds) {
    Arm("ice cream", {0, -1});
    Fire({0, -1});
    Hold(0.3);
    const auto mountains = FindAll<IceMountain>();
    ASSERT_EQ(mountains.size(), 1u);
    float highest = 0;
    // The peak is recorded while the time runs, since the fighter may have slid down again by the
    // end.
    Steer(m_owner, {}, 2, [&] { highest = std::max(highest, m_owner.parts->BodyPoint().y); });
    EXPECT_GT(highest, 6.8f);  // Aiming down, the soft arms stand it a little low on its weapon to begin with.
    EXPECT_EQ(mountains[0]->GetTransform().LocalScale(), Vec3(3.5f));
    // The mountain must still stand 4.8 seconds after the shot and be gone after 5.4.
    Hold(2.5);
    EXPECT_TRUE(mountains[0]);
    Hold(0.6);
    EXPECT_FALSE(mountains[0]);
}

TEST_F(IceCreams, TheMountainHurtsAnOpponentEvenIfTheThrowerIsGone) {
    Arm("ice cream");
    const Sparrer target = SpawnTarget(22);
    Fire();
    // The thrower goes right after the shot, so the mountain must be able to grow and hurt without
    // it.
    m_owner.root->Destroy();
    RunSeconds(2.5);
    EXPECT_LT(target.hp->currentHp, 100);
}

using Obstacles = FighterTest;

TEST_F(Obstacles, LetThroughOnlyAFighterThatIsComingApart) {
    // The ledge is 2 high round y = 19, so its top is at 20 and the fighters start just above it.
    SceneObject& ledge = AddBlock({0, 19}, {60, 2});
    ledge.Add<CrushRelief>();
    const Sparrer whole = Sparrer::Spawn({-15, 20.1f}, "sword");
    const Sparrer strained = Sparrer::Spawn({15, 20.1f}, "sword");
    RunSeconds(0.5);

    engine::Body& torso = strained.parts->BodyPart().rigidbody2D();
    engine::Body& head = strained.parts->GetPartById("head")->rigidbody2D();
    // Torso and head are held fixed so that the joints can't pull them together again. Raising the
    // head by 1 then keeps the neck stretched long enough for the ledge to notice.
    torso.type = head.type = engine::BodyType::Static;
    head.SetPosition(head.Position() + Vec2(0, 1));
    RunSeconds(0.2);
    torso.type = head.type = engine::BodyType::Dynamic;
    RunSeconds(2);
    EXPECT_GT(whole.parts->BodyPoint().y, 20);
    EXPECT_LT(strained.parts->BodyPoint().y, 10);
    // The weapon must come down too and not stay behind on the ledge.
    EXPECT_LT(strained.weapon->GetTransform().Position().y, 15);
}

}  // namespace
}  // namespace game
