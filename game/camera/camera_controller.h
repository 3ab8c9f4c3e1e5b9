#pragma once
/// The controller on the scene's main camera. It follows the hero with a lead of 2 units in the
/// facing direction, at `separation_y` above the hero's last standing height (so jumps do not move
/// it up and down), keeps its view inside the boundary the current area handed it (it stays still
/// until an area has), and adds vertical shakes of three strengths whose length and strength depend
/// on the platform. Room doors and the title take it over for scripted moves until StopMoveCamera
/// hands it back.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/camera/boundary_data.h"

class PlayerController;

class CameraController : public ek::Component {
  EK_COMPONENT(CameraController)

 public:
  /// Horizontal lead towards the facing side, units.
  static constexpr float kLead = 2;
  /// Smoothing of the follow, the door pan and the free move, seconds.
  static constexpr float kFollowSmoothTime = 0.3f;
  static constexpr float kPanSmoothTime = 0.4f;
  static constexpr float kFreeMoveSmoothTime = 1;
  /// A scripted move ends when the camera is this close to its target, units.
  static constexpr float kPanArrivalDistance = 0.1f;
  /// Delay before the first jump onto the hero, seconds.
  static constexpr float kStartDelay = 0.1f;
  /// A boundary range narrower than this (units) pins the camera to its low end.
  static constexpr float kNarrowRange = 1;
  /// The camera animator's state played by ExplosionEffect.
  static constexpr const char* kExplosionState = "ExplosionEffect";
  /// Length and strength of one kind of shake on one platform.
  struct ShakeSettings;

  /// Lock the camera's x or y at its starting position.
  bool freezeCameraX = false;
  bool freezeCameraY = false;
  /// The lead of this frame (+2 or -2); recomputed while following.
  float separation_x = kLead;
  /// Height of the view centre above the hero's last standing height.
  float separation_y = 0;
  /// The range the view centre may take so that the view stays inside the boundary.
  float minLimitClampX = 0, maxLimitClampX = 0, minLimitClampY = 0, maxLimitClampY = 0;
  /// The current boundary in world coordinates, shared with the area that handed it over (compared
  /// by identity); null until an area has.
  std::shared_ptr<BoundaryData> boundaryData;
  /// The camera's z.
  float offSetZ = -120;
  /// The view around the camera; empty until it has been measured.
  std::optional<CameraSize> cameraSize;
  /// Where the camera heads this frame.
  ek::Vec3 targetPosition;
  /// A scripted move owns the camera; following is suspended.
  bool movingCamera = false;
  /// Damping state of scripted moves and of following.
  ek::Vec3 vel;
  ek::Vec3 velDamp;
  /// The hero's y when it last stood on the ground or held on to something climbable.
  float lastPositionGroundY = 0;
  /// The shake offset added to the target.
  ek::Vec3 shakeVector;
  /// One-shot triggers, checked every frame (scene data may set them).
  bool shake = false, smallShake = false, mediumShake = false, heavyShake = false;
  /// The shake under way and its settings.
  bool cameraIsShaking = false;
  ek::Vec2 shakeFactor;
  float shakeDuration = 0, shakeSpeed = 0, shakeAmplitude = 0, timeShake = 0;
  /// What the camera follows: the hero, or a frozen area's centre.
  ek::Handle<ek::GameObject> targetTransform;
  /// The camera's position when it was created.
  ek::Vec2 initialPos;
  /// Smooth shakes started so far (falls ask for them; shown in the report).
  int smoothShakes = 0;

  /// The registered controller, else the first in the loaded scenes; null when there is none. Never
  /// created from a template: the camera belongs to its scene.
  static CameraController* instance();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void start() override;
  void lateUpdate() override;

  /// Vertical shakes, light to strong; the settings depend on the platform.
  void ShakeVerticalCameraSmooth();
  void ShakeVerticalCameraMedium();
  void ShakeVerticalCameraHeavy();
  /// Shakes with the current settings for `duration` seconds. A shake started while another runs
  /// restarts the shake's clock; the first one to end stops the shaking.
  ek::Routine _ShakeCamera(float duration);
  /// The flash of an explosion (the "ExplosionEffect" state of the first animator on the camera
  /// or under it that has one) and a heavy shake.
  void ExplosionEffect();

  /// A scripted pan towards (target_x, target_y), the height kept inside the boundary; ends when
  /// the camera is within 0.1 of target_x. The camera stays taken over until StopMoveCamera().
  ek::Routine StartMoveCameraToTarget(float target_x, float target_y);
  /// A slower scripted move that ends within 0.1 of the point (the title's move).
  ek::Routine StartMoveCameraToTargetFree(float target_x, float target_y);
  /// Hands the camera back to following.
  void StopMoveCamera() { movingCamera = false; }

  /// Measures the view around the camera; a frozen axis takes the view's range as its boundary
  /// range.
  void GetCameraSize();
  /// Takes `boundary` as the current boundary and measures the view.
  void SetBoundaries(std::shared_ptr<BoundaryData> boundary);
  const std::shared_ptr<BoundaryData>& GetBoundaryData() const { return boundaryData; }
  /// Whether `boundary` is the current boundary (the same record).
  bool BoundariesUpdated(const std::shared_ptr<BoundaryData>& boundary) const { return boundaryData == boundary; }
  void UpdateTargetTransform(ek::GameObject* target) { targetTransform = target; }
  /// Puts the camera at (x, y, 0).
  void UpdatePosition(float x, float y) { transform().setPosition({x, y, 0}); }
  /// Puts the camera at (x, y, offSetZ).
  void SetInPosition(float x, float y) { transform().setPosition({x, y, offSetZ}); }

 private:
  ek::Routine _Begin();
  void startShake(const ShakeSettings& android, const ShakeSettings& pc);
  void updateShake(float dt);
  void checkShakeTriggers();
  void updateLimits();
  /// One frame of a scripted move towards (x, y), the height kept inside the boundary.
  void scriptedMoveStep(float x, float y, float smoothTime);
  /// The hero when one exists (never creates one).
  PlayerController* hero() const;
};
