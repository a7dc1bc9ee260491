#pragma once

#include <string>

#include "core/prelude.hpp"
#include "screens/preview/character_previewer_v2.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Edits one part of one player's stored setup, and starts afresh from it whenever the setup view opens.
class Selecter : public Component {
public:
    bool active = true;  ///< If not, it wires nothing.
    int playerIndex = 0;
    Ref<ViewAnim> viewAnimRoot;
    Ref<CharacterPreviewerV2> characterPreviewer;

protected:
    /// What ads and analytics are told of the screen.
    static constexpr const char* kWhere = "popup setup character";

    static std::string AdReason(const char* noun) { return fmt::format("button watch ads to unlock {}", noun); }
    static void AnnounceUnlock(const char* noun);

    virtual void Wire() = 0;
    virtual void OnViewOpen() = 0;

private:
    void OnCreate() final;
};

}  // namespace game
