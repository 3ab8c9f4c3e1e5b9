#pragma once
/// What the screens that hold the game still share (the pause menu, the store and the hero's
/// inventory): while one is open the game's time stands still — physics, timed routines,
/// cool-downs, the play-time counter — and the hero takes no orders; closing it gives both
/// back as they were. The screens themselves keep fading and answering the player, because
/// canvas fades run on the frames, not on the game's time. Only one screen holds the game at
/// a time: the others do not open while it is held.

namespace ek {
class World;
}

class GameTimeHold {
 public:
  /// Stops the game's time and takes control from the hero; nothing if this one holds already.
  void Hold(ek::World& world);
  /// Gives back the time scale and the hero's control as they were before Hold, at the end
  /// of this frame (EndOfFrame): the press that closed the screen — the pad's A is also
  /// Jump — must not reach the hero on the same frame. A Hold before then cancels it.
  void Release() { releasing_ = holding_; }
  /// The owner's lateUpdate calls this.
  void EndOfFrame(ek::World& world);
  bool holding() const { return holding_ && !releasing_; }

  /// Whether some screen holds the game still now.
  static bool IsHeld(const ek::World& world);

 private:
  bool holding_ = false;
  bool releasing_ = false;
  float timeScaleBefore_ = 1;
  bool tookHeroControl_ = false;
};
