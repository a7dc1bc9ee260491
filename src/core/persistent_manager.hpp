#pragma once

#include "core/single_instance.hpp"

namespace game {

/// A component with one instance, which outlives scene loads and is made on first use, on an object named
/// T::kObjectName. A later copy destroys its own object.
template <class T>
// A base of further bases, which construct it: the constructor can't be private to the final class.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
class PersistentManager : public Component {
public:
    static T& getInstance() { return SingleInstance<T>::GetOrCreate(T::kObjectName, Lifetime::Application); }

protected:
    /// The OnCreate of the copy that is kept.
    virtual void OnBecameInstance() {}

private:
    void OnCreate() final {
        if (!SingleInstance<T>::Claim(static_cast<T&>(*this), Lifetime::Application)) return;
        GetObject().name = T::kObjectName;
        OnBecameInstance();
    }
};

}  // namespace game
