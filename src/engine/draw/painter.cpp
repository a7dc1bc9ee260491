/*
 * Queues drawing as batches of triangles and sends them to SDL together in Finish, without which
 * nothing appears. Sprites, text and shapes all end in Submit, which maps them to pixels, flips y
 * and extends the last batch if texture, clip and opacity match. The view and clip are applied at
 * that moment, so changing them later leaves queued triangles as they are. An opaque quad over the
 * whole screen discards what was queued before it. Batches hold bare texture pointers, so the
 * textures must last until Finish.
 */
#include "engine/draw/painter.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <array>

#include "engine/draw/svg.hpp"
#include "engine/draw/texture_cache.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to 2. CoversScreen recognises a quad by
// exactly this order.
constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

// Clamped first, since a channel above 1 would not fit in a byte; 0.5 gives 127.5 and rounds to
// 128.
SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void AddQuad(std::vector<int>& indices, int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

/// The direction in which a corner moves when both its sides move one unit to their left.
Vec2 Miter(Vec2 previous, Vec2 corner, Vec2 next) {
    const Vec2 before = Perpendicular(Normalized(corner - previous));
    const Vec2 after = Perpendicular(Normalized(next - corner));
    const Vec2 between = Normalized(before + after);
    constexpr float kSharpestCosine = 0.5f;
    // Dividing by the cosine keeps both sides at their full distance: a right-angled corner has
    // 0.707 and gives a length of 1.414. The floor of 0.5 stops sharp corners from shooting out
    // further than 2.
    return between / std::max({glm::dot(between, before), glm::dot(between, after), kSharpestCosine});
}

}  // namespace

/// Triangles in the order drawn. Those of one texture and clip in a row are sent in one call.
struct Painter::Batches {
    // A batch ends where the next one begins, or at the end of the vectors. Its indices count from
    // its own first vertex, because SDL is handed that stretch alone.
    struct Batch {
        SDL_Texture* texture;
        SDL_Rect clip;
        bool opaque;  ///< Untextured and without transparency, so that it needs no blending.
        std::size_t firstVertex;
        std::size_t firstIndex;
    };

    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int hidden = 0;

    /// Drops all, as something opaque covers it.
    void Hide() {
        hidden += static_cast<int>(batches.size());
        batches.clear();
        vertices.clear();
        indices.clear();
    }
};

Painter::Painter(SDL_Renderer& renderer, TextureCache& textures)
    : m_renderer(renderer),
      m_textures(textures),
      m_clips{Rect{{0, 0}, Screen::Size()}},
      m_batches(std::make_unique<Batches>()) {}

Painter::~Painter() = default;

int Painter::Finish() {
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(&m_renderer, nullptr);
    const SDL_Color bytes = ToBytes(m_background);
    SDL_SetRenderDrawColor(&m_renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&m_renderer);

    const auto& [batches, vertices, indices, hidden] = *m_batches;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batches::Batch& batch = batches[index];
        const bool last = index + 1 == batches.size();
        const std::size_t endVertex = last ? vertices.size() : batches[index + 1].firstVertex;
        const std::size_t endIndex = last ? indices.size() : batches[index + 1].firstIndex;
        SDL_RenderSetClipRect(&m_renderer, &batch.clip);
        // SDL uses this mode for untextured triangles; textured ones follow the texture's own.
        SDL_SetRenderDrawBlendMode(&m_renderer, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(&m_renderer, batch.texture, &vertices[batch.firstVertex],
                           static_cast<int>(endVertex - batch.firstVertex), &indices[batch.firstIndex],
                           static_cast<int>(endIndex - batch.firstIndex));
    }
    // `hidden` refers into m_batches, so it is copied before the reset puts it back to zero.
    const int left = hidden;
    *m_batches = {};
    return left;
}

// Clips are kept in screen pixels, so the inverse view brings this one back to the coordinates
// callers draw in.
Rect Painter::VisibleArea() const {
    return view.Inverse().Bounds(m_clips.back());
}

// The colour is painted only in Finish, over the whole target whatever the clip, and its alpha is
// ignored.
void Painter::Clear(Color color) {
    m_background = color;
    m_batches->Hide();
}

void Painter::PushClip(const Rect& area) {
    const Rect wanted = view.Bounds(area);
    const Vec2 min = glm::max(wanted.min, m_clips.back().min);
    // Cut to the clip around it, so nesting can only narrow. The outer max turns areas that do not
    // meet into an empty clip, which Submit skips, instead of one with a negative size.
    m_clips.push_back({min, glm::max(glm::min(wanted.max, m_clips.back().max), min)});
}

void Painter::PopClip() {
    // The screen's own clip must stay, as Submit and CoversScreen read the screen's size from it.
    if (m_clips.size() > 1) m_clips.pop_back();
}

bool Painter::CoversScreen(std::span<const SDL_Vertex> vertices, std::span<const int> indices) const {
    // A quad, as a rectangle is drawn.
    if (m_clips.size() > 1 || vertices.size() != 4 || !std::ranges::equal(indices, kQuad)) return false;
    const auto at = [&](std::size_t index) { return Vec2(vertices[index].position.x, vertices[index].position.y); };
    const Vec2 size = m_clips.front().Size();
    // Every pixel's centre must be inside, and the quad convex: then it holds the screen if it holds its corners.
    constexpr float kWithinPixel = 0.25f;
    // A quad that starts at 0.2 still counts, as 0.25 lies inside it, but one that starts at 0.3
    // does not.
    const std::array<Vec2, 4> corners{Vec2(kWithinPixel), Vec2(size.x - kWithinPixel, kWithinPixel),
                                      size - kWithinPixel, Vec2(kWithinPixel, size.y - kWithinPixel)};
    float turning = 0;
    for (std::size_t side = 0; side < 4; ++side) {
        const Vec2 from = at(side);
        const Vec2 along = at((side + 1) % 4) - from;
        if (turning == 0) turning = Cross(along, at((side + 2) % 4) - from);
        for (const Vec2& corner : corners) {
            // Multiplying by `turning` lets one test serve quads that run either way round. A flat
            // quad makes the product zero and fails as well.
            if (Cross(along, corner - from) * turning <= 0) return false;
        }
    }
    return turning != 0;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) {
    if (!sprite || tint.a <= 0) return;
    const Svg& svg = Svg::Load(sprite.Path());
    const Affine toScreen = view * placement;
    // A sprite squashed flat or outside the clip would not show, so it leaves before its art is
    // rasterised.
    if (!toScreen.IsInvertible() || !toScreen.Bounds(svg.Bounds()).Overlaps(m_clips.back())) return;
    // Asks for the width in pixels: art 2 units wide at 50 pixels per unit needs 100.
    const auto& art = m_textures.Art(svg, svg.Bounds().Size().x * toScreen.LargestScale(), false);
    SubmitQuad(art.texture.get(), art.area, toScreen, tint);
}

void Painter::DrawSpriteMesh(const Sprite& sprite, float pixelsPerUnit, bool exact, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    if (!sprite) return;
    const Svg& svg = Svg::Load(sprite.Path());
    const auto& art = m_textures.Art(svg, svg.Bounds().Size().x * pixelsPerUnit, exact);
    // A vertex's uv is a point in the same coordinates as art.area, not a fraction; Submit turns
    // it into one.
    Submit(art.texture.get(), art.area, vertices, indices, view);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Without a texture the uv has no effect, but Submit still divides by the area's size, which
    // must not be zero.
    Submit(nullptr, {{0, 0}, {1, 1}}, vertices, indices, view);
}

void Painter::FillRect(const Rect& rect, Color bottom, Color top) {
    const std::array<Vertex, 4> corners{
        {{rect.min, bottom}, {{rect.max.x, rect.min.y}, bottom}, {rect.max, top}, {{rect.min.x, rect.max.y}, top}}};
    DrawTriangles(corners, kQuad);
}

// The inside is a fan from the first corner, which suits convex shapes. The corners may run either
// way round.
void Painter::FillPolygon(std::span<const Vec2> corners, Color color) {
    const int count = static_cast<int>(corners.size());
    if (count < 3) return;
    const auto corner = [&](int index) { return corners[static_cast<std::size_t>((index + count) % count)]; };
    float doubleArea = 0;
    for (int index = 1; index < count; ++index)
        doubleArea += Cross(corner(index) - corner(0), corner(index + 1) - corner(0));
    // Half a pixel in drawing units, 0.01 at 50 pixels per unit. It takes the area's sign so that
    // the miter times this points inwards for both directions.
    const float halfPixel = std::copysign(0.5f / view.LargestScale(), doubleArea);

    // A fringe one pixel wide fades the edge out.
    m_vertices.clear();
    m_indices.clear();
    for (int index = 0; index < count; ++index) {
        const Vec2 inwards = Miter(corner(index - 1), corner(index), corner(index + 1)) * halfPixel;
        // Inner vertices get even numbers and transparent outer ones odd numbers, which the
        // indices below count on.
        m_vertices.push_back({corner(index) + inwards, color});
        m_vertices.push_back({corner(index) - inwards, color.WithAlpha(0)});
        const int next = (index + 1) % count;
        AddQuad(m_indices, 2 * index, 2 * index + 1, 2 * next + 1, 2 * next);
        // From the third corner on, the fan grows by one triangle; corner 2 adds 0, 2, 4.
        if (index >= 2) m_indices.insert(m_indices.end(), {0, 2 * index - 2, 2 * index});
    }
    DrawTriangles(m_vertices, m_indices);
}

void Painter::FillEllipse(Vec2 center, Vec2 radii, Color color) {
    if (color.a <= 0) return;
    // Places a unit circle with the radii as its scale, so LargestScale gives the longer radius in
    // pixels.
    const Affine toScreen = view * Affine::At(center, 0, radii);
    if (!toScreen.IsInvertible() || !toScreen.Bounds({Vec2(-1), Vec2(1)}).Overlaps(m_clips.back())) return;
    // Small ones, as most are, cost two triangles from a rasterised disc.
    if (const TextureCache::Disc disc = m_textures.DiscOf(2 * toScreen.LargestScale()); disc.texture) {
        // The quad covers the whole cell, not just the disc: a cell 20 wide around a radius of 8
        // reaches 20 / 16 = 1.25 radii, which leaves the disc itself at the size asked for.
        const Vec2 reach = radii * disc.cell.Size() / (2 * disc.radius);
        const auto corner = [&](Vec2 side) {
            return Vertex{center + reach * side, color, disc.cell.Center() + disc.cell.Size() * side / 2.0f};
        };
        const std::array corners{corner({-1, -1}), corner({1, -1}), corner({1, 1}), corner({-1, 1})};
        Submit(disc.texture, {{0, 0}, disc.textureSize}, corners, kQuad, view);
        return;
    }
    std::array<Vec2, 64> corners;
    // A radius of 100 pixels gets 5 * 10 = 50 corners. The upper limit is also the array's size.
    const auto count = static_cast<std::size_t>(std::clamp(5 * std::sqrt(toScreen.LargestScale()), 8.0f, 64.0f));
    for (std::size_t index = 0; index < count; ++index) {
        corners[index] = center + DirectionOf(360 * static_cast<float>(index) / static_cast<float>(count)) * radii;
    }
    FillPolygon(std::span(corners).first(count), color);
}

void Painter::DrawLine(std::span<const LinePoint> points) {
    if (points.size() < 2) return;
    const float halfPixel = 0.5f / view.LargestScale();
    m_vertices.clear();
    m_indices.clear();
    for (std::size_t index = 0; index < points.size(); ++index) {
        const LinePoint& point = points[index];
        const Vec2 side = Miter(points[index > 0 ? index - 1 : 0].position, point.position,
                                points[std::min(index + 1, points.size() - 1)].position);
        const float core = std::max(point.width / 2 - halfPixel, 0.0f);
        const float edge = core + 2 * halfPixel;
        // A line thinner than a pixel gets fainter instead.
        const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width / (2 * halfPixel)));
        m_vertices.insert(m_vertices.end(), {{point.position + side * edge, color.WithAlpha(0)},
                                             {point.position + side * core, color},
                                             {point.position - side * core, color},
                                             {point.position - side * edge, color.WithAlpha(0)}});
        const int here = 4 * static_cast<int>(index);
        // Three strips join this point's four vertices to the four before: point 1 joins 4 to 7
        // with 0 to 3. The first point has nothing to join.
        for (int strip = here; index > 0 && strip < here + 3; ++strip) {
            AddQuad(m_indices, strip - 4, strip - 3, strip + 1, strip);
        }
    }
    DrawTriangles(m_vertices, m_indices);
}

void Painter::DrawText(const std::string& text, const TextStyle& style, const Affine& placement, float pixelsPerUnit,
                       TextPass pass) {
    const bool isOutline = pass == TextPass::Outline;
    const Color color = isOutline ? style.outlineColor : style.color;
    const int size = static_cast<int>(std::lround(style.size * pixelsPerUnit));
    // Rounds up, but forgives a quarter of a pixel: 2.2 gives 2 and 2.3 gives 3, while 0.2 gives 0
    // and no outline is drawn.
    const int outline = isOutline ? static_cast<int>(std::ceil(style.outline * pixelsPerUnit - 0.25f)) : 0;
    if (text.empty() || size < 1 || color.a <= 0 || (isOutline && outline < 1)) return;

    const int drop = isOutline ? static_cast<int>(std::lround(std::max(style.drop, 0.0f) * pixelsPerUnit)) : 0;
    const auto& line = m_textures.Text(text, style.weight, size, outline, drop);
    if (!line.texture) return;
    // The line's picture is measured in pixels, so it is shrunk to units before the placement and
    // view enlarge it.
    Affine toScreen = view * placement * Affine::At({}, 0, Vec2(1 / pixelsPerUnit));
    // Text that lies straight and unscaled is put on whole pixels, where it stays sharp.
    if (glm::distance(toScreen.x, Vec2(1, 0)) < 1e-3f) toScreen.origin = glm::round(toScreen.origin);
    SubmitQuad(line.texture.get(), line.area, toScreen, color);
}

void Painter::Submit(SDL_Texture* texture, const Rect& area, std::span<const Vertex> vertices,
                     std::span<const int> indices, const Affine& toScreen) {
    const Vec2 visible = m_clips.back().Size();
    if (indices.empty() || visible.x < 1 || visible.y < 1) return;  // SDL takes an empty clip for none.

    // SDL counts y downwards, on the screen and in textures.
    const float height = m_clips.front().max.y;
    // Kept between calls to reuse its memory; the contents serve one call.
    thread_local std::vector<SDL_Vertex> converted;
    converted.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 point = toScreen.Point(vertex.position);
        const Vec2 uv = glm::clamp((vertex.uv - area.min) / area.Size(), 0.0f, 1.0f);
        converted.push_back({{point.x, height - point.y}, ToBytes(vertex.color), {uv.x, 1 - uv.y}});
    }
    const bool opaque = !texture && std::ranges::all_of(converted, [](const SDL_Vertex& vertex) {
        return vertex.color.a == SDL_ALPHA_OPAQUE;
    });
    if (opaque && CoversScreen(converted, indices)) m_batches->Hide();  // Nothing drawn before can be seen.

    // Rounding both edges, rather than a corner and a size, lets clips that share an edge meet
    // without gap or overlap.
    const glm::ivec2 min = glm::round(m_clips.back().min);
    const glm::ivec2 max = glm::round(m_clips.back().max);
    const SDL_Rect clip{min.x, static_cast<int>(height) - max.y, max.x - min.x, max.y - min.y};
    auto& [batches, queued, queuedIndices, hidden] = *m_batches;
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    // After Hide there is none, so a new one starts.
    if (batches.empty() || batches.back().texture != texture || batches.back().opaque != opaque ||
        !SDL_RectEquals(&batches.back().clip, &clip)) {
        batches.push_back({texture, clip, opaque, queued.size(), queuedIndices.size()});
    }
    // The caller's indices count from its own first vertex; if the batch already holds 4 vertices,
    // index 2 becomes 6.
    const int offset = static_cast<int>(queued.size() - batches.back().firstVertex);
    queued.insert(queued.end(), converted.begin(), converted.end());
    for (const int index : indices) queuedIndices.push_back(index + offset);
}

void Painter::SubmitQuad(SDL_Texture* texture, const Rect& area, const Affine& toScreen, Color tint) {
    // Position and uv are the same point, because the quad is laid out in the picture's own
    // coordinates and `toScreen` does the rest.
    const auto corner = [tint](float x, float y) { return Vertex{{x, y}, tint, {x, y}}; };
    const std::array corners{corner(area.min.x, area.min.y), corner(area.max.x, area.min.y),
                             corner(area.max.x, area.max.y), corner(area.min.x, area.max.y)};
    Submit(texture, area, corners, kQuad, toScreen);
}

}  // namespace engine
