#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

/// Templates, settings and tables by resource path. Paths ignore letter case, and one can hold an asset of each type.
namespace engine::Resources {

namespace detail {

void Register(std::string_view path, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::string_view path, std::type_index type);
std::vector<std::shared_ptr<void>> LoadAll(std::string_view folder, std::type_index type);

}  // namespace detail

/// `make` runs at the first load, and every load returns what it made. Replaces an earlier T at the path.
template <class T>
void RegisterLazy(std::string_view path, std::function<T()> make) {
    detail::Register(path, typeid(T), [make = std::move(make)] { return std::make_shared<T>(make()); });
}

template <class T>
void Register(std::string_view path, T asset) {
    detail::Register(path, typeid(T), [shared = std::make_shared<T>(std::move(asset))] { return shared; });
}

/// Null if there is none.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(path, typeid(T)));
}

/// All at or below the path, in the order of their paths.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& asset : detail::LoadAll(folder, typeid(T))) all.push_back(std::static_pointer_cast<T>(asset));
    return all;
}

}  // namespace engine::Resources
