#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/ui/image.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// The bar of prize keys, which lies over every scene. While closed, it shows itself briefly when a key is picked up.
class PopupKeyTop final : public Component {
public:
    static constexpr const char* kViewName = "popup key top";

    Ref<ViewAnim> viewAnim;
    std::vector<Ref<engine::Image>> listKeyFill;  ///< Left to right.

    static PopupKeyTop& Instance();

    /// Does nothing while key prizes are switched off.
    void Open();
    void Close() { viewAnim->Close(); }

private:
    void OnCreate() override;
    void OnStart() override;
    bool CheckIsGameConfigEnable();
    void OnKeyPrizeChanged();
    void OnCollectKeyPrize();
};

}  // namespace game
