#pragma once

#include <memory>
#include <string_view>

#include "core/prelude.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/resources.hpp"

namespace game {

/// The first T among the resources at or below the folder, or null.
template <class T>
std::shared_ptr<T> FindSetting(std::string_view folder) {
    const auto all = engine::Resources::LoadAll<T>(folder);
    return all.empty() ? nullptr : all.front();
}

/// The template that a settings asset names. Failing that, the first one in the sample folder, after logging `notice`.
template <class Setting>
Template ChosenOrSample(Template Setting::* choice, std::string_view sampleFolder, std::string_view notice = {}) {
    if (const auto setting = Setting::Instance(); setting && (*setting).*choice) return (*setting).*choice;
    if (!notice.empty()) Log::Info(notice);
    const auto samples = Template::FindAll(sampleFolder);
    if (samples.empty()) throw engine::AssetError(sampleFolder, "no template is registered there");
    return samples.front();
}

}  // namespace game
