#include "engine/tween/tween.hpp"

#include <algorithm>

#include "engine/base/event.hpp"
#include "engine/base/storage.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

struct detail::TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// Keeps rounding from adding a frame to a duration that is a whole number of them.
    static constexpr double kSlack = 1e-5;

    Owner owner;
    float duration;
    std::function<void(float)> apply;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Event<> onComplete;
    std::vector<Child> children;

    bool nested = false;
    double elapsed = 0;
    int loop = 0;
    bool completed = false;
    bool killed = false;

    bool IsAlive() const { return !killed && owner.IsAlive(); }
    bool IsActive() const { return !completed && IsAlive(); }
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Seek(double time) {
        if (!IsActive() || time + kSlack < delay) return;
        time = std::max(time - delay, 0.0);
        const bool ends = duration <= 0 || (loops != Tween::kForever && time + kSlack >= double{duration} * loops);
        const int currentLoop = ends ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
        for (; loop < currentLoop; ++loop) {
            SeekChildren(duration);
            for (const Child& child : children) child.tween->Rewind();
        }

        const double inLoop = ends ? duration : time - double{duration} * loop;
        SeekChildren(inLoop);
        if (apply) {
            const float progress = ends ? 1 : static_cast<float>(inLoop / duration);
            apply(Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress));
        }
        if (ends && IsAlive()) {
            completed = true;
            onComplete.Invoke();
        }
    }

    void SeekChildren(double time) {
        for (std::size_t index = 0; index < children.size() && IsAlive(); ++index) {
            children[index].tween->Seek(time - children[index].start);
        }
    }

    void Rewind() {
        completed = false;
        loop = 0;
        for (const Child& child : children) child.tween->Rewind();
    }
};

using detail::TweenState;

Tween::Tween(const Owner& owner, float duration, std::function<void(float)> apply)
    : m_state(State<TweenRunner>().m_tweens.emplace_back(
          std::make_shared<TweenState>(TweenState{owner, std::max(duration, 0.0f), std::move(apply)}))) {}

Tween Tween::Move(SceneObject& object, Vec3 position, float duration) {
    Transform& transform = object.transform;
    return To(
        object, [&] { return transform.Position(); }, [&](Vec3 now) { transform.SetPosition(now); }, position,
        duration);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 position, float duration) {
    Transform& transform = object.transform;
    return To(
        object, [&] { return transform.LocalPosition(); }, [&](Vec3 now) { transform.SetLocalPosition(now); }, position,
        duration);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float duration) {
    Transform& transform = object.transform;
    return To(
        object, [&] { return transform.LocalScale(); }, [&](Vec3 now) { transform.SetLocalScale(now); }, scale,
        duration);
}

void Tween::KillAllOf(const Owner& owner) {
    for (const auto& tween : State<TweenRunner>().m_tweens) tween->killed |= tween->owner == owner;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = m_state.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetRealTime(bool realTime) const {
    return With([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete.Add(std::move(callback)); });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.killed = true; });
}

bool Tween::IsActive() const {
    const auto state = m_state.lock();
    return state && state->IsActive();
}

Sequence& Sequence::Append(const Tween& tween) {
    With([this](TweenState& state) { m_lastStart = state.duration; });
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    With([&](TweenState& state) {
        const auto child = tween.m_state.lock();
        if (!child) return;
        child->nested = true;
        state.children.push_back({m_lastStart, child});
        state.duration = std::max(state.duration, m_lastStart + child->Length());
    });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Tween(Owner::None(), seconds, nullptr));
}

Sequence& Sequence::AppendCallback(Callback<> callback) {
    return Append(Tween(Owner::None(), 0, nullptr).OnComplete(std::move(callback)));
}

void TweenRunner::Update() {
    // Tweens made from here begin in the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& tween = *m_tweens[index];
        const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (tween.nested || delta <= 0) continue;
        tween.elapsed += delta;
        if (!Guard([&] { tween.Seek(tween.elapsed); })) tween.killed = true;
    }
}

void TweenRunner::Sweep() {
    // A nested tween stays listed, where KillAllOf can find it, for as long as its sequence holds it.
    std::erase_if(m_tweens,
                  [](const auto& tween) { return tween->nested ? tween.use_count() == 1 : !tween->IsActive(); });
}

}  // namespace engine
