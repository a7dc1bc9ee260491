/*
 * Covers the event bus: listeners with different parameter lists register under an event id, and a
 * post reaches them with as many arguments as they take. One dispatcher belongs to the scene and
 * another persists across scenes. The tests record calls in a list or a counter and check order,
 * removal, changes made during a post and lifetime.
 */
#include "core/events/event_dispatcher.hpp"

#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

constexpr auto kCoin = EventID::Battle::OnCollectCoin;

// The two methods add different amounts, so the total also shows which one was called.
struct Ear : Component {
    int heard = 0;
    void Hear() { ++heard; }
    void HearTwice() { heard += 2; }
};

class EventBus : public EngineTest {
protected:
    static EventDispatcher& Bus() { return EventDispatcher::Instance(); }

    Texts calls;
};

TEST_F(EventBus, APostReachesEveryArityInOrderWithDefaultsForWhatIsMissing) {
    // Registered first but called last: a post goes through listeners by number of parameters,
    // starting with none. The post supplies two arguments, so the third parameter falls back to
    // false.
    Bus().RegisterListener<int, std::string, bool>(
        kCoin, [&](int a, std::string b, bool c) { calls.push_back(fmt::format("3:{},{},{}", a, b, c)); });
    // The posted 5 does not fit a string parameter. That costs one logged exception and this
    // listener's call, while the others still run.
    Bus().RegisterListener<std::string>(kCoin, [&] { calls.emplace_back("wrong type"); });
    Bus().RegisterListener<int>(kCoin, [&](int a) { calls.push_back(fmt::format("1:{}", a)); });
    Bus().RegisterListener(kCoin, [&] { calls.emplace_back("0"); });
    // Ids from different enums stay apart even when their numeric values are equal.
    Bus().RegisterListener(EventID::Inventory::OnWeaponUnlocked, [&] { calls.emplace_back("same number"); });
    EventDispatcher::Persistent().RegisterListener(kCoin, [&] { calls.emplace_back("other bus"); });

    Bus().PostEvent(kCoin, 5, "five");
    EXPECT_THAT(calls, ElementsAre("0", "1:5", "3:5,five,false"));
    EXPECT_EQ(TakeExceptions().size(), 1);
    EXPECT_EQ(ThrownBy([] { Bus().RegisterListener<int>(kCoin, nullptr); }), "Callback cannot null!");
}

TEST_F(EventBus, RemovalTakesOneRegistrationOfTheSameMethodOrTheWrapper) {
    Ear& ear = Spawn<Ear>();
    const Callback<> hear{&ear, &Ear::Hear};
    // A fresh callback is built for each registration, so removal has to match by object and
    // method, not by identity. Removing one of the two leaves the other, hence one call below.
    for (int time = 0; time < 2; ++time) EventDispatcherExtention::RegisterListener(ear, kCoin, {&ear, &Ear::Hear});
    EXPECT_FALSE(Bus().RemoveListener(kCoin, Callback<>{&ear, &Ear::HearTwice}));
    EXPECT_FALSE(Bus().RemoveListener(kCoin, Callback<>{&Spawn<Ear>(), &Ear::Hear}));
    EXPECT_TRUE(Bus().RemoveListener(kCoin, hear));
    EventDispatcherExtention::PostEvent(ear, kCoin);
    EXPECT_EQ(ear.heard, 1);

    const Callback<int> typed{&ear, &Ear::Hear};
    // A typed registration is stored as a wrapper, and only the returned wrapper removes it; the
    // callback that was passed in is not recognised.
    const auto wrapper = Bus().RegisterListener<int>(kCoin, typed);
    EXPECT_FALSE(Bus().RemoveListener(kCoin, typed));
    EXPECT_TRUE(Bus().RemoveListener(kCoin, wrapper));
}

TEST_F(EventBus, ListenersMayComeAndGoDuringAPost) {
    const Callback<> removed = [&] { calls.emplace_back("removed"); };
    Ear& destroyed = Spawn<Ear>();
    // Declared before it is assigned because the listener captures it by reference in order to
    // remove itself.
    Callback<> first;
    first = Bus().RegisterListener(kCoin, [&] {
        Bus().RemoveListener(kCoin, first);
        Bus().RemoveListener(kCoin, removed);
        // Destruction by Destroy is deferred, yet the listener bound to this object is already
        // skipped in the running post.
        destroyed.GetObject().Destroy();
        Bus().RegisterListener(kCoin, [&] { calls.emplace_back("added 0"); });
        Bus().RegisterListener<int>(kCoin, [&] { calls.emplace_back("added 1"); });
    });
    Bus().RegisterListener(kCoin, removed);
    Bus().RegisterListener<int>(kCoin, {destroyed, [&] { calls.emplace_back("destroyed"); }});
    Bus().RegisterListener(kCoin, [&] { calls.emplace_back("stays"); });

    Bus().PostEvent(kCoin);
    // The first listener records nothing itself. Those added during the post are left out, even
    // the one with a parameter, whose turn would come later in the same pass.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("stays"));
    Bus().PostEvent(kCoin);
    EXPECT_THAT(calls, ElementsAre("stays", "added 0", "added 1"));
}

TEST_F(EventBus, OnlyThePersistentDispatcherOutlivesTheScene) {
    EXPECT_FALSE(EventDispatcher::HasInstance() || EventDispatcher::HasPersistent());
    EventDispatcher::Persistent().RegisterListener(kCoin, [&] { calls.emplace_back("application"); });
    Bus().RegisterListener(kCoin, [&] { calls.emplace_back("scene"); });
    // This creates a separate dispatcher and does not replace the scene's, so posting on both
    // never reaches it.
    EventDispatcher::CreateNewVersion().RegisterListener(kCoin, [&] { calls.emplace_back("further"); });
    EventDispatcher::PostOnBoth(kCoin);
    ChangeScene();
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EventDispatcher::PostOnBoth(kCoin);
    // The first post calls the scene's listener before the application's; after the scene change
    // only the latter is left.
    EXPECT_THAT(calls, ElementsAre("scene", "application", "application"));
}

}  // namespace
}  // namespace game
