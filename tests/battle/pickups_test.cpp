/*
 * Drops coins and keys in front of the various collectors and checks the wallet, the key count and
 * the events that follow. The fixture listens on both event buses and writes what it hears into
 * one list, with a prefix for the bus, so a single comparison covers who was told, what and in
 * which order.
 */
#include "content/maps/pickups.hpp"

#include "battle/maps/map_spawner.hpp"
#include "battle/pickups/collectables.hpp"
#include "battle/pickups/item_collectors.hpp"
#include "content/fighter/sparrer.hpp"
#include "core/events/event_dispatcher.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/sound/sound_manager.hpp"
#include "support/player_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Pickups : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The wallet need not start empty, so the tests compare against this amount.
        startCoins = MoneyDI::Coin();
        Listen(EventDispatcher::Instance(), "scene ");
        Listen(EventDispatcher::Persistent(), "game ");
    }

    // The bus serves both as the source of the events and as the owner in each listener's record.
    // A coin is logged with its value, a key by name only.
    void Listen(EventDispatcher& bus, const std::string& name) {
        bus.RegisterListener<int>(EventID::Battle::OnCollectCoin,
                                  {bus, [this, name](int value) { heard.push_back(name + std::to_string(value)); }});
        bus.RegisterListener<>(EventID::Battle::OnCollectKeyPrize,
                               {bus, [this, name] { heard.push_back(name + "key"); }});
    }

    static SceneObject& Drop(const std::string& kind, Vec2 position = {}) {
        return Template("Pickup/" + kind).InstantiateAt(position);
    }

    /// Lays a coin and a key on a new collector that works by 3D triggers, and returns the key.
    template <class T>
    Ref<SceneObject> FeedBy3DTrigger() {
        Spawn<T>([](T& collector) {
            collector.physicEventCatcher = collector.GetObject().template Add<PhysicEventCatcher>();
            collector.GetObject().template Add<engine::Collider3D>();
        });
        Drop("Coin").template Add<engine::Collider3D>();
        // The returned reference turns false once the key is destroyed, so callers can read from
        // it whether the collector took the key.
        const Ref<SceneObject> key = Drop("Key");
        key->Add<engine::Collider3D>();
        RunFrames(4);
        return key;
    }

    float startCoins = 0;
    Texts heard;
};

TEST_F(Pickups, AFighterTakesACoinOnlyWhileItsCollectorIsOnAndTheSparkleOutlivesTheCoin) {
    MapSpawner::SpawnMap("map 3");
    const Sparrer fighter = Sparrer::Spawn({0, 0}, "sword");
    SceneObject& collector = AddItemCollector(fighter.parts->BodyPart().GetObject());
    collector.SetActive(false);
    const Ref<CoinItem> coin = Drop("Coin", {0, 7}).Get<CoinItem>();
    // Taken while the coin still exists, since the effect can't be reached through it afterwards.
    const auto sparkle = coin->onPickVfx;
    RunFrames(5);
    ASSERT_TRUE(coin);

    collector.SetActive(true);
    RunFrames(5);
    EXPECT_FALSE(coin);
    EXPECT_EQ(MoneyDI::Coin(), startCoins + 10);
    EXPECT_THAT(heard, ElementsAre("scene 10", "game 10"));
    EXPECT_TRUE(engine::SoundManager::IsPlaying("battle/coin"));
    EXPECT_GT(sparkle->ParticleCount(), 0);
    EXPECT_THAT(sparkle->GetTransform().Position2D(), IsNear(Vec2(0, 7), 0.01));
    // The sparkle stays where the coin was and cleans itself up within 1.1 seconds.
    RunSeconds(1.1);
    EXPECT_FALSE(sparkle);
    EXPECT_FALSE(fighter.parts->BodyPart().TouchingEnvironment()) << "the collector reaches the floor";
}

TEST_F(Pickups, APickupTouchedTwiceInAFramePaysOnce) {
    for (const char* kind : {"Coin", "Key"}) {
        SceneObject& item = Drop(kind);
        // No frame runs between the two calls, so the second collector meets an item that is
        // already taken but not yet removed. It must neither pay nor announce anything.
        Spawn<ItemCollector2D>().Collect(item);
        Spawn<ItemCollector2D>().Collect(item);
    }
    EXPECT_EQ(MoneyDI::Coin(), startCoins + 10);
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 1);
    EXPECT_THAT(heard, ElementsAre("scene 10", "game 10", "scene key", "game key"));
}

TEST_F(Pickups, AFourthKeyIsTakenAndAnnouncedButNotKept) {
    // Three keys are the limit: the fourth disappears and is announced as usual, but the amount
    // stays at three.
    KeyPrizeDI::PlusKey(3);
    SceneObject& key = Drop("Key");
    Spawn<ItemCollector2D>().Collect(key);
    EXPECT_TRUE(key.IsDoomed());
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 3);
    EXPECT_THAT(heard, ElementsAre("scene key", "game key"));
}

TEST_F(Pickups, TheOlderItemCollectorCreditsOnlyKeysAndTellsOnlyTheScene) {
    EXPECT_FALSE(FeedBy3DTrigger<ItemCollector>());
    EXPECT_EQ(MoneyDI::Coin(), startCoins);
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 1);
    // The coin is announced with its value although the wallet is unchanged, and nothing reaches
    // the persistent bus.
    EXPECT_THAT(heard, ElementsAre("scene 10", "scene key"));
}

TEST_F(Pickups, TheKeyCollectorTakesOnlyCoins) {
    // True means that the key is still lying there.
    EXPECT_TRUE(FeedBy3DTrigger<KeyCollector>());
    EXPECT_EQ(MoneyDI::Coin(), startCoins);
    EXPECT_THAT(heard, ElementsAre("scene 10"));
    EXPECT_THAT(TakeInfos(), testing::Contains("Collect coin: 10"));
}

}  // namespace
}  // namespace game
