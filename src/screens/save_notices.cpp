#include "screens/save_notices.hpp"

#include "core/single_instance.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "save/rira_daduv.hpp"
#include "ui/language/language_manager.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {
namespace {

constexpr float kNoticeSeconds = 5;

struct Battle {
    bool fighting = false;
};

/// Whether what stands in front at the middle of the screen, where toasts appear, is in front of them too.
bool ToastsAreCovered() {
    const Ref<SceneObject> front = engine::HitTest(engine::Screen::Size() / 2.0f);
    const Ref<engine::Canvas> canvas = front ? front->GetInParent<engine::Canvas>() : nullptr;
    return canvas && canvas->sortingOrder > ToastMultiple::Instance().m_canvas->sortingOrder;
}

}  // namespace

void ShowSaveNotice(const std::string& key) {
    ToastMessage toast = ToastMultiple::CreateMessage(true);
    toast.message = LanguageManager::GetTextUI(key, {});
    toast.duration = kNoticeSeconds;
    ToastMultiple::Show(toast);
}

void SaveFailureNotice::HoldWhileFighting(bool fighting) {
    State<Battle>().fighting = fighting;
}

void SaveFailureNotice::OnCreate() {
    SingleInstance<SaveFailureNotice>::Claim(*this, Lifetime::Application);
}

void SaveFailureNotice::OnFrame() {
    if (!RiraDaduv::IsSaveFailing()) {
        m_told = false;
        return;
    }
    // It is told once, so not while a loading view or an ad hides it.
    if (m_told || State<Battle>().fighting || ToastsAreCovered()) return;
    ShowSaveNotice("save_failing");
    m_told = true;
}

}  // namespace game
