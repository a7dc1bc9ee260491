#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/prelude.hpp"
#include "engine/assets/resources.hpp"
#include "engine/draw/sprite.hpp"

namespace game {

/// A link to a resource that is loaded at the first access. Whatever that found, or didn't, is kept.
class ObjectCache {
public:
    explicit ObjectCache(std::string prefix) : linkPrefix(std::move(prefix)) {}

    std::string linkPrefix;
    std::string link;

    /// Null if there is none. Throws std::logic_error if it was loaded as another type.
    template <class T>
    std::shared_ptr<T> GetCached() {
        if (!m_loaded && !link.empty()) {
            m_cached = engine::Resources::Load<T>((std::filesystem::path(linkPrefix) / link).string());
            m_type = &typeid(T);
        }
        m_loaded = true;
        if (m_cached && *m_type != typeid(T)) {
            throw std::logic_error(std::string("Incorrect type, correct type is: ") + m_type->name());
        }
        return std::static_pointer_cast<T>(m_cached);
    }

private:
    bool m_loaded = false;
    std::shared_ptr<void> m_cached;
    const std::type_info* m_type = nullptr;
};

/// The same for one type.
template <class T>
class ObjectResourceCache : public ObjectCache {
public:
    using ObjectCache::ObjectCache;

    std::shared_ptr<T> Cached() { return GetCached<T>(); }
};

using SceneObjectCache = ObjectResourceCache<Template>;
using SpriteCache = ObjectResourceCache<engine::Sprite>;

}  // namespace game
