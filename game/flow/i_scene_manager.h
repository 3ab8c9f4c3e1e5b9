#pragma once

/// Told by the alternative scene loader (SceneManager2) when its load has finished.
class ISceneManager {
 public:
  virtual ~ISceneManager() = default;
  virtual void OnSceneLoaded() = 0;
};
