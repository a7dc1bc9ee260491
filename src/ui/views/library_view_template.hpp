#pragma once

#include "ui/settings_asset.hpp"

namespace game {

/// Empty views to start a new screen from: an animator-driven and a tweened one for each layout.
struct LibraryViewTemplate {
    struct Variants {
        Template animator;
        Template tweener;
    };

    Variants overlayCanvasPortrait;
    Variants overlayCanvasLandscape;
    Variants overlayInsideCanvas;
    Variants nonOverlay;

    /// Null if there is none.
    static std::shared_ptr<LibraryViewTemplate> Instance() { return FindSetting<LibraryViewTemplate>("Tovan"); }
};

}  // namespace game
