#pragma once
// When an enemy wakes and when it goes back to sleep. A timed mode's value is its number of
// seconds; scene data stores the numbers.

#include "engine/data/enum_names.h"

enum class EnemyAwakeMode {
  AlwaysAwake = -1,
  NormalAwake = 0,
  AwakeAfterASecond = 1,
  AwakeAfterTwoSeconds = 2,
  AwakeAfterThreeSeconds = 3,
  AwakeAfterFourSeconds = 4,
  AwakeAfterFiveSeconds = 5,
  AwakeByVision = 6,
};

EK_ENUM_NAMES(EnemyAwakeMode, {"AlwaysAwake", EnemyAwakeMode::AlwaysAwake},
              {"NormalAwake", EnemyAwakeMode::NormalAwake},
              {"AwakeAfterASecond", EnemyAwakeMode::AwakeAfterASecond},
              {"AwakeAfterTwoSeconds", EnemyAwakeMode::AwakeAfterTwoSeconds},
              {"AwakeAfterThreeSeconds", EnemyAwakeMode::AwakeAfterThreeSeconds},
              {"AwakeAfterFourSeconds", EnemyAwakeMode::AwakeAfterFourSeconds},
              {"AwakeAfterFiveSeconds", EnemyAwakeMode::AwakeAfterFiveSeconds},
              {"AwakeByVision", EnemyAwakeMode::AwakeByVision})

enum class EnemySleepMode {
  DestroyAfterSleep = -2,
  NeverSleep = -1,
  NormalSleep = 0,
  SleepAfterASecond = 1,
  SleepAfterTwoSeconds = 2,
  SleepAfterThreeSeconds = 3,
  SleepAfterFourSeconds = 4,
  // Shares the four-second wait with the mode above; templates already rely on it.
  SleepAfterFiveSeconds = 4,
};

EK_ENUM_NAMES(EnemySleepMode, {"DestroyAfterSleep", EnemySleepMode::DestroyAfterSleep},
              {"NeverSleep", EnemySleepMode::NeverSleep}, {"NormalSleep", EnemySleepMode::NormalSleep},
              {"SleepAfterASecond", EnemySleepMode::SleepAfterASecond},
              {"SleepAfterTwoSeconds", EnemySleepMode::SleepAfterTwoSeconds},
              {"SleepAfterThreeSeconds", EnemySleepMode::SleepAfterThreeSeconds},
              {"SleepAfterFourSeconds", EnemySleepMode::SleepAfterFourSeconds},
              {"SleepAfterFiveSeconds", EnemySleepMode::SleepAfterFiveSeconds})
