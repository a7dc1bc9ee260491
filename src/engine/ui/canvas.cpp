#include "engine/ui/canvas.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

/// Draws one canvas's tree.
struct TreePainter {
    Painter& painter;
    Affine worldToScreen;
    float pixelsPerUnit;
    bool steady;
    /// Goes through what is hidden or faded out too, and below other canvases.
    bool rehearsal = false;

    void Draw(const SceneObject& object, float alpha) const {
        alpha = rehearsal ? 1 : alpha * AlphaGroup::AlphaOf(object);
        const Affine view = worldToScreen * object.transform.ToWorld();
        if (alpha <= 0 || !view.IsInvertible()) return;
        painter.view = view;

        const Ref<RectTransform> rectTransform = object.Get<RectTransform>();
        const Rect rect = rectTransform ? rectTransform->LocalRect() : Rect();
        DrawGraphics(object, rect, alpha);

        const bool clips = Clip::IsOn(object);
        if (clips) painter.PushClip(rect);
        for (int index = 0; index < object.ChildCount(); ++index) {
            const SceneObject& child = object.Child(index);
            if (rehearsal ? !child.IsDoomed() : Canvas::Continues(child)) Draw(child, alpha);
        }
        if (clips) painter.PopClip();
    }

    void DrawGraphics(const SceneObject& object, const Rect& rect, float alpha) const {
        for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(index));
            if (!graphic || !(rehearsal ? graphic->IsEnabled() : graphic->IsActiveAndEnabled())) continue;
            Color tint = graphic->color * graphic->tint * Color().WithAlpha(alpha);
            if (rehearsal) tint.a = 1;
            if (tint.a > 0) Guard([&] { graphic->Draw(painter, {rect, tint, pixelsPerUnit, steady}); });
        }
    }
};

}  // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases;
    for (Renderer* renderer : InDrawingOrder()) {
        auto* canvas = renderer->GetSpace() == Space::Screen ? dynamic_cast<Canvas*>(renderer) : nullptr;
        if (canvas) canvases.insert(canvases.begin(), canvas);
    }
    return canvases;
}

bool Canvas::Continues(const SceneObject& child) {
    return child.IsActive() && !child.IsDoomed() && !child.Get<Canvas>();
}

void Canvas::Rehearse(const SceneObject& root) {
    Display* display = Storage::Find<Display>();
    const Ref<Canvas> canvas = root.GetInParent<Canvas>();
    if (!display || !canvas || canvas->GetSpace() != Space::Screen) return;
    display->Rehearse([&](Painter& painter) {
        TreePainter{painter, Affine(), canvas->Outermost().PixelsPerUnit(), true, true}.Draw(root, 1);
    });
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    m_referenceResolution = resolution;
    if (IsActiveAndEnabled()) FitScreen();
}

void Canvas::OnEnable() {
    if (GetSpace() == Space::Screen) MakeYoungest();
    FitScreen();
}

void Canvas::Draw(Painter& painter) {
    float alpha = 1;
    for (const SceneObject* above = GetObject().Parent(); above; above = above->Parent()) {
        alpha *= AlphaGroup::AlphaOf(*above);
    }
    const bool steady = GetSpace() == Space::Screen;
    if (camera && !steady) painter.view = camera->WorldToScreen();
    const float pixelsPerUnit =
        steady ? Outermost().PixelsPerUnit() : (painter.view * GetTransform().ToWorld()).LargestScale();
    TreePainter{painter, painter.view, pixelsPerUnit, steady}.Draw(GetObject(), alpha);
}

const Canvas& Canvas::Outermost() const {
    const SceneObject* parent = GetObject().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 fit = Screen::Size() / m_referenceResolution;
    return std::min(fit.x, fit.y);
}

void Canvas::FitScreen() {
    if (GetSpace() == Space::World || &Outermost() != this) return;
    RectTransform::Of(*this)
        .SetAnchor(Anchor::Center)
        .SetPivot(Anchor::Center)
        .SetSize(Screen::Size() / PixelsPerUnit());
    GetTransform().SetLocalScale(PixelsPerUnit());
    GetTransform().SetPosition(Screen::Size() / 2.0f);
}

float AlphaGroup::AlphaOf(const SceneObject& object) {
    const Ref<AlphaGroup> group = object.Get<AlphaGroup>();
    return group && group->IsEnabled() ? Clamp01(group->alpha) : 1;
}

bool Clip::IsOn(const SceneObject& object) {
    const Ref<Clip> clip = object.Get<Clip>();
    return clip && clip->IsEnabled();
}

bool Clip::Hides(const SceneObject& object, Vec2 point) {
    if (!IsOn(object)) return false;
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return !rect || !rect->ContainsScreenPoint(point);
}

}  // namespace engine
