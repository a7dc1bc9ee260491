#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/draw/font.hpp"
#include "engine/draw/sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class TextureCache;

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  ///< For a sprite, the point of it that is shown here, in its own units.
};

struct LinePoint {
    Vec2 position;
    float width = 0.1f;
    Color color;
};

/// Draws one frame. Positions are in the space that `view` maps onto the screen.
///
/// What is drawn is held until Finish, so that what a later opaque fill of the whole screen covers is never sent to
/// the graphics driver, which fills every pixel of it at great cost when it draws in software.
class Painter {
public:
    Painter(SDL_Renderer& renderer, TextureCache& textures);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Sends the frame to the renderer, and returns how many batches of triangles were left out as hidden.
    int Finish();

    Affine view;

    /// What can be seen through the clip, in the view's space.
    Rect VisibleArea() const;

    void Clear(Color color);
    /// Until the matching PopClip, nothing is drawn outside the area.
    void PushClip(const Rect& area);
    void PopClip();

    void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint = {});
    /// Triangles cut out of a sprite, which is rasterised at `pixelsPerUnit` of its own units. An `exact` raster is
    /// sharpest, but each new size costs one: it is for what keeps its size.
    void DrawSpriteMesh(const Sprite& sprite, float pixelsPerUnit, bool exact, std::span<const Vertex> vertices,
                        std::span<const int> indices);

    /// Hard-edged, for upright rectangles and gradients.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void FillRect(const Rect& rect, Color bottom, Color top);
    /// Convex, with smooth edges.
    void FillPolygon(std::span<const Vec2> corners, Color color);
    void FillCircle(Vec2 center, float radius, Color color) { FillEllipse(center, Vec2(radius), color); }
    /// With axes along the view's.
    void FillEllipse(Vec2 center, Vec2 radii, Color color);
    /// With smooth edges and flat ends.
    void DrawLine(std::span<const LinePoint> points);

    enum class TextPass { Outline, Fill };
    /// One line, whose baseline starts at the placement's origin. Draw all outlines of a text before its fills.
    /// It is rasterised at `pixelsPerUnit`, so that a tween of the placement's scale costs nothing.
    void DrawText(const std::string& text, const TextStyle& style, const Affine& placement, float pixelsPerUnit,
                  TextPass pass);

private:
    struct Batches;

    /// Whether these opaque triangles cover all the screen.
    bool CoversScreen(std::span<const SDL_Vertex> vertices, std::span<const int> indices) const;
    void Submit(SDL_Texture* texture, const Rect& area, std::span<const Vertex> vertices, std::span<const int> indices,
                const Affine& toScreen);
    void SubmitQuad(SDL_Texture* texture, const Rect& area, const Affine& toScreen, Color tint);

    SDL_Renderer& m_renderer;
    TextureCache& m_textures;
    std::vector<Rect> m_clips;  ///< On the screen. The first is all of it.
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    Color m_background;
    std::unique_ptr<Batches> m_batches;
};

}  // namespace engine
