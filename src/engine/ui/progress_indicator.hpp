#pragma once

#include "engine/ui/image.hpp"

namespace engine {

/// A bar that glides to the progress it is given, in real time, and arrives exactly.
class ProgressIndicator final : public Component {
public:
    Ref<Image> fill;
    float speed = 2.5f;  ///< Whole bars a second.

    /// 0 to 1. Only growth is animated: a bar that starts again is empty at once.
    void SetProgress(float progress);
    /// Shows it at once.
    void JumpTo(float progress);
    /// Its values run from 0 to 1, so this is the same.
    void SetValue(float value) { SetProgress(value); }
    /// What is displayed.
    float Progress() const { return m_shown; }

private:
    void OnCreate() override { Show(m_shown); }
    void OnFrame() override;
    void Show(float progress);

    float m_target = 0;
    float m_shown = 0;
};

}  // namespace engine
