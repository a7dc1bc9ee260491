#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

/// A toast about the saves, which stays up longer than most since it matters.
void ShowSaveNotice(const std::string& key);

/// Tells the player once, in whatever scene is up, when the saves can't be written for now, as on a full disk. The
/// writers go on trying and catch up once they can; it tells again only after they have.
class SaveFailureNotice final : public Component {
public:
    /// While a battle is fought the notice waits, since it would cover the fighters.
    static void HoldWhileFighting(bool fighting);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_told = false;
};

}  // namespace game
