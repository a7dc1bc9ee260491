#include "content/fighter/fighter_layout.hpp"
#include "core/time_scale_controller.hpp"
#include "ragdoll/control/jump_controller.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

/// What a player relies on, measured on the real template with each kind of grip.
class FighterFeel : public FighterTest, public testing::WithParamInterface<const char*> {
protected:
    Sparrer Standing(float x = 0, double seconds = 1) {
        const Sparrer fighter = SpawnFighter(x, GetParam());
        RunSeconds(seconds);
        m_standingHeight = fighter.parts->BodyPoint().y;
        return fighter;
    }

    /// In body heights above where the torso is when standing.
    float Lift(const Sparrer& fighter) const {
        return (fighter.parts->BodyPoint().y - m_standingHeight) / fighter::kHeight;
    }
    bool IsStanding(const Sparrer& fighter) const { return Tilt(fighter) < 15 && std::abs(Lift(fighter)) < 0.1f; }

    static void Shove(const Sparrer& fighter, Vec2 impulse) {
        fighter.parts->GetPartById("head")->rigidbody2D().AddForce(impulse, engine::ForceMode::Impulse);
    }

private:
    float m_standingHeight = 0;
};

INSTANTIATE_TEST_SUITE_P(Melee, FighterFeel, testing::Values("sword", "hammer", "lance"));

TEST_P(FighterFeel, StandsInPlaceWithItsWeaponRaisedTowardTheMiddle) {
    const Sparrer left = Standing(-20);
    const Sparrer right = Standing(20);
    RunSeconds(30);
    for (const auto& [fighter, x] : {std::pair(left, -20.0f), std::pair(right, 20.0f)}) {
        EXPECT_TRUE(IsStanding(fighter));
        EXPECT_NEAR(fighter.parts->BodyPoint().x, x, 1.5f);
        const Vec2 pointing = fighter.weapon->GetTransform().Right();
        EXPECT_LT(pointing.x * x, 0);
        EXPECT_GT(pointing.y, 0);
    }
}

TEST_P(FighterFeel, GetsUpWithinTwoSeconds) {
    const Sparrer fighter = Standing();
    Steer(fighter, {1, 0}, 0.1);
    for (const float side : {1.0f, -1.0f}) {
        fighter.parts->SetActiveMuscle(false);
        Shove(fighter, {30 * side, 0});
        Steer(fighter, {}, 4);
        ASSERT_LT(Lift(fighter), -0.25f);
        fighter.parts->SetActiveMuscle(true);
        RunSeconds(2);
        EXPECT_TRUE(IsStanding(fighter)) << Tilt(fighter) << ' ' << Lift(fighter);
    }
}

TEST_P(FighterFeel, RunsUprightBothWaysAndStopsWithoutSkating) {
    const Sparrer fighter = Standing();
    for (const float side : {1.0f, -1.0f}) {
        const auto x = [&] { return fighter.parts->BodyPoint().x * side; };
        const float start = x();
        float seconds = 0;
        for (; x() < start + 40 && seconds < 6; seconds += 0.1f) {
            Steer(fighter, {side, 0}, 0.1);
            ASSERT_LT(Tilt(fighter), 35);
        }
        EXPECT_NEAR(seconds, 3.5f, 1.5f);
        Steer(fighter, {}, 3);
        EXPECT_LT(x(), start + 62);
    }
}

TEST_P(FighterFeel, JumpsAboutTwoBodyHeightsAndNeverFliesAway) {
    const Sparrer fighter = Standing();
    float highest = 0;
    const auto holdUp = [&](double seconds) {
        Steer(fighter, {0, 1}, seconds, [&] {
            fighter.controller->ChargeJump({0, 1});
            highest = std::max(highest, Lift(fighter));
        });
    };
    holdUp(6);
    EXPECT_NEAR(highest, 2, 0.5f);
    holdUp(24);
    EXPECT_LT(highest, 3);
}

/// The stick held in the upper cone, as the player's input passes it on, with each kind of grip and the bow's draw.
class HeldUpJump : public FighterFeel {
protected:
    struct Jump {
        double seconds = -1;  ///< From the start of the hold.
        float riseWhileCharging = 0;
        float highest = 0;  ///< In body heights.
    };

    Jump HoldUp(const Sparrer& fighter, Vec2 stick) {
        auto& jump = *fighter.root->Get<JumpController>();
        Jump result;
        double held = 0;
        Steer(fighter, stick, 3, [&] {
            held += 1.0 / 60;
            const bool full = jump.ChargeProgress() >= 1;
            if (jump.ChargeJump(stick) && full && result.seconds < 0) result.seconds = held;
            const float lift = Lift(fighter);
            if (result.seconds < 0) result.riseWhileCharging = std::max(result.riseWhileCharging, lift);
            result.highest = std::max(result.highest, lift);
        });
        return result;
    }
};

INSTANTIATE_TEST_SUITE_P(Grips, HeldUpJump, testing::Values("sword", "bow", "boxing gloves", "lance"));

TEST_P(HeldUpJump, FiresWhenTheChargeIsFullAndClearsAboutTwoBodyHeights) {
    const Sparrer fighter = Standing();
    const Jump up = HoldUp(fighter, {0, 1});
    EXPECT_NEAR(up.seconds, 2, 0.2);
    EXPECT_LT(up.riseWhileCharging * fighter::kHeight, 1);
    EXPECT_GT(up.highest, 1.5f);
    EXPECT_LT(up.highest, 2.5f);
}

TEST_P(HeldUpJump, FiresOnTimeWithTheStickThirtyDegreesToEitherSide) {
    // Each starts facing the middle, so the stick leans to the side that it faces or away from it, and the arms swing
    // up in front or over the head. They stand near enough to the middle that none walks into a wall before it has
    // landed. How the upswing hops a fighter depends on the sway that it has when the stick goes up, so each waits
    // for a different time first.
    for (const float x : {-20.0f, 20.0f}) {
        for (const float lean : {0.5f, -0.5f}) {
            for (const double waited : {1.0, 1.15, 1.3, 1.5, 1.7, 2.0, 2.4, 3.1}) {
                const Sparrer fighter = Standing(x, waited);
                const Jump slanted = HoldUp(fighter, {lean, 0.866f});
                EXPECT_NEAR(slanted.seconds, 2, 0.2) << x << ' ' << lean << ' ' << waited;
                EXPECT_GT(slanted.highest, 0.9f) << x << ' ' << lean << ' ' << waited;
                fighter.root->Destroy();  // It would walk on into the next one.
            }
        }
    }
}

TEST_P(FighterFeel, DeadItGoesLimpAndStaysInOnePieceThroughSlowMotion) {
    const Sparrer fighter = Standing();
    fighter.GoLimp();
    Shove(fighter, {120, 40});
    float widest = 0;
    for (const auto& [scale, seconds] : {std::pair(0.1f, 1.5), std::pair(1.0f, 5.0)}) {
        TimeScaleController::Instance().ChangeTimeSmooth(scale, 0.4f);
        Steer(fighter, {1, 0}, seconds, [&] { widest = std::max(widest, fighter.JointGap()); });
    }
    EXPECT_LT(widest, 0.1f);
    EXPECT_LT(Lift(fighter), -0.25f);
}

}  // namespace
}  // namespace game
