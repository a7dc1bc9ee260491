#pragma once

#include "engine/async/waits.hpp"
#include "engine/base/color.hpp"
#include "engine/base/event.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "engine/base/storage.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/template.hpp"
#include "engine/time/time.hpp"

// The engine's everyday names, for use without their namespace.
namespace game {

using engine::Callback;
using engine::Color;
using engine::Component;
using engine::Event;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::State;
using engine::Task;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

namespace Log = engine::Log;
namespace Random = engine::Random;
namespace Time = engine::Time;

}  // namespace game
