#pragma once
/// Told when a watched renderer leaves or enters the screen (through an InvisibleReporter on
/// the renderer's object). Respawners, enemies, dash targets, pendulums and projectiles use it
/// to sleep while nobody can see them.

class InvisibleReport {
 public:
  virtual ~InvisibleReport() = default;
  virtual void OnInvisible() = 0;
  virtual void OnVisible() = 0;
};
