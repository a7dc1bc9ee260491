#pragma once

#include <optional>
#include <string_view>

/// The running program as a whole.
namespace engine::Application {

/// Ends the program after this frame. Any thread may ask.
void Quit();

/// The same with a failure. The first reason is logged; later ones only follow from it.
void Fail(std::string_view reason);

/// The program's exit status, once it has been asked to end.
std::optional<int> ExitStatus();

/// How many frames a second the loop aims for: 60, unless it is set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::Application
