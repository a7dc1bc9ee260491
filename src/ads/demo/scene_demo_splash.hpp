#pragma once

#include "core/prelude.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Starts the partner's services, and goes on however that went.
class SceneDemoSplash final : public Component {
public:
    Ref<engine::Label> m_LbState;

private:
    void OnStart() override { engine::StartAsync(this, Run()); }
    Routine Run();
};

}  // namespace game
