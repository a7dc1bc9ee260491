/*
 * Drives Playtest with short scripts against a small screen, then the built playtest program with
 * a script file. Play() turns a script into the message of whatever it threw, while the reports of
 * its steps gather in `output`. The screen's one button can't be pressed at first, so a script has
 * to wait for it on the engine's clock.
 */
#include "app/playtest/playtest.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "content/kit/kit.hpp"
#include "support/engine_test.hpp"
#include "support/process.hpp"

namespace game {
namespace {

using testing::HasSubstr;

/// A button that appears after two seconds, and opens a popup over itself.
class Playtesting : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& root = SceneObject::Create("Screen");
        kit::Canvas(root);
        engine::Button& button = kit::BlankButton(root, "Opener", kit::Sun, {400, 200});
        kit::FixedText(kit::FaceOf(button), "Open <color=red>it</color>");
        button.GetTransform().SetLocalScale(0);
        // At scale 0 the button can't be pressed. The tween starts after 2 s, which is why the
        // first test ends its script near 2 on the clock.
        engine::Tween::Scale(button.GetObject(), 1, 0.1f).SetDelay(2);
        button.onClick.Add(root, [&root] { kit::FixedText(kit::Dimmer(root).GetObject(), "Opened"); });
    }

    // Each call makes a new Playtest, so lines count from 1 again, but the screen, the clock and
    // `output` carry on from the call before.
    std::string Play(const std::string& text) {
        std::istringstream script(text);
        return ThrownBy([&] { Playtest(GetEngine(), output).Run(script); });
    }

    std::ostringstream output;
};

TEST_F(Playtesting, WaitsForTapsAndReportsWhatIsOnTheScreen) {
    // The blank line, the indent, the trailing space and the carriage return have to be tolerated.
    // The label's colour tags aren't part of the name to tap.
    EXPECT_EQ(Play("# Comment\n\nuntil scene Empty\nuntil button Opener\nstate\n  tap Open it \r\nuntil text Opened"),
              "nothing thrown");
    EXPECT_NEAR(Time::RealNow(), 2, 0.1);
    const auto state = nlohmann::json::parse(output.str());
    EXPECT_EQ(state["scene"], "Empty");
    EXPECT_EQ(state["texts"], Texts{"Open it"});
    EXPECT_EQ(state["buttons"], Texts{"Open it"});
    EXPECT_THAT(Play("wait 1\ntap Opener"),
                HasSubstr("line 2: tap Opener: The button \"Opener\" is covered by \"Dimmer\""));
}

TEST_F(Playtesting, BadStepsFailWithTheirLine) {
    // The last four wait in vain, for a screen without fighters or a map that doesn't end.
    for (const std::string step :
         {"tap Opener", "jump", "wait", "wait -1", "wait 1 s", "wait nan", "until", "until text", "back twice",
          "shot /no/such/folder.png", "until fighter 1", "until fighter 3 sword", "until scene Nowhere",
          "until fighter 1 sword", "until map map 1", "until exit 0"}) {
        // The harmless first line shows that the number is the failing step's own.
        EXPECT_THAT(Play("wait 0\n" + step), testing::StartsWith("line 2: " + step));
    }
    // Each of the four vain waits gives up after 300 s, 1200 s in all. The other steps have to
    // fail without using up time.
    EXPECT_NEAR(Time::RealNow(), 4 * 300, 0.1);
}

TEST_F(Playtesting, TheMonkeyFindsButtons) {
    EXPECT_EQ(Play("monkey 10\nuntil text Opened"), "nothing thrown");
    EXPECT_NEAR(Time::RealNow(), 10.5, 1);
}

TEST(PlaytestProgram, ExitsWithTheLineThatFailed) {
    const engine::TemporaryFolder folder;
    const std::string script = folder.Path() / "script.play";
    std::ofstream(script) << "state\ntap Nothing\n";
    // The first step's report has to be printed although the second step fails.
    const ProcessResult result = RunProcess({BuiltProgram("playtest"), script});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr(R"({"scene":"Splash")"));
    EXPECT_THAT(result.output, HasSubstr("line 2: tap Nothing"));
}

}  // namespace
}  // namespace game
