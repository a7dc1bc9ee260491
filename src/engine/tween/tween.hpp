#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/callback.hpp"
#include "engine/base/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class SceneObject;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, which runs by itself until it ends or its owner is destroyed. By default it eases
/// out and counts game time. A routine can await it.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// Calls `apply` once a frame with the eased progress, and last with exactly 1.
    Tween(const Owner& owner, float duration, std::function<void(float)> apply);

    /// Starts from what `get` answers when the tween begins, that is after its delay.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(const Owner& owner, Get get, Set set, std::type_identity_t<T> end, float duration) {
        return Tween(owner, duration,
                     [get = std::move(get), set = std::move(set), end = std::move(end),
                      start = std::optional<T>()](float progress) mutable {
                         if (!start) start = get();
                         set(progress == 1 ? end : *start + (end - *start) * progress);
                     });
    }

    template <class T, class Set>
    static Tween Between(const Owner& owner, T start, std::type_identity_t<T> end, float duration, Set set) {
        return To(owner, [start] { return start; }, std::move(set), std::move(end), duration);
    }

    // These belong to the object that they change.
    static Tween Move(SceneObject& object, Vec3 position, float duration);
    static Tween LocalMove(SceneObject& object, Vec3 position, float duration);
    static Tween Scale(SceneObject& object, Vec3 scale, float duration);
    static Tween Scale(SceneObject& object, float scale, float duration) {
        return Scale(object, Vec3(scale), duration);
    }

    static void KillAllOf(const Owner& owner);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetRealTime(bool realTime = true) const;
    /// A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Not called if the tween is killed.
    Tween OnComplete(Callback<> callback) const;

    /// Stops it where it is. Does nothing if it has ended.
    void Kill() const;
    bool IsActive() const;
    bool keepWaiting() const { return IsActive(); }

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<detail::TweenState> m_state;
};

/// Tweens played one after another or side by side, on the sequence's clock. Set each one up before adding it.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& owner) : Tween(owner, 0, nullptr) {}

    Sequence& Append(const Tween& tween);
    /// Starts together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> callback);

private:
    float m_lastStart = 0;
};

/// Steps the running tweens, in the order they were made.
class TweenRunner {
public:
    void Update();
    /// Frees the tweens that have ended.
    void Sweep();
    void KillAll() { m_tweens.clear(); }

private:
    friend class Tween;

    std::vector<std::shared_ptr<detail::TweenState>> m_tweens;
};

}  // namespace engine
