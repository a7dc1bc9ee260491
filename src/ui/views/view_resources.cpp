/*
 * Keeps views in a map under lower-case names, to open, close and count them. `Find` treats a view
 * that is gone or doomed as missing, so its entry may stay in the map until another view takes the
 * name. A request for the next scene load waits in a single slot and is then served by a
 * coroutine.
 */
#include "ui/views/view_resources.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/single_instance.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

bool IsLiving(const Ref<ViewAnim>& view) {
    return view && !view->IsDoomed();
}

bool IsShown(const Ref<ViewAnim>& view) {
    return IsLiving(view) && view->IsOpeningOrOpened();
}

}  // namespace

ViewResources& ViewResources::Instance() {
    return SingleInstance<ViewResources>::GetOrCreate("View Resource", Lifetime::Application);
}

Ref<ViewAnim> ViewResources::GetView(std::string_view name) const {
    const std::string key = engine::ToLower(name);
    const Ref<ViewAnim> view = Find(key);
    if (!view) Log::Info(fmt::format("<color=red>Không tìm thấy View: {0}</color>", key));
    return view;
}

Ref<ViewAnim> ViewResources::GetViewForce(std::string_view name) {
    const std::string key = engine::ToLower(name);
    if (const Ref<ViewAnim> view = Find(key)) return view;

    // The path is built from the lower-case key: with the default folder, "Shop" is looked for as
    // "View/shop".
    const Template model = Template::Find(PathOf(key));
    if (!model) {
        Log::Info(fmt::format("<color=red>Không thể load view từ resource: {0}</color>\nPath: {1}", key, PathOf(key)));
        return {};
    }
    const Ref<ViewAnim> copy = model.Instantiate<ViewAnim>();
    // Creating the copy may already have run an `AddToViewResourceRuntime` on it, which enters it
    // under its own name. The assignment below then stores the same view again.
    if (Find(key) == copy) Log::Info("Trên view vừa instant có AddToViewResourceRuntime");
    return m_dictViewInstance[key] = copy;
}

void ViewResources::OpenView(std::string_view name) const {
    if (const Ref<ViewAnim> view = GetView(name)) view->Open();
}

void ViewResources::OpenViewForce(std::string_view name) {
    if (const Ref<ViewAnim> view = GetViewForce(name)) view->Open();
}

void ViewResources::CloseView(std::string_view name) const {
    if (const Ref<ViewAnim> view = GetView(name)) view->Close();
}

bool ViewResources::AddViewRuntime(std::string_view name, Ref<ViewAnim> view) {
    // A new name gets an empty entry here, which counts as not living and is filled below, just as
    // a dead view is replaced.
    Ref<ViewAnim>& entry = m_dictViewInstance[engine::ToLower(name)];
    if (IsLiving(entry)) {
        Log::Info("<color=red>View này đã tồn tại</color>");
        return false;
    }
    entry = std::move(view);
    return true;
}

void ViewResources::PreloadViewResource(std::string_view name) const {
    Template::Find(PathOf(name));
}

void ViewResources::OpenViewWhenSceneLoaded(std::string name, float delay, bool createIfMissing) {
    m_actionOnSceneLoaded = Request{std::move(name), delay, createIfMissing};
}

int ViewResources::CountViewOpen() const {
    return static_cast<int>(
        std::ranges::count_if(m_dictViewInstance, [](auto& entry) { return IsShown(entry.second); }));
}

int ViewResources::CountViewOpen(std::string_view ignoreView) const {
    // With three views shown the answer is 2 if the ignored one is among them, and 3 if it is
    // closed or unknown.
    return CountViewOpen() - (IsShown(Find(engine::ToLower(ignoreView))) ? 1 : 0);
}

void ViewResources::OnCreate() {
    constexpr const char* kDuplicate = "Chỉ có một View Resource được tồn tại ---> Xóa";
    // A duplicate leaves before it subscribes to scene loads.
    if (!SingleInstance<ViewResources>::Claim(*this, Lifetime::Application, kDuplicate)) return;
    State<engine::Scenes>().onLoaded.Add(this, &ViewResources::OnSceneLoaded);
}

Ref<ViewAnim> ViewResources::Find(const std::string& key) const {
    const auto found = m_dictViewInstance.find(key);
    return found != m_dictViewInstance.end() && IsLiving(found->second) ? found->second : nullptr;
}

std::string ViewResources::PathOf(std::string_view name) const {
    return fmt::format("{0}/{1}", m_rootFolderResource, name);
}

void ViewResources::OnSceneLoaded() {
    // The slot is emptied first, so that later loads do not repeat the request.
    if (auto request = std::exchange(m_actionOnSceneLoaded, std::nullopt)) StartRoutine(Serve(std::move(*request)));
}

// Taken by value, because the coroutine must own the name while it waits. The view is looked up
// only after the delay, so one that registers in the meantime is found.
Routine ViewResources::Serve(Request request) {
    if (request.delay > 0) co_await engine::RealSeconds(request.delay);
    request.createIfMissing ? OpenViewForce(request.name) : OpenView(request.name);
}

}  // namespace game
