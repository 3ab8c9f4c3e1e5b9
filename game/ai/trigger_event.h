#pragma once
/// What an enemy's vision trigger reports: an event with a TriggerType argument that any
/// number of listeners may subscribe to.

#include <functional>
#include <utility>
#include <vector>

#include "engine/data/enum_names.h"

enum class TriggerType { Attack = 0, Chase = 1, Alert = 2 };

EK_ENUM_NAMES(TriggerType, {"Attack", TriggerType::Attack}, {"Chase", TriggerType::Chase},
              {"Alert", TriggerType::Alert})

class TriggerEvent {
 public:
  using Listener = std::function<void(TriggerType)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  /// Calls every listener in the order they were added. A listener added during the call
  /// is first called by the next Invoke.
  void Invoke(TriggerType type) {
    std::vector<Listener> snapshot = listeners_;
    for (Listener& listener : snapshot) listener(type);
  }

 private:
  std::vector<Listener> listeners_;
};
