/*
 * Follows the timers behind weapon skills and the displays they drive. Trace writes every event of
 * a timer into one string, with a bar before each step of one second, so that both the events and
 * their order can be compared at once. The last test wires a timer to two displays and reads back
 * what they show after each step.
 */
#include "ragdoll/weapons/skill_wiring.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

class SkillTimer : public EngineTest {
protected:
    /// What is raised by the start and by each step of one second, and where a new start is first accepted.
    template <class Timer>
    static std::string Trace(float duration, float coolDown) {
        std::string trace;
        Timer timer;
        timer.executeDuration = duration;
        timer.coolDown = coolDown;
        timer.onStartExecute.Add([&] { trace += "start "; });
        timer.onEndExecute.Add([&] { trace += "end "; });
        timer.onStartCooldown.Add([&] { trace += "cool "; });
        timer.onEndCoolDown.Add([&] { trace += "ready "; });
        timer.onExecuteProgressChanged.Add([&](float progress) { trace += fmt::format("e{} ", progress); });
        timer.onCoolDownProgressChanged.Add([&](float progress) { trace += fmt::format("c{} ", progress); });
        timer.StartExecute();
        // A new start is tried before each step, and the first one accepted ends the loop. Its own
        // events are the tail of the trace. The limit of ten keeps a timer that never gets ready
        // from hanging the test.
        for (int step = 0; step < 10 && !timer.StartExecute(); ++step) {
            trace += "| ";
            timer.Advance(1);
        }
        return trace;
    }
};

TEST_F(SkillTimer, ItExecutesThenCoolsDownAndRefusesToStartMeanwhile) {
    using First = ExecuteAndCooldownSimulation;
    // The first timer begins its cooldown in the step after the end and takes one more step after
    // "ready" before it accepts a start. V2 raises "cool" in the same step as "end", accepts a
    // start right after "ready", and never reports e0.
    EXPECT_EQ(Trace<First>(2, 2), "start e0 | e0.5 | e1 end | cool c0.5 | c1 ready | start e0 ");
    // Durations of zero must give a progress of 1, not a division by zero, and still take a step
    // for each phase.
    EXPECT_EQ(Trace<First>(0, 0), "start e0 | e1 end | cool c1 ready | start e0 ");
    EXPECT_EQ(Trace<ExecuteAndCooldownSimulationV2>(2, 2), "start | e0.5 | e1 end cool | c0.5 | c1 ready start ");
}

TEST_F(SkillTimer, DisplaysDrainDuringTheSkillAndFillAfterIt) {
    auto& glow = Spawn<AllInOneShaderProgress>();
    glow.renderer = glow.GetObject().Add<engine::ClippedSprite>();
    auto& bar = Spawn<LineRendererProgress>();
    bar.lineRenderer = bar.GetObject().Add<engine::LineRenderer>();
    bar.colorFull = {Color::Hex(0x00ff00)};

    auto timer = MakeSkillTimer({.coolDown = 2, .duration = 2, .displays = {glow, bar}});
    timer.StartExecute();
    // Two seconds of skill drain the displays to 0.5 and 0, then two seconds of cooldown fill them
    // to 0.5 and 1.
    for (const float shown : {0.5f, 0.0f, 0.5f, 1.0f}) {
        timer.Advance(1);
        // The shader value is the part cut off, the complement of what is shown.
        EXPECT_EQ(glow.renderer->GetFloat("_ClipUvRight"), 1 - shown);
        EXPECT_EQ(bar.GetTransform().LocalScale().x, shown);
        EXPECT_EQ(bar.lineRenderer->endColor == bar.colorFull.end, shown == 1);
    }
    // Progress above 1 is clamped, so the clip ends at 0 and not at -0.3.
    glow.SetProgress(1.3f);
    EXPECT_EQ(glow.renderer->GetFloat("_ClipUvRight"), 0);
}

}  // namespace
}  // namespace game
