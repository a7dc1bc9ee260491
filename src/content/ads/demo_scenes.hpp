#pragma once

namespace game {

/// The mediation's demo, which starts at the scene "DemoSplash", and its two popups.
void RegisterAdDemoScenes();

}  // namespace game
