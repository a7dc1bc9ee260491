#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// A recipe for a tree of objects: a function, given directly or by the resource path it is registered under.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    /// The path is looked up at each use, so it may be registered later.
    explicit Template(std::string path) : m_name(std::move(path)) {}
    Template(std::string name, Builder builder) : m_name(std::move(name)), m_builder(std::move(builder)) {}

    /// The root is named after the path's last piece.
    static void Register(std::string_view path, Builder builder);
    /// Empty if nothing is registered there.
    static Template Find(std::string_view path);
    /// All at or below the path, in the order of their paths.
    static std::vector<Template> FindAll(std::string_view folder);

    /// Builds the tree, lets `prepare` place or adjust it, and only then brings it to life.
    SceneObject& Instantiate(SceneObject* parent = nullptr, const Builder& prepare = {}) const;
    SceneObject& InstantiateAt(Vec2 position, float angle = 0) const;

    /// Returns the T on the root.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr, const Builder& prepare = {}) const {
        return *Instantiate(parent, prepare).Get<T>();
    }

    /// The path, if it was given by one.
    const std::string& Name() const { return m_name; }
    explicit operator bool() const { return !m_name.empty() || m_builder; }

private:
    std::string m_name;
    Builder m_builder;
};

}  // namespace engine
