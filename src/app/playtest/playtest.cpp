/*
 * Carries out a script of steps against a running engine, one line at a time. Run feeds lines to
 * Step, which looks the first word up in a table and calls that step with the rest. Steps find
 * controls through Inspection, push pointer or key events into the shared Input state, and advance
 * the game through RunFrames, where quitting is detected and check is called. A pushed event needs
 * a frame before the game can react to it. A failure is thrown and ends the script.
 */
#include "app/playtest/playtest.hpp"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/playtest/state_report.hpp"
#include "core/prelude.hpp"
#include "engine/application.hpp"
#include "engine/draw/picture.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/scroll_view.hpp"
#include "ui/joystick/joystick.hpp"

namespace game {
namespace {

namespace Inspection = engine::Inspection;
using Touching = engine::PointerEvent::Type;

constexpr int kFramesASecond = 60;
constexpr int kPatienceSeconds = 300;
constexpr int kPressFrames = 2;

// Text of blanks alone gives an empty string. In " tap Play " the first non-blank is at 1 and the
// last at 8, so 8 characters remain. The \r covers scripts with Windows line ends.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only the first word is split off, so names may hold blanks: "text Game Over" gives "text" and
// "Game Over". Without a blank the rest is empty.
std::pair<std::string, std::string> FirstWordAndRest(const std::string& text) {
    const std::size_t blank = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, blank), Trimmed(text.substr(blank))};
}

int FramesIn(const std::string& text) {
    constexpr double kLongest = 1e7;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number. The range is negated as a whole so that NaN, which
    // from_chars accepts, is refused too. The limit keeps the result within an int: 1e7 s at 60
    // frames a second is 6e8.
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0 && seconds <= kLongest)) {
        throw StepFailure('"' + text + "\" is not a number of seconds");
    }
    return static_cast<int>(std::lround(seconds * kFramesASecond));
}

void ExpectNothing(const std::string& argument) {
    if (!argument.empty()) throw StepFailure("This step takes no argument");
}

// A missing name and an unknown kind end in the same failure, before a frame runs. The tests
// capture the name by value because they outlive this call.
std::function<bool()> Condition(const std::string& kind, const std::string& name) {
    if (!name.empty()) {
        if (kind == "scene") return [name] { return State<engine::Scenes>().ActiveName() == name; };
        if (kind == "text") return [name] { return std::ranges::count(Inspection::Texts(), name) > 0; };
        if (kind == "button") return [name] { return Inspection::FindPressable(name) != nullptr; };
    }
    throw StepFailure("Expected scene NAME, text TEXT or button NAME");
}

/// Which is also the id of that player's finger.
int PlayerIn(const std::string& text) {
    if (text != "1" && text != "2") throw StepFailure("The player is 1 or 2");
    return text == "1" ? 1 : 2;
}

Joystick& JoystickOf(int player) {
    const auto shown = State<engine::SceneGraph>().FindAll<Joystick>();
    if (std::ssize(shown) < player) throw StepFailure(fmt::format("Player {} has no joystick", player));
    return *shown[static_cast<std::size_t>(player - 1)];
}

Vec2 AnyPoint() {
    return engine::Screen::Size() * Vec2{Random::Value(), Random::Value()};
}

/// Mostly a control: blind taps would seldom get past a menu.
Vec2 TemptingPoint() {
    const auto controls = Inspection::Controls();
    if (controls.empty() || Random::Value() < 0.3f) return AnyPoint();
    const auto chosen = static_cast<std::size_t>(Random::Range(0, static_cast<int>(controls.size())));
    return Inspection::ScreenPoint(controls[chosen]->GetObject());
}

/// As a player would, when it is out of sight in a list.
void ScrollToButton(const std::string& objectName) {
    for (const auto& list : State<engine::SceneGraph>().FindAll<engine::ScrollView>()) {
        const Ref<SceneObject> button = list->GetObject().Find(objectName);
        if (button && button->IsActive()) list->CenterOn(*button);
    }
}

}  // namespace

void Playtest::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number matches the script as an editor shows
        // it.
        ++number;
        try {
            Step(line);
        } catch (const std::exception& error) {
            throw StepFailure(fmt::format("line {}: {}: {}", number, Trimmed(line), error.what()));
        }
    }
}

void Playtest::Step(const std::string& line) {
    static const std::map<std::string, void (Playtest::*)(const std::string&)> kSteps{
        {"wait", &Playtest::Wait},       {"until", &Playtest::Until}, {"tap", &Playtest::Tap},
        {"back", &Playtest::Back},       {"shot", &Playtest::Shot},   {"state", &Playtest::PrintState},
        {"monkey", &Playtest::Monkey},   {"stick", &Playtest::Stick}, {"release", &Playtest::Release},
        {"network", &Playtest::Network},
    };
    const auto [name, argument] = FirstWordAndRest(Trimmed(line));
    if (name.empty() || name.starts_with('#')) return;
    const auto step = kSteps.find(name);
    if (step == kSteps.end()) throw StepFailure("There is no such step");
    (this->*step->second)(argument);
    // Quitting with status 0 in a step's last frame doesn't fail that step; a later step that
    // needs a frame fails in RunFrames.
    if (engine::Application::ExitStatus().value_or(0) != 0) throw StepFailure("The game has failed");
    // Repeated here for steps that run no frame, such as network.
    if (check) check();
}

void Playtest::Wait(const std::string& seconds) {
    RunFrames(FramesIn(seconds));
}

void Playtest::Until(const std::string& condition) {
    const auto [kind, name] = FirstWordAndRest(condition);
    const std::function<bool()> holds = Condition(kind, name);
    // The condition is tested before the first frame, so one that already holds costs none.
    // Patience ends after 300 * 60 = 18000 frames.
    for (int frame = 0; !holds(); ++frame) {
        if (frame == kPatienceSeconds * kFramesASecond) {
            throw StepFailure(fmt::format("Not within {} s. The state is {}", kPatienceSeconds, StateReport()));
        }
        RunFrames(1);
    }
}

void Playtest::Tap(const std::string& name) {
    if (!Inspection::FindPressable(name)) ScrollToButton(name);
    const auto control = Inspection::FindPressable(name);
    if (!control) throw StepFailure(Inspection::WhyNotPressable(name));
    // Down and up in one frame, so that a button that is still sliding in can't slip away between them.
    const Vec2 point = Inspection::ScreenPoint(control->GetObject());
    Touch(Touching::Down, point, 0);
    Touch(Touching::Up, point, 1);
}

void Playtest::Stick(const std::string& playerAndAxis) {
    const auto [player, rest] = FirstWordAndRest(playerAndAxis);
    std::istringstream numbers(rest);
    Vec2 axis;
    // The argument is trimmed, so reading the last number must hit the end: "1 0 1" passes, "1 0
    // 1x" doesn't.
    if (!(numbers >> axis.x >> axis.y) || !numbers.eof()) throw StepFailure("Expected PLAYER X Y");

    const int finger = PlayerIn(player);
    const Joystick& joystick = JoystickOf(finger);
    auto& input = State<engine::Input>();
    // A finger that is already down only moves; otherwise it first lands on the stick's centre. It
    // stays down after the step, until release.
    if (!joystick.IsHeld()) input.Push(engine::PointerEvent{Touching::Down, finger, joystick.ScreenPointOf({})});
    input.Push(engine::PointerEvent{Touching::Move, finger, joystick.ScreenPointOf(axis)});
    RunFrames(1);
}

void Playtest::Release(const std::string& player) {
    State<engine::Input>().Push(engine::PointerEvent{Touching::Cancel, PlayerIn(player)});
    RunFrames(1);
}

void Playtest::Back(const std::string& nothing) {
    ExpectNothing(nothing);
    for (const bool down : {true, false}) {
        State<engine::Input>().Push(engine::KeyEvent{engine::Key::Escape, down});
        // Escape itself may quit the game; running another frame then would turn that into a
        // failure.
        if (!engine::Application::ExitStatus()) RunFrames(1);
    }
}

void Playtest::Network(const std::string& onOrOff) {
    if (onOrOff != "on" && onOrOff != "off") throw StepFailure("The network is either on or off");
    State<engine::Device>().internetReachable = onOrOff == "on";
}

void Playtest::Monkey(const std::string& seconds) {
    // Counted by the frame clock because each action takes a varying number of frames; the last
    // one may run past the end.
    const std::int64_t end = Time::FrameCount() + FramesIn(seconds);
    while (Time::FrameCount() < end) {
        MonkeyAbout();
        RunFrames(Random::Range(1, kFramesASecond / 3));
    }
}

void Playtest::Shot(const std::string& file) {
    engine::Picture::OfScreen().SavePng(file);
}

void Playtest::PrintState(const std::string& nothing) {
    ExpectNothing(nothing);
    m_output << StateReport() << '\n' << std::flush;
}

void Playtest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Tested before each frame, so the frame in which the game quits still counts as done.
        if (engine::Application::ExitStatus()) throw StepFailure("The game has quit");
        m_engine.RunFrame();
        if (check) check();
    }
}

void Playtest::Touch(Touching type, Vec2 point, int frames) {
    State<engine::Input>().Push(engine::PointerEvent{type, engine::PointerEvent::kMouse, point});
    RunFrames(frames);
}

void Playtest::TapAt(Vec2 point) {
    Touch(Touching::Down, point, kPressFrames);
    Touch(Touching::Up, point, 1);
}

// The dice give a double tap 15% of the time, one tap 50%, a drag 25%, a one-second wait 5% and a
// trip to the background 5%. The target is drawn first, even where it goes unused.
void Playtest::MonkeyAbout() {
    const Vec2 point = TemptingPoint();
    const float dice = Random::Value();
    if (dice < 0.65f) {
        TapAt(point);
        if (dice < 0.15f) TapAt(point);
    } else if (dice < 0.9f) {
        const Vec2 end = AnyPoint();
        const float step = Random::Range(0.02f, 0.3f);
        Touch(Touching::Down, point, 1);
        // A step of 0.3 sends moves at 0.3, 0.6 and 0.9 of the way, one frame each; the finger
        // then lifts at the end point.
        for (float way = step; way < 1; way += step) Touch(Touching::Move, engine::Lerp(point, end, way), 1);
        Touch(Touching::Up, end, 1);
    } else if (dice < 0.95f) {
        RunFrames(kFramesASecond);
    } else {
        // As when the window is minimised and restored.
        for (const bool away : {true, false}) {
            m_engine.SetFocused(!away);
            m_engine.SetPaused(away);
        }
    }
}

}  // namespace game
