#pragma once
// Medusa: no states; it flies straight ahead along its facing, bobbing up and down.

#include "game/ai/core/enemy_behaviour.h"

class MedusaController : public EnemyBehaviour {
  EK_COMPONENT(MedusaController)
 public:
  float moveSpeed = 12;  // units/s along its facing
  float waveSpeed = 12;  // radians/s of the bob
  float amplitude = 0;   // units/s of the bob

  void OnEnemyAwake() override {}
  void OnEnemyUpdate() override;
  void declareFields(ek::Fields& f) override;
};
