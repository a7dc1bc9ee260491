/*
 * Grows lettering into the shape of its outline. Pen works out one stamp, Dilate presses it onto
 * each edge pixel of the letters, and Stamp keeps the highest value wherever stamps overlap. The
 * sums are held in signed 16-bit cells and become the alpha of a white picture only at the end.
 */
#include "engine/draw/text_outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int kOpaque = 255;

/// Coverage, where 255 is full. It may lie outside 0..255 while it is being summed.
struct Coverage {
    // The values start at 0 and Stamp only ever raises them, so the final conversion needs to
    // limit just the upper end.
    Coverage(int columns, int rows) : width(columns), height(rows), values(static_cast<std::size_t>(columns * rows)) {}

    std::int16_t* Row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }

    int width;
    int height;
    std::vector<std::int16_t> values;
};

int AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Outside counts as empty, so a letter that touches the border still has an edge there.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<int>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
}

/// How far inside the pen each pixel is. A letter's own coverage is added to it, which places the edge to a fraction
/// of a pixel.
Coverage Pen(int radius, int drop) {
    Coverage pen(2 * radius + 1, 2 * radius + 1 + drop);
    for (int y = 0; y < pen.height; ++y) {
        for (int x = 0; x < pen.width; ++x) {
            // The distance is measured to a vertical segment `drop` long, which makes the pen a
            // capsule. With radius 3 and no drop, a pixel at distance 3 gets 0 and one at 3.16
            // gets -41; under a letter pixel of alpha 128 they become 128 and 87.
            const double inside = radius - std::hypot(x - radius, y - std::clamp(y, radius, radius + drop));
            pen.Row(y)[x] = static_cast<std::int16_t>(std::clamp(inside, -1.0, 1.0) * kOpaque);
        }
    }
    return pen;
}

void Stamp(Coverage& pen, int alpha, Coverage& target, int left, int top) {
    const int width = pen.width;
    for (int y = 0; y < pen.height; ++y) {
        const std::int16_t* from = pen.Row(y);
        std::int16_t* to = target.Row(top + y) + left;
        // The sum lies within -255..510, which fits 16 bits. Taking the maximum keeps neighbouring
        // stamps from adding up.
        for (int x = 0; x < width; ++x) to[x] = std::max(to[x], static_cast<std::int16_t>(from[x] + alpha));
    }
}

}  // namespace

SurfaceHandle Dilate(const SDL_Surface& letters, int radius, int drop) {
    Coverage pen = Pen(radius, drop);
    // Just large enough that the stamp of the last letter pixel ends in the last row and column.
    Coverage covered(letters.w + pen.width - 1, letters.h + pen.height - 1);
    for (int y = 0; y < letters.h; ++y) {
        for (int x = 0; x < letters.w; ++x) {
            const int alpha = AlphaAt(letters, x, y);
            if (alpha == 0) continue;
            const int faintest = std::min({alpha, AlphaAt(letters, x - 1, y), AlphaAt(letters, x + 1, y),
                                           AlphaAt(letters, x, y - 1), AlphaAt(letters, x, y + 1)});
            // Only the edges can reach further than the letters themselves.
            if (faintest < kOpaque) Stamp(pen, alpha, covered, x, y);
            // Inner pixels mark only their own place, shifted by the margin that the result has on
            // the left and above.
            covered.Row(y + radius)[x + radius] = kOpaque;
        }
    }

    SurfaceHandle result(
        SDL_CreateRGBSurfaceWithFormat(0, covered.width, covered.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result) return result;
    // Copies all rows in one run, which relies on 32-bit rows having no padding.
    std::transform(covered.values.begin(), covered.values.end(), static_cast<Uint32*>(result->pixels),
                   [](int value) { return static_cast<Uint32>(std::min(value, kOpaque)) << 24 | 0xffffff; });
    return result;
}

}  // namespace engine
