#include "content/fighter/fighter_layout.hpp"
#include "core/time_scale_controller.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

/// What a player relies on, measured on the real template with each kind of grip.
class FighterFeel : public FighterTest, public testing::WithParamInterface<const char*> {
protected:
    Sparrer Standing(float x = 0) {
        const Sparrer fighter = SpawnFighter(x, GetParam());
        RunSeconds(1);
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
