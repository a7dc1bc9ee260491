/*
 * Checks how maps are chosen, how random points and pickups spread over them, and what two
 * level-building tools produce. Maps come from the registered content, while the areas, chains and
 * sprite lists are put together by hand so that the expected numbers are known. Tests of chance
 * draw many times and accept a range or a set of outcomes.
 */
#include "content/maps/maps.hpp"

#include <set>

#include "battle/maps/level_authoring.hpp"
#include "battle/maps/map_spawner.hpp"
#include "battle/pickups/pickup_spawners.hpp"
#include "content/content.hpp"
#include "data/config/game_config_library.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Maps : public EngineTest {
protected:
    void BeforeStart() override { RegisterContent(); }
};

TEST_F(Maps, HiddenMapsAreNeverDrawnOrCountedButCanBeAskedForById) {
    auto& hidden = State<GameConfigLibrary>().listMapIgnore;
    // Hides every map, then frees two. An index counts only the visible ones, so 1 means map 7 and
    // 2 is out of range, whereas an id finds a hidden map as well.
    for (const std::string& id : MapIds()) hidden.insert(id);
    hidden.erase("map 4");
    hidden.erase("map 7");

    std::set<std::string> drawn;
    for (int draw = 0; draw < 20; ++draw) drawn.insert(MapSpawner::SpawnMap(-1).mapId);
    EXPECT_THAT(drawn, ElementsAre("map 4", "map 7"));
    EXPECT_EQ(MapSpawner::SpawnMap(1).mapId, "map 7");
    EXPECT_EQ(MapSpawner::SpawnMap("map 1").mapId, "map 1");
    EXPECT_THROW(MapSpawner::SpawnMap(2), std::out_of_range);
    EXPECT_THROW(MapSpawner::SpawnMap("moon"), std::out_of_range);
}

TEST_F(Maps, RandomPositionsFillEachAreaEvenlyAndEachAreaCountsOnce) {
    auto& map = Spawn<MapInfo>();
    // With no areas the method reports an error and falls back to the origin.
    EXPECT_EQ(map.GetPositionRandomInMap(), Vec2(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("List point random rỗng"));

    map.listPointRandom = {map.GetObject().AddChild("Box", {10, 0}).Add<PointRandomRectange>(),
                           map.GetObject().AddChild("Disc").Add<PointRandomCircle>()};
    int inBox = 0;
    int inCore = 0;
    int inRing = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Vec2 point = map.GetPositionRandomInMap();
        // The box starts at x = 9 and the disc ends 5 from the origin, so no point can count
        // twice, and the sum proves that none fell outside.
        if (engine::Rect{{9, -1}, {11, 1}}.Contains(point)) ++inBox;
        if (glm::length(point) <= 5) ++(glm::length(point) < 2.5f ? inCore : inRing);
    }
    EXPECT_EQ(inBox + inCore + inRing, 2000);
    // Each area gets about half the draws, however large it is. Half the radius covers a quarter
    // of the disc, so the core expects 250 of 1000; drawing the radius evenly would put 500 there.
    EXPECT_NEAR(inBox, 1000, 100);
    EXPECT_NEAR(inCore, 250, 60);
}

TEST_F(Maps, SpawnersScatterThreeToSixCoinsAndOneKeyUnlessSwitchedOff) {
    const MapInfo& map = MapSpawner::SpawnMap("map 3");
    int made = 0;
    auto& coins = Spawn<CoinSpawner>();
    auto& keys = Spawn<KeyPrizeSpawner>();
    coins.coinTemplate = keys.keyPrizeTemplate = Template("Pickup", [&](SceneObject&) { ++made; });

    std::set<int> counts;
    for (int round = 0; round < 60; ++round) {
        coins.SpawnRandomInMap(map);
        // Reads the count of this round and resets it in one step.
        counts.insert(std::exchange(made, 0));
    }
    EXPECT_THAT(counts, ElementsAre(3, 4, 5, 6));

    State<GameConfigLibrary>().enableCoin = false;
    coins.SpawnRandomInMap(map);
    keys.SpawnRandomInMap(map);
    // With coins off, the single object made comes from the key spawner, which has its own switch.
    EXPECT_EQ(made, 1);
    State<GameConfigLibrary>().enableKeyPrize = false;
    keys.SpawnRandomInMap(map);
    EXPECT_EQ(made, 1);
}

TEST_F(Maps, AChainGrowsToTheRightInCopiesOfItsFirstLink) {
    auto& tool = Spawn<CreateJoint>();
    SceneObject& bridge = tool.GetObject();
    SceneObject& first = bridge.AddChild("Link");
    first.Add<engine::Body>().mass = 7;
    first.Add<engine::Collider>(engine::Shape::Circle(0.5f));
    tool.firstJoint = first.Add<engine::DistanceJoint>();
    tool.firstJoint->distance = 2;
    tool.number = 3;
    tool.distanceBetweenJoint = 1.5f;
    tool.CreateBridgeJoint();

    // Three copies join the original link, hence four children. Link 2, for example, sits at x = 3
    // and hangs on link 1. The spacing of 1.5 leaves the joint's own distance at 2.
    ASSERT_EQ(bridge.ChildCount(), 4);
    for (int index = 1; index < 4; ++index) {
        const SceneObject& link = bridge.Child(index);
        EXPECT_THAT(link.transform.Position2D(), IsNear(Vec2(1.5 * index, 0), 1e-4));
        EXPECT_EQ(link.Get<engine::DistanceJoint>()->connectedBody, bridge.Child(index - 1).Get<engine::Body>());
        EXPECT_EQ(link.Get<engine::DistanceJoint>()->distance, 2);
        EXPECT_EQ(link.Get<engine::Body>()->mass, 7);
        EXPECT_TRUE(link.Get<engine::Collider>());
    }
}

TEST_F(Maps, OnlyChildrenWithASpriteTakeASortingNumber) {
    auto& tool = Spawn<SetOrderInLayer>();
    const auto& first = tool.GetObject().AddChild("A").Add<engine::SpriteRenderer>(engine::Sprite(), 9);
    // B has no sprite and uses up no number, so C gets 1 and not 2.
    tool.GetObject().AddChild("B");
    const auto& last = tool.GetObject().AddChild("C").Add<engine::SpriteRenderer>(engine::Sprite(), 9);
    tool.SetOrder();
    EXPECT_EQ(first.sortingOrder, 0);
    EXPECT_EQ(last.sortingOrder, 1);
}

}  // namespace
}  // namespace game
