/*
 * Supplies what the toast presenters share: messages filled with the default look, the line logged
 * for a duplicate, and their setting.
 */
#include "ui/toasts/toast_presenter.hpp"

#include <fmt/format.h>

#include "ui/settings_asset.hpp"

namespace game {

std::shared_ptr<ToastSetting> ToastSetting::Instance() {
    return FindSetting<ToastSetting>("Tovan");
}

// Without a background its colour is fully transparent, so the bubble is laid out as usual but
// shows only the text.
ToastMessage ToastPresenter::NewMessage(bool showBG, std::string text) const {
    return {std::move(text), m_defaultDuration, m_defaultTextColor, showBG ? m_defaultBGColor : Color{0, 0, 0, 0}};
}

std::string ToastPresenter::DuplicateLine(std::string_view kind) {
    return fmt::format("<color=red>Chỉ được có 1 Toast {} Instance tồn tại ---> Xóa</color>", kind);
}

}  // namespace game
