#pragma once
/// Chooses a floor's background picture by the floor's number: the first entry whose range holds
/// the current scene id is switched on and every other entry's picture off. It chooses once, when
/// it is created (it belongs to its floor, so each floor chooses its own).

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

struct BackgroundData {
  /// The inclusive range of scene ids this picture is for.
  std::int32_t levelMin = 0;
  std::int32_t levelMax = 0;
  ek::Handle<ek::GameObject> backgroundGameObject;
  void declareFields(ek::Fields& f) {
    f("levelMin", levelMin)("levelMax", levelMax)("backgroundGameObject", backgroundGameObject);
  }
};

class BackgroundController : public ek::Component {
  EK_COMPONENT(BackgroundController)

 public:
  std::vector<BackgroundData> backgrounds;

  void declareFields(ek::Fields& f) override { f("backgrounds", backgrounds); }
  void awake() override { OnNewSceneLoaded(); }

  /// Switches on the picture of the current scene's range; outside every range nothing changes.
  void OnNewSceneLoaded();
  void OnLoadSceneStart() {}
};
