#pragma once

#include <memory>
#include <string>

#include "ui/language/language_group.hpp"
#include "ui/toasts/toast_bubble.hpp"

namespace game {

/// Which templates the three presenters are made of.
struct ToastSetting {
    Template m_toastSingle;
    Template m_toastMultiple;
    Template m_toastFlyUp;

    /// Null if there is none.
    static std::shared_ptr<ToastSetting> Instance();
};

/// Base of the presenters, of each of which there is one for the whole run.
class ToastPresenter : public Component {
public:
    float m_defaultDuration = 0;  ///< Seconds.
    Color m_defaultTextColor;
    Color m_defaultBGColor;

protected:
    ToastMessage NewMessage(bool showBG, std::string text = {}) const;
    static std::string DuplicateLine(std::string_view kind);
};

}  // namespace game
