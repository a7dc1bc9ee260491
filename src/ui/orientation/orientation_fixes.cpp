/*
 * Adapts objects to portrait or landscape. FixWithScreenOrientation measures the screen each frame
 * and calls Apply only when the orientation differs from the stored one; Apply then sets up a
 * canvas or a local scale. SwitchSceneObjectWhenScreenOrientationChanged measures nothing and acts
 * on the dispatcher's event instead.
 */
#include "ui/orientation/orientation_fixes.hpp"

#include "core/events/event_dispatcher.hpp"

namespace game {
namespace {

using engine::Orientation;
using Objects = std::vector<Ref<SceneObject>>;

void ShowOneSet(const Objects& forPortrait, const Objects& forLandscape, bool portrait) {
    for (const Ref<SceneObject>& object : forPortrait) object->SetActive(portrait);
    // This list comes second, so an object in both lists ends up active in landscape only.
    for (const Ref<SceneObject>& object : forLandscape) object->SetActive(!portrait);
}

}  // namespace

void FixWithScreenOrientation::OnFrame() {
    const Vec2 size = engine::Screen::Size();
    // A square screen counts as landscape: 1080 by 1920 is portrait, 1000 by 1000 is not.
    const bool portrait = size.x < size.y;
    const Orientation orientation = portrait ? Orientation::Portrait : Orientation::Landscape;
    if (std::exchange(m_screenOrientation, orientation) == orientation) return;
    Apply(portrait);
    Log::Info(portrait ? "Switch canvas to portrait" : "Switch canvas to landscape");
}

void FixCanvasWithScreenOrientation::Apply(bool portrait) {
    canvasScaler->SetReferenceResolution(portrait ? referenceResolutionPortrait : referenceResolutionLandscape);
    ShowOneSet(listOfPortrait, listOfLandscape, portrait);
}

void FixLocalScaleWithScreenOrientation::Apply(bool portrait) {
    GetTransform().SetLocalScale(portrait ? scaleWhenPortrait : scaleWhenLandscape);
}

void SwitchSceneObjectWhenScreenOrientationChanged::OnCreate() {
    EventDispatcher::Instance().RegisterListener<Orientation>(
        EventID::Screen::OnScreenOrientationChanged,
        {this, &SwitchSceneObjectWhenScreenOrientationChanged::OnOrientationChanged});
}

void SwitchSceneObjectWhenScreenOrientationChanged::OnOrientationChanged(Orientation orientation) {
    // Any value other than Portrait is treated as landscape.
    const bool portrait = orientation == Orientation::Portrait;
    Log::Info(portrait ? "Portrait" : "LandscapeLeft");
    ShowOneSet(listActiveForPortrait, listActiveForLandscape, portrait);
}

}  // namespace game
