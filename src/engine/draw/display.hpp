#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.hpp"
#include "engine/draw/sdl_handles.hpp"
#include "engine/draw/texture_cache.hpp"
#include "engine/platform/screen.hpp"

namespace engine {

/// The window and its renderer. An engine without a window gets a hidden one when it first has to draw.
class Display {
public:
    /// Throws FatalError if a window is wanted and there is no display.
    Display();

    /// Follows the game's orientation, and makes the screen as large as fits in the window.
    void FitWindow();
    void DrawToWindow();
    void DrawInto(SDL_Surface& surface);
    /// Returns once everything sent to the window has been drawn, which reading back a pixel waits for.
    void WaitUntilDrawn();
    /// Lets `draw` paint, and shows none of it: the art and text it asks for are rasterised for later frames.
    void Rehearse(const std::function<void(class Painter&)>& draw);

    /// From the window's coordinates to the screen's.
    Vec2 ToScreen(Vec2 inWindow) const;
    Vec2 WindowSize() const;

    int RasterisedCount() const { return m_textures->RasterisedCount(); }
    int HiddenBatchCount() const { return m_hiddenCount; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void ShapeWindow();
    void Draw();

    Video m_video;
    WindowHandle m_window;
    RendererHandle m_renderer;
    TextureHandle m_target;
    std::unique_ptr<TextureCache> m_textures;
    int m_hiddenCount = 0;
    Orientation m_orientation = Screen::GetOrientation();
    SDL_Rect m_viewport{};  ///< The screen within the window, in pixels.
    float m_pixelsPerPoint = 1;
};

}  // namespace engine
