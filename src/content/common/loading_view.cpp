/*
 * Builds the view that covers the screen while scenes change, and registers it as a template with
 * a setting that points to it. AddTitleCard draws the backdrop and logo, and BuildLoadingView adds
 * a replaceable background and a progress column.
 */
#include "content/common/loading_view.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/assets/resources.hpp"

namespace game {

SceneObject& AddTitleCard(SceneObject& canvas) {
    kit::Sunburst(canvas, {0.5f, 0.6f});
    return kit::Place(kit::Logo(canvas), kit::Anchor::Center, {0, 190});
}

SceneTransitioner& BuildLoadingView(SceneObject& root) {
    using kit::Anchor::Center;
    auto& transitioner = root.Add<SceneTransitioner>();
    transitioner.m_viewAnimOfThis = kit::FullScreen(root, kit::Order::Loading);

    SceneObject& logo = AddTitleCard(root);
    transitioner.m_mainBackground = kit::Layer(root, "Main Background").Add<engine::Image>();
    transitioner.m_mainBackground->preserveAspect = false;
    // Taking the logo's index puts the background after the sunburst and before the logo, so it
    // covers the one and not the other.
    transitioner.m_mainBackground->GetObject().SetSiblingIndex(logo.SiblingIndex());

    SceneObject& progress = kit::Place(kit::Column(root, 900, 16), Center, {0, -230});
    kit::Text(progress, "loading_view", 60);
    transitioner.m_progressor = kit::ProgressBar(progress);
    transitioner.m_progressor->speed = 0.7f;  // It fills in most of the minimum duration.
    transitioner.m_textHint = kit::FixedText(progress, "", 44);
    // The caption, the bar and the hint are children of this column, so listing it hides all
    // three.
    transitioner.m_listDeactiveWhenWaitSceneActivation = {progress};
    return transitioner;
}

void RegisterLoadingView() {
    const Template model("Tovan/SceneTransitionerSample/Scene Transitioner");
    // The flag is set here and not in BuildLoadingView, so other users of that function do not
    // become the default too.
    Template::Register(model.Name(), [](SceneObject& root) { BuildLoadingView(root).m_isDefault = true; });
    engine::Resources::Register("Tovan/Scene Transitioner Setting", SceneTransitionerSetting{.m_default = model});
}

}  // namespace game
