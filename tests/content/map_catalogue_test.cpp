/*
 * Puts the maps of the catalogue through the demands of a battle: safe starts, reachable pickups,
 * a camera that stays inside, hazards that keep their timing and art that can be drawn. Enter
 * gives each check a new scene, and ForEachMap repeats a check for each map in both orientations.
 * Most measurements are rays cast against the environment layer; the rest set real fighters down
 * and let time run.
 */
#include "battle/maps/hazard_cycle.hpp"
#include "battle/maps/map_spawner.hpp"
#include "content/content.hpp"
#include "content/fighter/sparrer.hpp"
#include "content/maps/battle_camera.hpp"
#include "content/maps/maps.hpp"
#include "core/components/component_manager.hpp"
#include "core/util/libraries.hpp"
#include "data/tables/map_table.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/picture.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/screen.hpp"
#include "ragdoll/control/hand_controller.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;

class MapCatalogue : public EngineTest {
protected:
    void BeforeStart() override { RegisterContent(); }

    // The old scene goes first, so only one map is there to be hit by rays. The orientation is set
    // before the map is made, because its shape depends on it, and two frames pass before anything
    // is measured. The returned reference holds until the next call.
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
                // Names the map and orientation in each failure message, as all maps share the
                // same checks.
                SCOPED_TRACE(id + (orientation == Orientation::Portrait ? " in portrait" : " in landscape"));
                check(Enter(id, orientation));
            }
        }
    }

    // Gives nothing when no environment lies within 200 units. Callers that need a hit use
    // value(), which then throws and ends the test.
    static std::optional<RayHit> Look(Vec2 from, Vec2 direction) {
        return Physics::Raycast(from, direction, 200, LayerLibrary::Environment());
    }
    static bool Kills(const Collider& collider) { return bool(collider.GetObject().Get<CollisionKillCharacter>()); }
};

TEST_F(MapCatalogue, FightersStartSafelyOnTheGround) {
    ForEachMap([&](MapInfo& map) {
        const std::array<Vec2, 2> spawns{map.GetSpawnPointP1(), map.GetSpawnPointP2()};
        const std::array fighters{Sparrer::Spawn(spawns[0], "sword"), Sparrer::Spawn(spawns[1], "sword")};
        RunSeconds(1.5);
        for (const std::size_t player : {0u, 1u}) {
            // The body's resting point is expected about 4.8 above the spawn point, with a margin
            // of 4. A fighter that fell through the ground or was thrown away lands outside it.
            EXPECT_THAT(fighters[player].parts->BodyPoint(), IsNear(spawns[player] + Vec2(0, 4.8f), 4));
            EXPECT_GT(fighters[player].hp->currentHp, 0);
        }
    });
}

TEST_F(MapCatalogue, PickupsLieInTheOpenWithinAJumpOfSafeGround) {
    ForEachMap([&](MapInfo& map) {
        for (int draw = 0; draw < 100; ++draw) {
            const Vec2 point = map.GetPositionRandomInMap();
            // Three demands on each drawn point: a free circle of radius 1 around it, ground less
            // than 14 below, and ground that does not kill.
            ASSERT_THAT(Physics::OverlapCircle(point, 1), testing::IsEmpty()) << testing::PrintToString(point);
            const RayHit ground = Look(point, {0, -1}).value();
            ASSERT_LT(ground.distance, 14) << testing::PrintToString(point);
            ASSERT_FALSE(Kills(*ground.collider)) << testing::PrintToString(point);
        }
    });
}

TEST_F(MapCatalogue, AFighterCanJumpToTheTopOfEveryPickupArea) {
    // How far above its ground a fighter takes a coin, with a full jump straight up.
    constexpr float kCoinRadius = 1.2f;
    Enter("map 3");
    const Sparrer fighter = Sparrer::Spawn({0, 0}, "sword");
    // The collector has to be on, as its upper edge is what the reach is measured by.
    SceneObject& collectorObject = *GetComponentManaged<PlayerInputOrAISwitcher>(*fighter.root)->itemCollector;
    collectorObject.SetActive(true);
    const Collider& collector = *collectorObject.Get<Collider>();
    RunSeconds(0.3);
    float reach = 0;
    for (int frame = 0; frame < 360; ++frame) {
        // As a stick held straight up does.
        fighter.controller->Move({0, 1});
        fighter.controller->ChargeJump({0, 1});
        RunFrames();
        // Keeps the highest point over 360 frames. The fighter stands at height 0, so this is also
        // the reach above the ground, with the coin's radius added because touching its rim is
        // enough.
        reach = std::max(reach, collector.Bounds().max.y + kCoinRadius);
    }
    ASSERT_GT(reach, 20) << "no jump";

    ForEachMap([&](MapInfo& map) {
        for (const auto& area : map.listPointRandom) {
            const Vec2 center = area->GetTransform().Position2D();
            // The cast to a reference throws for any other kind of area, so the maps of the
            // catalogue have to use rectangles.
            const Vec2 half = dynamic_cast<const PointRandomRectange&>(*area).size / 2.0f;
            // Tests both ends and the middle of the upper edge, each against the ground straight
            // below it, as the ground may change along the width of the area.
            for (const float across : {-1.0f, 0.0f, 1.0f}) {
                const Vec2 top = center + Vec2(across * half.x, half.y);
                const RayHit ground = Look(top, {0, -1}).value();
                EXPECT_FALSE(ground.collider->isTrigger) << testing::PrintToString(top);
                EXPECT_LT(ground.distance, reach) << testing::PrintToString(top);
            }
        }
    });
}

TEST_F(MapCatalogue, TheCameraShowsFightersInOppositeCornersAndNothingBeyondTheMap) {
    ForEachMap([&](MapInfo& map) {
        const Rect limits = map.Limits();
        EXPECT_EQ(limits.Size().x < limits.Size().y, Screen::GetOrientation() == Orientation::Portrait);
        // Two opposite corners, 2.5 in from the sides and 1 from the floor line and the top: the
        // widest spread that the camera has to hold.
        const Vec2 low{limits.min.x + 2.5f, 1};
        const Vec2 high = limits.max - Vec2(2.5f, 1);
        EXPECT_TRUE(limits.Contains(Look(high, {1, 0}).value().point));
        EXPECT_LT(Look(high, {0, 1}).value().distance, 2);

        CameraRig& rig = AddBattleCamera(map.GetObject());
        for (const Vec2& corner : {low, high}) rig.AddCameraTarget(map.GetObject().AddChild("Fighter", corner));
        RunFrames();
        const Rect view = Camera::Main()->VisibleArea();
        EXPECT_TRUE(view.Contains(low) && view.Contains(high));
        // The view may touch the limits; the 0.01 allows for rounding.
        EXPECT_TRUE(limits.Contains(view.min + 0.01f) && limits.Contains(view.max - 0.01f));
    });
}

TEST_F(MapCatalogue, AFighterLyingAlongTheCeilingIsOutOfSightButStillInTheMap) {
    ForEachMap([&](MapInfo& map) {
        const Rect room = map.Room();
        // One unit in from the room's corner, so each ray must travel exactly 1 to the ceiling or
        // wall if the room's rectangle matches the colliders.
        const Vec2 corner = room.max - 1.0f;
        EXPECT_NEAR(Look(corner, {0, 1}).value().distance, 1, 0.01) << "the ceiling";
        EXPECT_NEAR(Look(corner, {1, 0}).value().distance, 1, 0.01) << "the right wall";
        EXPECT_NEAR(Look({room.min.x + 1, corner.y}, {-1, 0}).value().distance, 1, 0.01) << "the left wall";

        // A fighter's trunk lying flat, carried up at the pace of a guitar's lift, as far as it goes.
        Body& trunk = *SceneObject::Create("Trunk", nullptr, [&](SceneObject& object) {
                           object.transform.SetPosition(Vec2(room.Center().x, room.max.y - 3));
                           object.transform.SetAngle(90);
                           object.Add<Body>().mass = 1.4f;
                           object.Add<Collider>(Shape::Box({0.8f, 2.8f}));
                       }).Get<Body>();
        // Reversed gravity presses the trunk against the ceiling after the first push. Its centre
        // must stay in the room on every frame, or it has broken through.
        trunk.gravityScale = -1;
        trunk.SetVelocity({0, 30});
        float highest = room.min.y;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const Vec2 point = trunk.GetTransform().Position2D();
            highest = std::max(highest, point.y);
            ASSERT_TRUE(room.Contains(point)) << "frame " << frame << ": " << testing::PrintToString(point);
        }
        // The room is higher than the limits of the camera, which is why a trunk can be out of
        // sight and still inside.
        EXPECT_GT(highest, map.Limits().max.y) << "it lay along the ceiling, out of sight";
    });
}

TEST_F(MapCatalogue, MostMapsHaveAHazardButNotTheFirstBattles) {
    const auto isDangerous = [&](const std::string& id) {
        return bool(Enter(id).GetObject().GetInChildren<CollisionKillCharacter>());
    };
    EXPECT_GE(std::ranges::count_if(MapIds(), isDangerous), 5);
    // Map 3 has to stay free of deadly parts.
    EXPECT_FALSE(isDangerous("map 3"));
}

TEST_F(MapCatalogue, AHazardSparesAFighterWhileItWaitsKillsWhenItComesOutAndGoesBack) {
    for (const char* id : {"map 4", "map 8", "map 10"}) {
        const HazardCycle& cycle = *Enter(id).GetObject().GetInChildren<HazardCycle>();
        SCOPED_TRACE(cycle.GetObject().name);
        const Vec2 home = cycle.GetTransform().Position2D();
        // The fighter arrives one second before the wait ends and 0.9 seconds pass, so the check
        // comes 0.1 seconds before the hazard moves.
        RunSeconds(cycle.wait - 1);
        const Sparrer fighter = Sparrer::Spawn({home.x, 0}, "sword");
        RunSeconds(0.9);
        EXPECT_GT(fighter.hp->currentHp, 0);
        // The remaining 0.1, the travel and another 0.1: the hazard has just arrived at its full
        // reach, and the fighter in its way is dead.
        RunSeconds(cycle.travel + 0.2);
        EXPECT_EQ(fighter.hp->currentHp, 0);
        EXPECT_THAT(cycle.GetTransform().Position2D(), IsNear(home + cycle.reach, 0.05));
        // The stay and the way back end 0.1 seconds before this check. The hazard is home again
        // with its collider off, so it can't kill while it waits.
        RunSeconds(cycle.stay + cycle.travel);
        EXPECT_THAT(cycle.GetTransform().Position2D(), IsNear(home, 0.05));
        EXPECT_FALSE(cycle.collider->IsEnabled());
    }
}

TEST_F(MapCatalogue, TheComputerLeapsAtAWaitingHazardAsAtAnyOther) {
    for (const char* id : {"map 1", "map 8", "map 10"}) {
        SCOPED_TRACE(id);
        const Vec2 hazard = Enter(id).GetObject().GetInChildren<CollisionKillCharacter>()->GetTransform().Position2D();
        // The hazard lies 8 ahead of the computer, between it and its target. An aim of 45 degrees
        // means that it leaps instead of walking on.
        const Sparrer computer = Sparrer::Spawn({hazard.x - 8, 0}, "sword");
        const Sparrer target = Sparrer::Spawn({hazard.x + 24, 0}, "sword");
        computer.Attack(target);
        RunFrames(5);
        EXPECT_NEAR(engine::AngleOf(computer.controller->handController->direction), 45, 0.01f);
    }
}

TEST_F(MapCatalogue, TheBridgeSagsUnderAFighterAndHolds) {
    Enter("map 6");
    const Sparrer fighter = Sparrer::Spawn({0, 10}, "sword");
    RunSeconds(4);
    EXPECT_GT(fighter.hp->currentHp, 0);
    // Looks up from below the bridge. The surface hit must lie under -1, so the bridge gives way,
    // but above -3.5, so it has not come down.
    EXPECT_THAT(Look({0, -5}, {0, 1}).value().point.y, testing::AllOf(testing::Gt(-3.5), testing::Lt(-1)));
}

TEST_F(MapCatalogue, AllArtCanBeDrawn) {
    // A small screen keeps the pictures cheap to draw.
    Screen::SetShortSide(90);
    for (const auto& row : MapTable::Rows()) {
        AddBattleCamera(Enter(row->id).GetObject());
        EXPECT_GT(row->icon.Bounds().Size().x, 0);
        const Picture picture = Picture::OfScreen();
        // Samples the middle of the picture's edge row; the camera's default colour there would
        // mean that the map leaves a gap.
        EXPECT_NE(picture.At(picture.Width() / 2, 0), Camera::kDefaultBackground) << row->id;
    }
}

}  // namespace
}  // namespace game
