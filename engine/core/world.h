#pragma once
/// The world: every live object, the clock, the random source, routines, scenes, data and the
/// engine subsystems, stepped one frame at a time by runFrame. One world is current at a
/// time (World::current()), which is how singletons and static accessors reach it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/system.h"
#include "engine/data/data_store.h"
#include "engine/data/project.h"
#include "engine/data/registry.h"
#include "engine/scene/scene.h"

namespace ek {

struct WorldOptions {
  /// Folder with project.json, scenes/ and templates/.
  std::filesystem::path dataDir = "data";
  /// The persistent data folder (save files live under it).
  std::filesystem::path saveDir = "save";
  /// No window and no audio device; frames use the project's fixed headless frame time.
  bool headless = true;
  /// Seed of the world's one random source; the same seed repeats a run exactly.
  std::uint64_t seed = 1;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The current world; there must be one.
  static World& current();
  /// True while some world is current (World::current() may be called).
  static bool hasCurrent();

  // The world's parts; each lives as long as the world and is owned by it.
  const WorldOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  DataStore& data() { return data_; }
  ComponentRegistry& registry() { return registry_; }
  const Project& project() const { return data_.project(); }

  // ---- the frame ----
  /// Runs one frame of `realSeconds` (see the order in world.cpp).
  void runFrame(float realSeconds);

  // ---- objects ----
  /// A new empty, active object in the active scene.
  GameObject* createObject(std::string name);
  /// Creates a copy of the template at `path` (e.g. "Hero/Hero") at a world position and
  /// rotation. Returns null when no such template exists (logged as a warning) or its data is
  /// bad (logged as an error).
  GameObject* instantiate(const std::string& path, Vec3 position = {}, Quat rotation = {});
  /// Like instantiate, but throws DataError with the loader's message on bad data.
  GameObject* instantiateOrThrow(const std::string& path, Vec3 position = {}, Quat rotation = {});
  /// Requests destruction at the end of this frame (or after `delaySeconds` of game time).
  /// Destroying an object destroys its children; handles read null after it is freed.
  void destroy(GameObject* object, float delaySeconds = 0);
  /// Requests destruction of one component at the end of this frame; null or an already
  /// destroyed component is ignored.
  void destroy(Component* component);
  /// Marks a root object (or the root of `object`) to survive scene loads.
  void keepAcrossLoads(GameObject* object);

  /// Every object, in engine order (creation order), including inactive ones.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  /// The first active object with this name, or null.
  GameObject* find(std::string_view name) const;
  /// The first active object with this tag, or null.
  GameObject* findWithTag(std::string_view tag) const;
  /// Every active object with this tag, in engine order.
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

  /// Live components of type T (or implementing interface T) on active objects, in engine order.
  /// The list of active ones is kept per type until objects or components come, go or change
  /// their active state, so the engine's systems may ask every frame.
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    if (includeInactive) {
      scanObjectsOfType<T>(out, true);
      return out;
    }
    TypeList& list = typeList(systemSlot<TypeListTag<T>>());
    if (list.version != structureVersion_) {
      std::vector<T*> found;
      scanObjectsOfType<T>(found, false);
      list.items.assign(found.begin(), found.end());
      list.version = structureVersion_;
    }
    out.reserve(list.items.size());
    for (void* item : list.items) out.push_back(static_cast<T*>(item));
    return out;
  }
  /// The first of findObjectsOfType<T>, or null.
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (!findable(*o, includeInactive)) continue;
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  /// Calls `call` once on every live component implementing I. A failure (exception) inside
  /// one receiver is logged and ends the broadcast.
  template <class I, class F>
  void broadcast(F&& call, const char* what = "broadcast") {
    for (I* receiver : findObjectsOfType<I>()) {
      try {
        call(*receiver);
      } catch (const std::exception& e) {
        logError(what, " stopped: a receiver failed: ", e.what());
        return;
      }
    }
  }

  // ---- scenes ----
  /// The active scene (the last one loaded).
  Scene& activeScene() { return *activeScene_; }
  const Scene& activeScene() const { return *activeScene_; }
  /// True when data/scenes/<name>.json (or an inline scene of that name) exists.
  bool sceneExists(const std::string& name) const { return data_.sceneExists(name); }
  /// Replaces the active scene at once (start-up). Throws DataError on bad data and keeps
  /// the current scene then.
  void loadSceneNow(const std::string& name);
  /// Starts an asynchronous single-mode load: at the end of a later frame every object not
  /// kept across loads is destroyed and the new scene's objects are created. The returned
  /// record turns done on that frame; a failed load keeps the current scene.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);

  // ---- subsystems ----
  /// Adds a subsystem; the world owns it. Returns it for convenience.
  template <class S>
  S& addSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    std::size_t slot = systemSlot<S>();
    if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  /// The subsystem of type S, or null when none was added. Cheap enough for every query call.
  template <class S>
  S* system() const {
    std::size_t slot = systemSlot<S>();
    return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
  }

  /// Registered singleton of a class, by type (see engine/core/singleton.h).
  Handle<Component>& singletonSlot(std::type_index type) { return singletons_[type]; }

  /// Live (adopted, not destroyed) and, unless asked otherwise, active in the hierarchy.
  static bool findable(const GameObject& object, bool includeInactive = false);

  // ---- used by objects and components ----
  /// Objects or components came, went, or changed their active state.
  void structureChanged() { ++structureVersion_; }
  /// Calls awake on a new component (a failure is logged) and then enables it when it is
  /// enabled on an active object.
  void wake(Component& component);
  /// Calls onEnable (a failure is logged) and queues start for the next start phase if the
  /// component has not started yet.
  void enableComponent(Component& component);

 private:
  /// A small number per system class, handed out on first use (one engine thread).
  template <class S>
  static std::size_t systemSlot() {
    static const std::size_t slot = systemSlots_++;
    return slot;
  }
  static inline std::size_t systemSlots_ = 0;

  // The per-type lists of findObjectsOfType, valid while structureVersion_ stays the same.
  template <class T>
  struct TypeListTag {};
  struct TypeList {
    std::uint64_t version = 0;
    std::vector<void*> items;  // T* of the list's type
  };
  TypeList& typeList(std::size_t slot) const {
    if (typeLists_.size() <= slot) typeLists_.resize(slot + 1);
    return typeLists_[slot];
  }
  template <class T>
  void scanObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& o : objects_) {
      if (!findable(*o, includeInactive)) continue;
      for (const auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    }
  }

  /// Makes built objects live in `scene` and wakes them, parents first.
  void adoptTree(std::vector<std::unique_ptr<GameObject>>& built, Scene& scene);
  void runStarts();
  template <class Hook> void dispatch(Hook hook, const char* phase);
  void freeDestroyed();
  void destroyNow(GameObject& object);
  void finishSceneLoad();
  void replaceScene(const std::string& name);

  WorldOptions options_;
  Clock clock_;
  Random random_;
  RoutineScheduler routines_{clock_};
  DataStore data_;
  ComponentRegistry registry_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Handle<Component>> startQueue_;
  struct DelayedDestroy { Handle<GameObject> object; double atTime; };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systemsBySlot_;  // by systemSlot<S>()
  mutable std::vector<TypeList> typeLists_;  // by systemSlot<TypeListTag<T>>()
  std::uint64_t structureVersion_ = 1;  // counts changes of what findObjectsOfType sees
  std::unordered_map<std::type_index, Handle<Component>> singletons_;
  friend class GameObject;
  friend class SceneBuilder;
};

}  // namespace ek
