#pragma once
/// Told by a moving chain when something grabs it: which way the chain runs and how fast.

#include "engine/data/enum_names.h"

enum class MovableChainType { Up = 0, Down = 1 };

EK_ENUM_NAMES(MovableChainType, {"Up", MovableChainType::Up}, {"Down", MovableChainType::Down})

class IMovableChain {
 public:
  virtual ~IMovableChain() = default;
  virtual void TouchingMovableChain(MovableChainType movableChainType, float chainSpeed) = 0;
};
