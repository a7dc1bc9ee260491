#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"

namespace game {

enum class Lifetime { Scene, Application };

/// The one live T. It is forgotten when it is destroyed. `Tag` tells apart several such roles for one class.
template <class T, class Tag = void>
class SingleInstance {
public:
    static Ref<T> Get() { return State<SingleInstance>().m_instance; }
    static void Set(Ref<T> instance) { State<SingleInstance>().m_instance = std::move(instance); }

    /// Makes one, on a new object of that name, if there is none.
    static T& GetOrCreate(std::string_view objectName, Lifetime lifetime) {
        if (!Get()) {
            SceneObject::Create(std::string(objectName), nullptr, [lifetime](SceneObject& object) {
                Set(object.Add<T>());
                if (lifetime == Lifetime::Application) object.KeepAcrossScenes();
            });
        }
        return *Get();
    }

    /// For OnCreate: the first copy wins. A later one logs the line, if any, destroys its object and gets false.
    static bool Claim(T& candidate, Lifetime lifetime, std::string_view duplicateLine = {}) {
        if (const Ref<T> holder = Get(); holder && holder.Get() != &candidate) {
            if (!duplicateLine.empty()) Log::Info(duplicateLine);
            candidate.GetObject().Destroy();
            return false;
        }
        Set(candidate);
        if (lifetime == Lifetime::Application) candidate.GetObject().KeepAcrossScenes();
        return true;
    }

private:
    Ref<T> m_instance;
};

}  // namespace game
