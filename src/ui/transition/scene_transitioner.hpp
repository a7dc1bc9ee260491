#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

/// Changes the scene behind a loading view.
class SceneTransitioner final : public Component {
public:
    /// Carries the name of the scene being loaded.
    using LoadEvent = engine::Event<const std::string&>;
    using ProgressEvent = engine::Event<float>;

    /// Shared by all transitioners. Each list is emptied when it has fired, so a listener hears one transition.
    struct StaticEvents {
        LoadEvent onLoadStart;
        LoadEvent onLoadDone;
        LoadEvent onTransitionEnd;  ///< The loading view has closed.
        ProgressEvent onProgressChanged;
    };

    static StaticEvents& eventStatic() { return State<StaticEvents>(); }
};

}  // namespace game
