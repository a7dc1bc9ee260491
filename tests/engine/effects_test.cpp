/*
 * Checks particles, trails and clipped sprites over time: a test sets the fields, plays or moves
 * the object, lets some seconds pass, then looks at pixels or counts particles. Times and speeds
 * are picked so that the expected place or number can be worked out by hand.
 */
#include "engine/effects/clipped_sprite.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "support/drawing_test.hpp"

namespace game {
namespace {

using namespace engine;
using Effects = DrawingTest;

TEST_F(Effects, ABurstTakesItsSizeLifetimeAndColourWhenItIsPlayed) {
    auto& sparks = Spawn<ParticleSystem>();
    sparks.burst = 1;
    sparks.startColor = kRed;
    sparks.alphaOverLife = {1};
    sparks.startSizeMultiplier = 3;
    sparks.startLifetimeMultiplier = 0.5f;
    sparks.Play();
    // Comes too late for the particle already out, which keeps the red it was given by `Play`. Its
    // size of 3 is a diameter, so its edge is at 1.5.
    sparks.startColor = kBlue;
    RunSeconds(0.4);
    EXPECT_EQ(Seen({1.4f, 0}), kRed);
    EXPECT_EQ(Seen({1.6f, 0}), kBlack);
    RunSeconds(0.2);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(Effects, ParticlesFlyOffInTheObjectsFrameAndOnlyLocalOnesFollowIt) {
    for (const bool worldSpace : {true, false}) {
        auto& jet = Spawn<ParticleSystem>();
        jet.worldSpace = worldSpace;
        jet.burst = 1;
        jet.direction = jet.spread = 0;
        jet.startSpeed = {4};
        jet.startLifetime = {5};
        jet.GetTransform().SetAngle(90);
        jet.Play();
        // The particle flies up at 4 units a second and is 2 up after half a second. In world
        // space it stays at x = 0, while a local one is carried along to x = 2.
        jet.GetTransform().SetPosition(Vec2(2, 0));
        RunSeconds(0.5);
        EXPECT_EQ(Seen({worldSpace ? 0 : 2, 2}), Color());
        EXPECT_EQ(Seen({worldSpace ? 2 : 0, 2}), kBlack);
        jet.Clear();
    }
}

TEST_F(Effects, AStreamRunsWithItsParentInGameTimeUntilItEndsOrIsStopped) {
    auto& once = Spawn<ParticleSystem>();
    auto& looping = once.GetObject().AddChild("Smoke").Add<ParticleSystem>();
    for (ParticleSystem* system : {&once, &looping}) {
        system->rate = 10;
        system->startLifetime = {100};
    }
    looping.loop = true;
    once.Play();
    Time::SetScale(0.5f);
    // At half speed this is 2.05 seconds of game time, so the looping stream has given off 20
    // particles at 10 a second. They live for 100 seconds, so none is lost from the count.
    RunSeconds(4.1);
    once.Stop();
    // Stopping the parent has stopped the child too, or its count would go on rising here.
    RunSeconds(1);
    EXPECT_NEAR(once.ParticleCount(), 10, 1);
    EXPECT_EQ(looping.ParticleCount(), 20);

    looping.playOnEnable = true;
    once.GetObject().SetActive(false);
    once.GetObject().SetActive(true);
    EXPECT_EQ(looping.ParticleCount(), 0);
    EXPECT_TRUE(looping.IsEmitting());
    EXPECT_FALSE(once.IsEmitting());
}

TEST_F(Effects, ATrailLeavesAGapWhereItWasOffAndFadesAway) {
    auto& trail = Spawn<TrailRenderer>();
    trail.startColor = trail.endColor = kRed;
    for (const float y : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        // Off only at the middle stop, which leaves the stretch from -2 to 2 without a trail.
        trail.emitting = y != 0;
        trail.GetTransform().SetPosition(Vec2(0, y));
        RunFrames();
    }
    EXPECT_EQ(Seen({0, -3}), kRed);
    EXPECT_EQ(Seen({0, 0}), kBlack);
    EXPECT_EQ(Seen({0, 3}), kRed);
    RunSeconds(0.4);
    EXPECT_EQ(Seen({0, 3}), kBlack);
}

TEST_F(Effects, AClippedSpriteIsCutInItsOwnFrame) {
    auto& bar = Spawn<ClippedSprite>();
    bar.sprite = Write("bar.svg", R"(<svg viewBox="0 -50 400 100"><path d="M0-50h400v100H0z" fill="#f00"/></svg>)");
    bar.GetTransform().SetAngle(90);
    // The bar is 4 units long and points up after the turn. Cutting three quarters off its right
    // end leaves 4 * 0.25 = 1 unit.
    bar.SetFloat("_ClipUvRight", 0.75f);
    EXPECT_EQ(Seen({0, 0.95f}), kRed);
    EXPECT_EQ(Seen({0, 1.05f}), kBlack);
    EXPECT_THROW(bar.SetFloat("_Glow", 1), std::invalid_argument);
}

}  // namespace
}  // namespace game
