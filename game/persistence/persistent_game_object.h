#pragma once
// Save identity of a scene object, and the interface of objects whose state is saved under
// that identity.

#include <string>

#include "engine/core/component.h"
#include "game/persistence/saved_object.h"

/// Gives a scene object its save identity; the identifier names its value file, so it is
/// checked before use (see SaveSystem).
class PersistentGameObject : public ek::Component {
  EK_COMPONENT(PersistentGameObject)
 public:
  std::string gameObjectId;

  void SetId(std::string id) { gameObjectId = std::move(id); }
  const std::string& GetId() const { return gameObjectId; }

  void declareFields(ek::Fields& f) override { f("gameObjectId", gameObjectId); }
};

/// A scene component whose state the save system stores with its object's
/// PersistentGameObject identifier.
class ISavableGameObject {
 public:
  virtual ~ISavableGameObject() = default;
  virtual SavedObject SaveState() = 0;
  virtual void LoadState(const SavedObject& state) = 0;
  virtual SavedObject OnSaveGame() = 0;
  virtual void OnLoadGame(const SavedObject& state) = 0;
};
