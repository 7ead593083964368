// The sparks of a saw, shared by the nut's saw and the spoon's.
#pragma once

#include "steps/cut/fire_shoot.h"

namespace bauble {

// Which of the spark controller's two sets the sparks fill: the nut's hardware or the spoon's kitchenware.
enum class SparkSet { HardWare, Culinary };

// Streaks that fly off the blade along its plane, with a few slower embers; the shake of the saw plays with
// them.
Ref<FireShootCtrl> AddSawSparks(Ref<Node> saw, SparkSet set);

}  // namespace bauble
