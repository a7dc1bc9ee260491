/*
 * Sets up two computer-driven fighters on a map and steps the engine until one is dead, a fighter
 * is no longer finite, the time is up or the application is to exit. After each frame, Watch
 * gathers what befell each fighter, and Judge then turns both records into damage, winner and
 * cause, so Watch must have run for both before Judge. A fighter's controller tells hazards from
 * blows: once it is off, the hit points counted as lost to hits stand still.
 */
#include "duel.hpp"

#include <algorithm>
#include <chrono>

#include "battle/maps/map_info.hpp"
#include "content/fighter/fighter_layout.hpp"
#include "content/fighter/fighter_template.hpp"
#include "content/fighter/sparrer.hpp"
#include "content/maps/battle_camera.hpp"
#include "content/maps/maps.hpp"
#include "content/palette.hpp"
#include "engine/application.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"
#include "ragdoll/assembly/ragdoll_builder.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {
namespace {

constexpr float kHitPoints = 100;
/// The level whose blows are nearest to a player's.
constexpr int kPlayerLikeLevel = 3;
constexpr int kFramesPerSecond = 60;
constexpr int kLongestDuel = 120 * kFramesPerSecond;
/// A hinge's gap counts once it has lasted for 0.1 s.
constexpr std::size_t kGapFrames = kFramesPerSecond / 10;
/// A blow or a push can press a fighter's body this far into a wall or the ceiling, and it comes out again. Any
/// deeper, it has gone through.
constexpr float kDeepestInWall = 1.5f;

/// A fighter, and what is remembered of it from frame to frame.
struct Contestant {
    Sparrer fighter;
    // The gaps of the last 6 frames, oldest first. The zeros at the start keep a gap from counting
    // before 6 frames have been watched.
    std::array<float, kGapFrames> gaps{};
    float hpLostToHits = 0;

    bool IsDead() const { return fighter.hp->currentHp <= 0; }
    /// Nothing else switches a controller off here.
    bool MetHazard() const { return !fighter.controller->active(); }

    void Watch(const engine::Rect& bounds, DuelResult& result) {
        std::shift_left(gaps.begin(), gaps.end(), 1);
        gaps.back() = fighter.JointGap();
        // The minimum is the gap that held throughout: 0.3 in five frames and 0 in one gives 0, so
        // a short jolt changes nothing. The result keeps the largest such minimum of both
        // fighters.
        result.jointGap = std::max(result.jointGap, std::ranges::min(gaps));
        // This flag and the next one stick, so a single bad frame of either fighter marks the
        // whole duel.
        result.finite &= fighter.IsFinite();
        result.escaped |= !IsDead() && !bounds.Contains(fighter.parts->BodyPoint());
        // Stops at the value of the frame before the hazard, so that what the hazard takes isn't
        // credited to the other fighter. A blow in that same frame is left out with it.
        if (!MetHazard()) hpLostToHits = fighter.hp->maxHp - fighter.hp->currentHp;
    }
};

using Contestants = std::array<Contestant, 2>;

Sparrer Build(const RagdollBuilder& builder, Vec2 feet, const std::string& weaponId, int level) {
    SceneObject& root = builder.BuildRagdollAI(level ? level : kPlayerLikeLevel, "", "", weaponId, {}, palette::Leaf);
    root.transform.SetPosition(feet);
    if (!level) root.Get<CharacterHp>()->maxHp = kHitPoints;
    return Sparrer::Of(root);
}

Contestants Enter(const MapInfo& map, const DuelSetup& setup) {
    auto& builder = SceneObject::Create("Builder").Add<RagdollBuilder>();
    builder.listVariant = {Template(kFighterTemplate)};
    const Sparrer first = Build(builder, map.GetSpawnPointP1(), setup.weapons[0], setup.levels[0]);
    const Sparrer second = Build(builder, map.GetSpawnPointP2(), setup.weapons[1], setup.levels[1]);
    second.root->sortingOffset = fighter::kSecondFighterOffset;
    second.root->Get<RagdollPartGraphicManager>()->SetMainColor(palette::Coral);
    first.Attack(second);
    second.Attack(first);

    engine::CameraRig& camera = AddBattleCamera(SceneObject::Create("Cameras"));
    for (const Sparrer& fighter : {first, second}) camera.AddCameraTarget(fighter.parts->BodyPart().GetObject());
    return {Contestant{first}, Contestant{second}};
}

void Judge(const Contestants& contestants, DuelResult& result) {
    const auto& [first, second] = contestants;
    // Crossed over, since what one fighter has lost to hits is what the other has dealt.
    result.damage = {second.hpLostToHits, first.hpLostToHits};
    if (!first.IsDead() && !second.IsDead()) return;
    // When both die in one frame, the first fighter's death is the one that counts.
    result.winner = first.IsDead() ? 1 : 0;
    // Asks the fighter that died, so a hazard that struck only the survivor isn't given as the
    // cause.
    result.cause = (first.IsDead() ? first : second).MetHazard() ? "hazard" : "damage";
}

// Runs two more seconds, so that the film shows the fall. It must come after the last Judge,
// because it switches both controllers off, and that is the sign MetHazard goes by.
void FilmTheFall(engine::Engine& engine, const Contestants& contestants, Film& film) {
    for (const Contestant& contestant : contestants) {
        contestant.fighter.controller->DeactiveController();
        if (contestant.IsDead()) contestant.fighter.GoLimp();
    }
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        engine.RunFrame();
        film.NoteFrame();
    }
}

}  // namespace

DuelResult RunDuel(engine::Engine& engine, const DuelSetup& setup, Film* film) {
    State<engine::Scenes>().Load(kArenaScene);
    engine.RunFrame();
    // The map goes into the newly loaded scene and has been through a frame before its room and
    // spawn points are read, so keep the order of these steps.
    const MapInfo& map = MapTemplate(setup.map).Instantiate<MapInfo>();
    engine.RunFrame();
    const engine::Rect room = map.Room();
    // Widened on every side: a room from -10 to 10 lets a living body lie between -11.5 and 11.5.
    const engine::Rect bounds{room.min - kDeepestInWall, room.max + kDeepestInWall};
    Contestants contestants = Enter(map, setup);

    DuelResult result;
    std::chrono::duration<double, std::micro> frameTime{};
    const double solverSecondsBefore = engine::Physics::SolverSeconds();
    int frames = 0;
    while (frames < kLongestDuel && !result.winner && result.finite && !engine::Application::ExitStatus()) {
        // Only RunFrame is timed. Watching, judging and taking pictures stay out of the average.
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        frameTime += std::chrono::steady_clock::now() - start;
        ++frames;

        for (Contestant& contestant : contestants) contestant.Watch(bounds, result);
        Judge(contestants, result);
        if (film) film->NoteFrame();
    }
    // Game time, counted in frames: 900 frames make 15 s, however fast they ran.
    result.seconds = static_cast<double>(frames) / kFramesPerSecond;
    result.frameMicroseconds = frameTime.count() / frames;
    // Solver time is summed in seconds, so 0.09 s over 900 frames gives 100 µs a frame.
    result.box2dMicroseconds = (engine::Physics::SolverSeconds() - solverSecondsBefore) * 1e6 / frames;

    if (film) FilmTheFall(engine, contestants, *film);
    return result;
}

}  // namespace game
