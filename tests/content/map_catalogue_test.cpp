#include "battle/maps/map_spawner.hpp"
#include "content/content.hpp"
#include "content/fighter/sparrer.hpp"
#include "content/maps/battle_camera.hpp"
#include "content/maps/maps.hpp"
#include "core/util/libraries.hpp"
#include "data/tables/map_table.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/picture.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/screen.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;

class MapCatalogue : public EngineTest {
protected:
    void BeforeStart() override { RegisterContent(); }

    MapInfo& Enter(const std::string& id, Orientation orientation = Orientation::Portrait) {
        ChangeScene();
        Screen::SetOrientation(orientation);
        MapInfo& map = MapSpawner::SpawnMap(id);
        RunFrames(2);
        return map;
    }

    void ForEachMap(const std::function<void(MapInfo&)>& check) {
        for (const std::string& id : MapIds()) {
            for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
                SCOPED_TRACE(id + (orientation == Orientation::Portrait ? " in portrait" : " in landscape"));
                check(Enter(id, orientation));
            }
        }
    }

    static std::optional<RayHit> Look(Vec2 from, Vec2 direction) {
        return Physics::Raycast(from, direction, 200, LayerLibrary::Environment());
    }
    static bool Kills(const Collider& collider) { return bool(collider.GetObject().Get<CollisionKillCharacter>()); }
};

TEST_F(MapCatalogue, FightersStartSafelyOnTheGround) {
    ForEachMap([&](MapInfo& map) {
        for (const Vec2 feet : {Vec2(map.GetSpawnPointP1()), Vec2(map.GetSpawnPointP2())}) {
            const Sparrer fighter = Sparrer::Spawn(feet, "sword");
            RunSeconds(0.5);
            EXPECT_THAT(fighter.parts->BodyPoint(), IsNear(feet + Vec2(0, 4.8f), 1.5));
            EXPECT_GT(fighter.hp->currentHp, 0);
        }
    });
}

TEST_F(MapCatalogue, PickupsLieInTheOpenWithinAJumpOfSafeGround) {
    ForEachMap([&](MapInfo& map) {
        for (int draw = 0; draw < 100; ++draw) {
            const Vec2 point = map.GetPositionRandomInMap();
            ASSERT_THAT(Physics::OverlapCircle(point, 1), testing::IsEmpty()) << testing::PrintToString(point);
            const RayHit ground = Look(point, {0, -1}).value();
            ASSERT_LT(ground.distance, 14) << testing::PrintToString(point);
            ASSERT_FALSE(Kills(*ground.collider)) << testing::PrintToString(point);
        }
    });
}

TEST_F(MapCatalogue, TheCameraShowsFightersInOppositeCornersAndNothingBeyondTheMap) {
    ForEachMap([&](MapInfo& map) {
        const Rect limits = map.Limits();
        EXPECT_EQ(limits.Size().x < limits.Size().y, Screen::GetOrientation() == Orientation::Portrait);
        const Vec2 low{limits.min.x + 2.5f, 1};
        const Vec2 high = limits.max - Vec2(2.5f, 1);
        EXPECT_TRUE(limits.Contains(Look(high, {1, 0}).value().point));
        EXPECT_LT(Look(high, {0, 1}).value().distance, 2);

        CameraRig& rig = AddBattleCamera(map.GetObject());
        for (const Vec2& corner : {low, high}) rig.AddCameraTarget(map.GetObject().AddChild("Fighter", corner));
        RunFrames();
        const Rect view = Camera::Main()->VisibleArea();
        EXPECT_TRUE(view.Contains(low) && view.Contains(high));
        EXPECT_TRUE(limits.Contains(view.min + 0.01f) && limits.Contains(view.max - 0.01f));
    });
}

TEST_F(MapCatalogue, EveryHazardKillsAndTheFirstMapHasNone) {
    int dangerous = 0;
    for (const std::string& id : MapIds()) {
        const auto hazards = Enter(id).GetObject().GetAllInChildren<CollisionKillCharacter>();
        if (!hazards.empty()) ++dangerous;
        for (const auto& hazard : hazards) {
            const Vec2 middle = hazard->GetObject().Get<Collider>()->Bounds().Center();
            const Sparrer fighter = Sparrer::Spawn(middle - Vec2(0, 2), "sword");
            RunFrames(4);
            EXPECT_EQ(fighter.hp->currentHp, 0) << id << ": " << hazard->GetObject().name;
        }
    }
    EXPECT_GE(dangerous, 5);
    EXPECT_FALSE(Enter("map 3").GetObject().GetInChildren<CollisionKillCharacter>(true));
}

TEST_F(MapCatalogue, TheBridgeSagsUnderAFighterAndHolds) {
    Enter("map 6");
    const Sparrer fighter = Sparrer::Spawn({0, 10}, "sword");
    RunSeconds(4);
    EXPECT_GT(fighter.hp->currentHp, 0);
    EXPECT_THAT(Look({0, -5}, {0, 1}).value().point.y, testing::AllOf(testing::Gt(-3.5), testing::Lt(-1)));
}

TEST_F(MapCatalogue, TheSawTravelsItsRailAndComesBack) {
    const Transform& saw = Enter("map 7").GetObject().Find("Saw")->transform;
    const Vec2 start = saw.Position2D();
    RunSeconds(6);
    EXPECT_THAT(saw.Position2D(), IsNear(Vec2(-start.x, start.y), 0.2));
    RunSeconds(6);
    EXPECT_THAT(saw.Position2D(), IsNear(start, 0.2));
}

TEST_F(MapCatalogue, AllArtCanBeDrawn) {
    Screen::SetShortSide(90);
    for (const auto& row : MapTable::Rows()) {
        AddBattleCamera(Enter(row->id).GetObject());
        EXPECT_GT(row->icon.Bounds().Size().x, 0);
        const Picture picture = Picture::OfScreen();
        EXPECT_NE(picture.At(picture.Width() / 2, 0), Camera::kDefaultBackground) << row->id;
    }
}

}  // namespace
}  // namespace game
