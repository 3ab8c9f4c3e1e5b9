/*
 * Declares the settings shared by the vehicle and its parts, and pairs each value with a string
 * for ek::enumName, which the reports and flame animation names use.
 */
#pragma once
// The settings a floating vehicle is made of: how it travels, its fuel and health, its weight
// and balance, and the colours and sizes of its thruster flames.

#include "engine/data/enum_names.h"

enum class FloatingVehicleType { Static = 0, FollowPathAutonomous = 1, FollowPathActivateByPlayer = 2, FollowPathWithPlayer = 3 };
// Sets the flame colour and the sinking: Full holds its height under the hero, Middle sinks and
// climbs back, AlmostEmpty sinks and does not climb back by itself.
enum class FuelLevel { AlmostEmpty = 0, Middle = 1, Full = 2 };
// AlmostEmpty is a passing state: it triggers the countdown, whose routine sets Empty.
enum class HealthLevel { Empty = 0, AlmostEmpty = 1, Midle = 2, Full = 3 };
// Heavier means smaller tilt limits, and only Light vehicles explode when hit.
enum class VehicleWeight { Light = 0, Middle = 1, Heavy = 2 };
// The name gives the heavier side, and going from Easy to Hard raises both limits: RightEasy has
// 33 left and 20 right, RightHard 90 and 60.
enum class CenterMassType {
  None = -1,
  CentralEasy = 0,
  CentralNormal = 1,
  CentralHard = 2,
  RightEasy = 3,
  RightNormal = 4,
  RightHard = 5,
  LeftEasy = 6,
  LeftNormal = 7,
  LeftHard = 8
};
// The paired strings begin the animation names, so changing one changes which animation
// VehicleFire asks for.
enum class AnimationColor { Blue = 0, Orange = 1, Purple = 2, White = 3, Green = 4 };
enum class AnimationSize { Small = 0, Normal = 1, Big = 2, VeryBig = 3 };
// The value is an index into skinSprites, so that list must keep this order.
enum class VehicleSkinId { Skin1 = 0, Skin2 = 1, Skin3 = 2, Skin4 = 3, Skin5 = 4, Skin6 = 5 };

EK_ENUM_NAMES(FloatingVehicleType, {"Static", FloatingVehicleType::Static},
              {"FollowPathAutonomous", FloatingVehicleType::FollowPathAutonomous},
              {"FollowPathActivateByPlayer", FloatingVehicleType::FollowPathActivateByPlayer},
              {"FollowPathWithPlayer", FloatingVehicleType::FollowPathWithPlayer})
EK_ENUM_NAMES(FuelLevel, {"AlmostEmpty", FuelLevel::AlmostEmpty}, {"Middle", FuelLevel::Middle}, {"Full", FuelLevel::Full})
EK_ENUM_NAMES(HealthLevel, {"Empty", HealthLevel::Empty}, {"AlmostEmpty", HealthLevel::AlmostEmpty},
              {"Midle", HealthLevel::Midle}, {"Full", HealthLevel::Full})
EK_ENUM_NAMES(VehicleWeight, {"Light", VehicleWeight::Light}, {"Middle", VehicleWeight::Middle}, {"Heavy", VehicleWeight::Heavy})
EK_ENUM_NAMES(CenterMassType, {"None", CenterMassType::None}, {"CentralEasy", CenterMassType::CentralEasy},
              {"CentralNormal", CenterMassType::CentralNormal}, {"CentralHard", CenterMassType::CentralHard},
              {"RightEasy", CenterMassType::RightEasy}, {"RightNormal", CenterMassType::RightNormal},
              {"RightHard", CenterMassType::RightHard}, {"LeftEasy", CenterMassType::LeftEasy},
              {"LeftNormal", CenterMassType::LeftNormal}, {"LeftHard", CenterMassType::LeftHard})
EK_ENUM_NAMES(AnimationColor, {"Blue", AnimationColor::Blue}, {"Orange", AnimationColor::Orange},
              {"Purple", AnimationColor::Purple}, {"White", AnimationColor::White}, {"Green", AnimationColor::Green})
EK_ENUM_NAMES(AnimationSize, {"Small", AnimationSize::Small}, {"Normal", AnimationSize::Normal}, {"Big", AnimationSize::Big},
              {"VeryBig", AnimationSize::VeryBig})
EK_ENUM_NAMES(VehicleSkinId, {"Skin1", VehicleSkinId::Skin1}, {"Skin2", VehicleSkinId::Skin2}, {"Skin3", VehicleSkinId::Skin3},
              {"Skin4", VehicleSkinId::Skin4}, {"Skin5", VehicleSkinId::Skin5}, {"Skin6", VehicleSkinId::Skin6})
