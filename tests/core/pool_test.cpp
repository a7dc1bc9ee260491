/*
 * Tests pools that hand out copies of a template and take them back for reuse, together with the
 * manager that finds pools by id. Instances are held through references that notice destruction,
 * so a test can destroy one behind the pool's back and then check the counts. The manager belongs
 * to the scene, and its pools go with it.
 */
#include "core/components/rotator.hpp"
#include "core/pool/pool_manager.hpp"
#include "engine/scene/scene_graph.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

class Pools : public EngineTest {
protected:
    static PoolManager& Manager() { return PoolManager::Instance(); }

    const Template model{"Top", [](SceneObject& root) { root.Add<Rotator>(); }};
};

TEST_F(Pools, TheRegistryChecksIdsAndKinds) {
    Pool<>& pool = Manager().CreatePool("TOPS", model);
    // Text ids ignore case, so this finds the pool created as TOPS instead of making a second one.
    EXPECT_EQ(&Manager().GetOrCreatePool("tops", model), &pool);
    EXPECT_FALSE(Manager().GetPool(7));
    EXPECT_EQ(ThrownBy([&] { Manager().CreatePool({}, model); }), "Pool id cannot null");
    EXPECT_EQ(ThrownBy([&] { Manager().CreatePool(7, {}); }), "Pool model cannot null");
    EXPECT_EQ(ThrownBy([&] { Manager().CreatePool("Tops", model); }), "Storage already exists!");
    EXPECT_EQ(ThrownBy([&] { Manager().GetPool<Rotator>("tops"); }), "PoolStorage type not correct");

    // An instance already exists, so a second manager is marked for destruction.
    EXPECT_TRUE(Spawn<PoolManager>().IsDoomed());
    ChangeScene();
    EXPECT_FALSE(Manager().GetPool("tops"));
}

TEST_F(Pools, InstancesAreReusedInTheOrderReturnedAndDestroyedOnesAreDropped) {
    Pool<Rotator>& pool = Manager().CreatePool<Rotator>("tops", model);
    const Ref<Rotator> first = pool.GetOut();
    const Ref<Rotator> second = pool.GetOut();
    const Ref<Rotator> third = pool.GetOut();
    EXPECT_TRUE(pool.PutIn(third) && pool.PutIn(second));
    // Refused are an instance that is already back and one that the pool did not create.
    EXPECT_FALSE(pool.PutIn(third) || pool.PutIn(Spawn<Rotator>()) || second->IsActiveAndEnabled());
    // The argument is a total, not a number to add: one in use and two idle become five with two
    // new copies. The smaller call afterwards changes nothing.
    pool.Prewarm(5);
    pool.Prewarm(2);
    EXPECT_EQ(pool.CountNotUsing(), 4);

    third->GetObject().DestroyNow();
    first->GetObject().DestroyNow();
    // The queue starts with the destroyed third, which is dropped, so the second is the next to go
    // out.
    EXPECT_EQ(&pool.GetOut(Vec3(1, 2, 3)), second.Get());
    EXPECT_TRUE(second->IsActiveAndEnabled());
    EXPECT_EQ(second->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(pool.PutIn(first));
    // Five copies minus the two destroyed leave three, and the destroyed first no longer counts as
    // in use.
    EXPECT_EQ(std::pair(pool.CountAll(), pool.CountUsing()), std::pair(3, 1));
}

TEST_F(Pools, AModelWithoutTheComponentLeavesNoCopyBehind) {
    Pool<Rotator>& pool = Manager().CreatePool<Rotator>("plain", Template("Plain", [](SceneObject&) {}));
    // Counted after the pool is created, so that only copies left over by failed calls could
    // change the number.
    const int objects = State<engine::SceneGraph>().ObjectCount();
    EXPECT_THROW(pool.GetOut(), engine::NullReference);
    EXPECT_THROW(pool.GetOut(Vec3(1, 2, 3)), engine::NullReference);
    EXPECT_THROW(pool.Prewarm(3), engine::NullReference);
    EXPECT_EQ(State<engine::SceneGraph>().ObjectCount(), objects);
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(Pools, DelayedReturnsFollowTheirClock) {
    Pool<>& pool = Manager().CreatePool("tops", model);
    pool.PutIn(pool.GetOut(), 1.5f);
    pool.PutIn(pool.GetOut(), 1.5f, false);
    // The scale changes after both returns are scheduled. One comes back after 90 frames, 1.5 s of
    // real time; the other needs 180, since game time runs at half speed.
    Time::SetScale(0.5f);
    RunFrames(89);
    EXPECT_EQ(pool.CountUsing(), 2);
    RunFrames();
    EXPECT_EQ(pool.CountUsing(), 1);
    RunFrames(90);
    EXPECT_EQ(pool.CountUsing(), 0);
}

}  // namespace
}  // namespace game
