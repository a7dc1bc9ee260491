#pragma once

#include "core/prelude.hpp"

namespace game {

/// A developer's shortcuts: the key 1 opens the chests, and a button can try the social login.
class TestMethod final : public Component {
public:
    void LoginFB();

private:
    void OnFrame() override;
};

}  // namespace game
