#pragma once

#include <memory>
#include <string_view>

#include "core/single_instance.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/resources.hpp"

namespace game {

/// The first T among the resources at or below the folder, or null.
template <class T>
std::shared_ptr<T> FindSetting(std::string_view folder) {
    const auto all = engine::Resources::LoadAll<T>(folder);
    return all.empty() ? nullptr : all.front();
}

/// The one T. If there is none it is made from the template that the settings asset names or, failing that, from the
/// first one in the sample folder, after logging `notice`.
template <class T, class Setting>
T& DefaultInstance(Template Setting::* choice, std::string_view sampleFolder, std::string_view notice = {}) {
    if (const Ref<T> existing = SingleInstance<T>::Get(); existing && !existing->IsDoomed()) return *existing;

    const auto setting = Setting::Instance();
    Template model = setting ? (*setting).*choice : Template();
    if (!model) {
        if (!notice.empty()) Log::Info(notice);
        const auto samples = Template::FindAll(sampleFolder);
        if (samples.empty()) throw engine::AssetError(sampleFolder, "no template is registered there");
        model = samples.front();
    }
    return model.Instantiate<T>(nullptr, [](SceneObject& root) { SingleInstance<T>::Set(root.Get<T>()); });
}

}  // namespace game
