#pragma once

// The few platform names that nearly every game header uses.

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Tolva {

using Platform::Behaviour;
using Platform::Callback;
using Platform::Color;
using Platform::Component;
using Platform::EndOfFrame;
using Platform::Fields;
using Platform::Lifetime;
using Platform::NextFrame;
using Platform::Ref;
using Platform::Routine;
using Platform::RoutineHandle;
using Platform::SceneObject;
using Platform::Seconds;
using Platform::Signal;
using Platform::Tracked;
using Platform::Until;
using Platform::Vec2;
using Platform::Vec2Int;
using Platform::Vec3;

} // namespace Tolva
