#pragma once
/// The controller on the scene's main camera. It follows the hero with a lead of 2 units in
/// the facing direction, at `separation_y` above the hero's last standing height, and can be
/// taken over by a scripted pan (room doors) until StopMoveCamera hands it back. Area
/// boundaries and the shakes themselves are not part of it yet: shake and explosion requests
/// are only counted.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class CameraController : public ek::Component {
  EK_COMPONENT(CameraController)

 public:
  /// Horizontal lead towards the facing side, units.
  static constexpr float kLead = 2;
  /// Smoothing of the follow and of the door pan, seconds.
  static constexpr float kFollowSmoothTime = 0.3f;
  static constexpr float kPanSmoothTime = 0.4f;
  /// A pan ends when the camera is this close to its target x, units.
  static constexpr float kPanArrivalDistance = 0.1f;
  /// Delay before the first jump onto the hero, seconds.
  static constexpr float kStartDelay = 0.1f;

  /// Lock the camera's x or y at its starting position.
  bool freezeCameraX = false;
  bool freezeCameraY = false;
  /// The lead of this frame (+2 or -2); recomputed while following.
  float separation_x = kLead;
  /// Height of the view centre above the hero's last standing height.
  float separation_y = 0;
  /// The camera's z.
  float offSetZ = -120;
  /// Where the camera heads this frame.
  ek::Vec3 targetPosition;
  /// A scripted move owns the camera; following is suspended.
  bool movingCamera = false;
  /// Damping state of scripted moves and of following.
  ek::Vec3 vel;
  ek::Vec3 velDamp;
  /// The hero's y when it last stood on the ground or held on to something climbable.
  float lastPositionGroundY = 0;
  /// What the camera follows; set to the hero when nothing else is set.
  ek::Handle<ek::GameObject> targetTransform;
  /// The camera's position when it was created.
  ek::Vec2 initialPos;

  /// The registered controller, else the first in the loaded scenes; null when there is none.
  /// Never created from a template: the camera belongs to its scene.
  static CameraController* instance();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void start() override;
  void update() override;

  /// A scripted pan towards (target_x, target_y); ends when the camera is within 0.1 of
  /// target_x. The camera stays taken over until StopMoveCamera().
  ek::Routine StartMoveCameraToTarget(float target_x, float target_y);
  /// Hands the camera back to following.
  void StopMoveCamera() { movingCamera = false; }
  /// Puts the camera at (x, y, offSetZ).
  void SetInPosition(float x, float y);

  // Requests other parts make; counted until the shakes and the flash exist.
  void ShakeVerticalCameraSmooth() { ++smoothShakes; }
  void ExplosionEffect() { ++explosionEffects_; }
  int smoothShakes = 0;

 private:
  ek::Routine _Begin();
  int explosionEffects_ = 0;
};
