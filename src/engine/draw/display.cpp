/*
 * Opens the window and its SDL renderer, fits the 16:9 screen into it, and draws frames either to
 * the window or into a surface in memory. Video starts first, then the window, the renderer and
 * the texture cache, as each builds on the one before. A frame for the window is refitted, drawn
 * through a Painter and framed in black; one for a surface takes the same path with a texture as
 * target. ToScreen relies on the viewport and scale left by the last fit.
 */
#include "engine/draw/display.hpp"

#include <string_view>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/config.hpp"
#include "engine/draw/display_statistics.hpp"
#include "engine/draw/renderer.hpp"

#ifndef __has_feature
#define __has_feature(feature) 0
#endif
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

// The graphics driver and D-Bus never free some of what they allocate as they start.
#if __has_feature(address_sanitizer)
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

constexpr int kSmallestShortSide = 180;
constexpr float kLargestShortSide = 1080;
// The rest is left for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9f;

[[noreturn]] void Fail(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

Vec2 Aspect(Orientation orientation) {
    return orientation == Orientation::Portrait ? Vec2(1, 16.0f / 9) : Vec2(16.0f / 9, 1);
}

/// The short side of the largest screen that fits in the room.
float ShortSideWithin(Vec2 room, Orientation orientation) {
    // In landscape, a room of 1600 by 1000 allows 1600 / (16 / 9) = 900 by its width and 1000 by
    // its height, so 900 is the answer.
    const Vec2 fit = room / Aspect(orientation);
    return std::min(fit.x, fit.y);
}

}  // namespace

int RasterisedCount() {
    return State<Display>().RasterisedCount();
}

int HiddenBatchCount() {
    return State<Display>().HiddenBatchCount();
}

void WaitUntilDrawn() {
    State<Display>().WaitUntilDrawn();
}

Display::Video::Video() {
    [[maybe_unused]] const DriverAllocations notOurs;
    const bool window = State<Config>().window;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Override priority beats the environment variable of the same name, so a run without a window
    // gets the offscreen driver regardless. With a window the environment's own value is passed
    // on, and null leaves the choice to SDL.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, window ? SDL_getenv(SDL_HINT_VIDEODRIVER) : "offscreen",
                            SDL_HINT_OVERRIDE);

    // SDL would quietly fall back to a driver that shows nothing.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    const bool chosen = !window || isSet(SDL_HINT_VIDEODRIVER);
    constexpr const char* kNoDisplay = "There is no display to open a window on";
    if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw FatalError(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError(kNoDisplay);
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_WasInit(0) lists the subsystems still running, so SDL shuts down completely only when
    // nothing else uses it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Display::Display() {
    [[maybe_unused]] const DriverAllocations notOurs;
    const Config& config = State<Config>();
    m_window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kSmallestShortSide, kSmallestShortSide,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) Fail("Can't open a window");
    // SDL takes the first renderer that works, and its own software one last.
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, config.window ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!m_renderer) Fail("Can't draw in the window");
    m_textures = std::make_unique<TextureCache>(*m_renderer);
    // The driver finishes starting at its first drawing.
    SDL_RenderFillRect(m_renderer.get(), nullptr);
    // With batching on, the fill would only be queued. Flushing makes the driver work now, while
    // `notOurs` still covers what it allocates.
    SDL_RenderFlush(m_renderer.get());

    if (!config.window) return;
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestShortSide, kSmallestShortSide);
    ShapeWindow();
    SDL_ShowWindow(m_window.get());
    FitWindow();
}

void Display::FitWindow() {
    if (std::exchange(m_orientation, Screen::GetOrientation()) != m_orientation) ShapeWindow();
    glm::ivec2 pixels;
    SDL_GetRendererOutputSize(m_renderer.get(), &pixels.x, &pixels.y);
    m_pixelsPerPoint = static_cast<float>(pixels.x) / WindowSize().x;
    // The long side is rounded down, so it may be most of a pixel short.
    Screen::SetShortSide(
        std::min({static_cast<int>(ShortSideWithin(Vec2(pixels) + 0.95f, m_orientation)), pixels.x, pixels.y}));
    // On 1000 by 1000 pixels in landscape, the width allows 1000.95 / (16 / 9) = 563.03, so the
    // short side is 563 and the long one 1000.9, cut to 1000. Without the added 0.95 the short
    // side would be 562.
    const glm::ivec2 screen = Screen::Size();
    m_viewport = {(pixels.x - screen.x) / 2, (pixels.y - screen.y) / 2, screen.x, screen.y};
}

void Display::ShapeWindow() {
    if (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    const int display = std::max(SDL_GetWindowDisplayIndex(m_window.get()), 0);
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(display, &usable);
    // Zero or less means automatic: in portrait, a usable 1920 by 1040 leaves 936 in height, which
    // allows 526.5, so the window becomes 522 by 928.
    const int chosen = State<Config>().windowShortSide;
    const float shortSide =
        chosen > 0
            ? static_cast<float>(chosen)
            : std::min(ShortSideWithin(Vec2(usable.w, usable.h) * kShareOfDisplay, m_orientation), kLargestShortSide);
    // A multiple of 9 makes both sides whole.
    const glm::ivec2 size = glm::round(Aspect(m_orientation) * std::floor(shortSide / 9) * 9.0f);
    SDL_SetWindowSize(m_window.get(), size.x, size.y);
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(static_cast<unsigned>(display)));
    SDL_SetWindowPosition(m_window.get(), centred, centred);
}

void Display::DrawToWindow() {
    FitWindow();
    SDL_RenderSetViewport(m_renderer.get(), &m_viewport);
    Draw();

    // Clearing has coloured the bars beside the screen too.
    SDL_RenderSetViewport(m_renderer.get(), nullptr);
    // The last batch's clip is still set and would cut the bars off.
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    glm::ivec2 size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.x, &size.y);
    // The right and lower bars run past the output's edge, where the renderer cuts them.
    const SDL_Rect bars[]{{0, 0, m_viewport.x, size.y},
                          {0, 0, size.x, m_viewport.y},
                          {m_viewport.x + m_viewport.w, 0, size.x, size.y},
                          {0, m_viewport.y + m_viewport.h, size.x, size.y}};
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    for (const SDL_Rect& bar : bars) {
        if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(m_renderer.get(), &bar);
    }
    SDL_RenderPresent(m_renderer.get());
}

// `surface` must hold four-byte ARGB pixels. The Painter lays the picture out by Screen::Size, not
// by the surface, so the two should agree.
void Display::DrawInto(SDL_Surface& surface) {
    glm::ivec2 size;
    if (m_target) SDL_QueryTexture(m_target.get(), nullptr, nullptr, &size.x, &size.y);
    if (size != glm::ivec2(surface.w, surface.h)) {
        m_target.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         surface.w, surface.h));
    }
    if (!m_target || SDL_SetRenderTarget(m_renderer.get(), m_target.get()) != 0) Fail("Can't draw a picture");
    Draw();
    const int result =
        SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch);
    // Switched back before a failed read is reported, or the throw would leave later frames going
    // into the texture.
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    if (result != 0) Fail("Can't read the picture");
}

void Display::WaitUntilDrawn() {
    const SDL_Rect pixel{0, 0, 1, 1};
    std::uint32_t colour = 0;
    if (SDL_RenderReadPixels(m_renderer.get(), &pixel, SDL_PIXELFORMAT_ARGB8888, &colour, sizeof colour) != 0) {
        Fail("Can't read the picture");
    }
}

// Without Finish the queued triangles vanish with the Painter, and without EndFrame the cache does
// not take this for a frame.
void Display::Rehearse(const std::function<void(Painter&)>& draw) {
    Painter painter(*m_renderer, *m_textures);
    draw(painter);
}

// With 2 pixels per point and a viewport 720 high at (100, 0), the window's (150, 60) is pixel
// (200, 120) of the screen and becomes (200, 600), as y counts upwards there. Positions over the
// bars fall outside the screen's range.
Vec2 Display::ToScreen(Vec2 inWindow) const {
    const Vec2 pixel = inWindow * m_pixelsPerPoint - Vec2(m_viewport.x, m_viewport.y);
    return {pixel.x, static_cast<float>(m_viewport.h) - pixel.y};
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

void Display::Draw() {
    Painter painter(*m_renderer, *m_textures);
    Renderer::DrawAll(painter);
    m_hiddenCount += painter.Finish();
    // Comes after Finish, because until then the batches still point to the cache's textures.
    m_textures->EndFrame();
}

}  // namespace engine
