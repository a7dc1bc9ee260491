#include "screens/save_notices.hpp"

#include "core/single_instance.hpp"
#include "save/rira_daduv.hpp"
#include "ui/language/language_manager.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {
namespace {

constexpr float kNoticeSeconds = 5;

}  // namespace

void ShowSaveNotice(const std::string& key) {
    ToastMessage toast = ToastMultiple::CreateMessage(true);
    toast.message = LanguageManager::GetTextUI(key, {});
    toast.duration = kNoticeSeconds;
    ToastMultiple::Show(toast);
}

void SaveFailureNotice::OnCreate() {
    SingleInstance<SaveFailureNotice>::Claim(*this, Lifetime::Application);
}

void SaveFailureNotice::OnFrame() {
    const bool failing = RiraDaduv::IsSaveFailing();
    if (failing && !m_told) ShowSaveNotice("save_failing");
    m_told = failing;
}

}  // namespace game
