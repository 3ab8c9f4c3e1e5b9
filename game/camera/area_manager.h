#pragma once
/// A camera area: a rectangle laid out in a scene. While the hero (a collider on `targetMask`)
/// overlaps it, the area keeps its rectangle as the camera's boundary; a frozen area instead holds
/// the camera on the area's own position.

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/layer_mask.h"
#include "game/ai/i_final_boss_state_reporter.h"
#include "game/camera/boundary_data.h"

class LayerChecker;

class AreaManager : public ek::Component, public IFinalBossStateReporter {
  EK_COMPONENT(AreaManager)

 public:
  /// A frozen frame grows the view by this much on every side, units.
  static constexpr float kFrozenMargin = 0.24f;

  /// The camera centres on the area instead of following the hero.
  bool freezeCamera = false;
  /// A ground probe marking where the hero starts in this area.
  ek::Handle<LayerChecker> initialPosition;
  /// How the area is drawn in editing views.
  ek::Color areaColor = ek::Color::white();
  /// The rectangle relative to the area's own position.
  BoundaryData boundaryData;
  /// The same rectangle in world coordinates: the record handed to the camera.
  std::shared_ptr<BoundaryData> boundariesInCamera;
  /// The layers whose colliders activate the area.
  ek::LayerMask targetMask;
  /// Something on targetMask overlaps the rectangle this frame.
  bool isTouching = false;
  /// The boundary was handed to the camera since the hero came in.
  bool boundariesUpdated = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void lateUpdate() override;

  void StartBossFight() override {}
  void FinalBossWasKilled() override {}

 private:
  void handBoundaryToCamera();
};
