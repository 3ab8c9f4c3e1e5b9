#pragma once
/// A lightning strike that lights two rows of flames, pair by pair outwards, when its own
/// animation reaches the strike (an animation event calls OnAnimationAttack). Each flame
/// grows, burns a moment, shrinks and goes out.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class LightningController : public ek::Component {
  EK_COMPONENT(LightningController)

 public:
  std::vector<ek::Handle<ek::GameObject>> rightFires, leftFires;
  std::string sfxEffect;

  void declareFields(ek::Fields& f) override { f("rightFires", rightFires)("leftFires", leftFires)("sfxEffect", sfxEffect); }
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void OnAnimationAttack();
  void Attack() {}
  void OnUsePowerUp() {}

 private:
  ek::Routine _Idle();
  ek::Routine _Fires();
};

class LightningFireController : public ek::Component {
  EK_COMPONENT(LightningFireController)

 public:
  float maxScaleY = 2;
  float minScaleY = 0;
  float iniScaleY = 1;

  void declareFields(ek::Fields& f) override { f("maxScaleY", maxScaleY)("minScaleY", minScaleY); }
  void awake() override { iniScaleY = transform().localScale().y; }
  void onEnable() override { startRoutine(_Burn()); }

 private:
  void setScaleY(float y);
  ek::Routine _Burn();
};
