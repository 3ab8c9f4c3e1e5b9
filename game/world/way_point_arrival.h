#pragma once
// Shared by everything that travels between way points.

/// Units from a way point within which a mover counts as having reached it.
inline constexpr float kWayPointArrivalDistance = 0.1f;
