/*
 * Measures lines of text and turns them into white pictures with SDL_ttf. Both go through Get,
 * which keeps fonts open by weight and pixel size. Measurements are taken at one fixed size and
 * scaled, while pictures are made at the very size asked for.
 */
#include "engine/draw/fonts.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/text_outline.hpp"

namespace engine {
namespace {

// Measured at one large size and scaled, so that a layout is the same at every resolution.
constexpr int kMeasuringSize = 200;
// Resizing the window asks for ever new sizes.
constexpr std::size_t kMostOpenFonts = 96;

/// How far the text's tallest letter reaches above the baseline.
int InkHeight(TTF_Font& font, const std::string& text) {
    // The + 1 converts the closing zero as well, which is what ends the loop. A failed conversion
    // gives null and so a height of 0.
    const std::unique_ptr<Uint32, FreeWith<SDL_free>> letters(reinterpret_cast<Uint32*>(SDL_iconv_string(
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE", "UTF-8", text.c_str(), text.size() + 1)));
    int height = 0;
    for (const Uint32* letter = letters.get(); letter && *letter; ++letter) {
        int top = 0;
        TTF_GlyphMetrics32(&font, *letter, nullptr, nullptr, nullptr, &top, nullptr);
        height = std::max(height, top);
    }
    return height;
}

}  // namespace

float TextWidth(const std::string& text, const TextStyle& style) {
    int width = 0;
    TTF_SizeUTF8(&State<Fonts>().Get(style.weight, kMeasuringSize), text.c_str(), &width, nullptr);
    return static_cast<float>(width) * style.size / kMeasuringSize;
}

float CapHeight(const TextStyle& style) {
    return static_cast<float>(InkHeight(State<Fonts>().Get(style.weight, kMeasuringSize), "H")) * style.size /
           kMeasuringSize;
}

Fonts::Fonts() {
    if (TTF_Init() != 0) throw FatalError(std::string("Can't draw text: ") + SDL_GetError());
}

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit, and the members would be destroyed only after it.
    m_open.clear();
    TTF_Quit();
}

TTF_Font& Fonts::Get(FontWeight weight, int size) {
    const std::pair key(weight, size);
    if (const auto found = m_open.find(key); found != m_open.end()) return *found->second;
    // This closes all open fonts, so a reference from an earlier Get must not be used after
    // another call.
    if (m_open.size() >= kMostOpenFonts) m_open.clear();

    const char* path = weight == FontWeight::Black ? "fonts/black.otf" : "fonts/bold.otf";
    // An open font goes on reading from these bytes, so they stay here unchanged, even when the
    // fonts are closed.
    std::string& file = m_files[weight];
    if (file.empty()) file = Assets::Read(path);
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
    if (!font) throw AssetError(path, SDL_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    m_open[key].reset(font);
    return *font;
}

Fonts::Line Fonts::Rasterise(const std::string& text, FontWeight weight, int size, int outline, int drop) {
    // Stacked accents reach above the font's ascent, and the picture then grows upwards.
    TTF_Font& plain = Get(weight, size);
    const int baseline = std::max(TTF_FontAscent(&plain), InkHeight(plain, text));
    SurfaceHandle surface(TTF_RenderUTF8_Blended(&plain, text.c_str(), {255, 255, 255, 255}));
    if (surface && outline > 0) surface = Dilate(*surface, outline, drop);
    return {std::move(surface), {outline, baseline + outline}};
}

}  // namespace engine
