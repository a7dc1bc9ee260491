#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"

namespace game {

/// Base of the components that show what a key stands for: at their first run, and whenever the language changes.
class LocalisedComponent : public Component {
public:
    std::string m_key;
    bool m_updateOnAwake = true;  ///< Whether it draws at its first run.

protected:
    virtual void Redraw() = 0;
    /// If so, that is logged under the component's kind.
    bool IsDestroyed(std::string_view kind) const;

private:
    void OnStart() override;
};

}  // namespace game
