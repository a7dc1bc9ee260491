/*
 * Listens for the opening of each listed view and then closes the others.
 */
#pragma once

#include <vector>

#include "ui/views/view_anim.hpp"

namespace game {

/// Keeps at most one of its views open.
class GroupView final : public Component {
public:
    std::vector<Ref<ViewAnim>> listViewAnim;

    void OnViewOpen(ViewAnim& opened) const {
        for (const Ref<ViewAnim>& view : listViewAnim) {
            // Compared by identity, since closing the opened view too would leave none open.
            if (view.Get() != &opened) view->Close();
        }
    }

private:
    void OnCreate() override {
        for (const Ref<ViewAnim>& view : listViewAnim) view->ViewEvent().OnOpen.Add(this, &GroupView::OnViewOpen);
    }
};

}  // namespace game
