#pragma once

#include "core/persistent_manager.hpp"

namespace game {

/// A popup with one instance, which is made from its template on first use.
template <class T>
class YFPopup : public PersistentManager<T> {
public:
    static std::string TemplatePath() { return std::string("Prefabs/UI/Common/") + T::kObjectName; }
    static T& getInstance() {
        const Ref<T> instance = SingleInstance<T>::Get();
        return instance ? *instance : Template(TemplatePath()).Instantiate<T>();
    }

    void Show() { this->GetObject().SetActive(true); }
    void Hide() { this->GetObject().SetActive(false); }

private:
    friend T;
    YFPopup() = default;
};

}  // namespace game
