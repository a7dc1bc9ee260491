#pragma once

#include "ui/views/view_anim_instant.hpp"

namespace game {

/// Stands in for another view: it passes requests on, and from the first of them repeats that view's notifications.
class ViewAnimMask final : public ViewAnimInstant {
public:
    Ref<ViewAnim> m_viewAnimToMask;

    SceneObject& GetViewObject() const override { return m_viewAnimToMask->GetViewObject(); }

private:
    void OpenInternal(float duration, float delay, bool fireEvent) override;
    void CloseInternal(float duration, float delay, bool fireEvent) override;

    void InitIfNot();
    void Follow(Event<ViewAnim&>& point, ViewStatus status);

    bool m_initted = false;
};

}  // namespace game
