#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/view_anim.hpp"

namespace game {

/// The application's views by name, whatever the letter case. The "Force" operations create a missing one from the
/// template "View/<name>", as an ordinary object of the current scene.
class ViewResources final : public Component {
public:
    std::string m_rootFolderResource = "View";

    static ViewResources& Instance();

    /// Empty, with a line in the log, if there is none.
    Ref<ViewAnim> GetView(std::string_view name) const;
    Ref<ViewAnim> GetViewForce(std::string_view name);

    void OpenView(std::string_view name) const;
    void OpenViewForce(std::string_view name);
    void CloseView(std::string_view name) const;

    /// False if a living view has that name.
    bool AddViewRuntime(std::string_view name, Ref<ViewAnim> view);
    void PreloadViewResource(std::string_view name) const;
    /// `delay` seconds of real time after the next scene load. Only the last request before it counts.
    void OpenViewWhenSceneLoaded(std::string name, float delay, bool createIfMissing);

    /// Those that are opening or open.
    int CountViewOpen() const;
    int CountViewOpen(std::string_view ignoreView) const;

private:
    struct Request {
        std::string name;
        float delay;
        bool createIfMissing;
    };

    void OnCreate() override;

    Ref<ViewAnim> Find(const std::string& key) const;
    std::string PathOf(std::string_view name) const;
    void OnSceneLoaded();
    Routine Serve(Request request);

    std::map<std::string, Ref<ViewAnim>> m_dictViewInstance;
    std::optional<Request> m_actionOnSceneLoaded;
};

/// Gives a view that was placed in a scene its name in the registry.
class AddToViewResourceRuntime final : public Component {
public:
    std::string m_viewName;
    Ref<ViewAnim> m_viewAnim;

private:
    void OnCreate() override { ViewResources::Instance().AddViewRuntime(m_viewName, m_viewAnim); }
};

/// The registry's operations, on a component that a button's listener can belong to.
class ViewResourceMethodShortcut final : public Component {
public:
    void OpenView(std::string_view name) const { ViewResources::Instance().OpenView(name); }
    void OpenViewForce(std::string_view name) const { ViewResources::Instance().OpenViewForce(name); }
    void CloseView(std::string_view name) const { ViewResources::Instance().CloseView(name); }
};

}  // namespace game
