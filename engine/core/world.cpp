/*
 * Owns the objects, scenes, routines and subsystems of one world and runs them frame by frame.
 * Built trees enter through adoptTree(), which wakes and enables their components; start() follows
 * in the next runStarts(), and from then on dispatch() calls the per-frame hooks. destroy() marks
 * and queues, while freeDestroyed() runs the closing hooks and releases the memory.
 * loadSceneAsync() leaves its request in pendingLoad_ for finishSceneLoad(), which acts after the
 * frame's destruction. A std::exception from a component's hook is logged where it is called, so
 * one failing component does not hold up the others.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/scene_builder.h"

namespace ek {

namespace {
World* gCurrent = nullptr;
}

World::World(WorldOptions options)
    : options_(std::move(options)), random_(options_.seed), data_(options_.dataDir) {
  data_.loadProject();
  clock_.setFixedDeltaTime(data_.project().physicsStep);
  activeScene_ = std::make_unique<Scene>("Untitled");
  persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
  persistentScene_->persistent_ = true;
  registerEngineComponents(registry_);
  // Set last, so a constructor that throws before this point leaves the previous current world in
  // place.
  gCurrent = this;
}

World::~World() {
  // Coroutine locals are destroyed while the objects they may refer to still exist.
  routines_.stopEverything();
  // Free every object without hooks firing into a half-torn world; subsystems go last.
  for (auto& t : delayedDestroys_) t.object.reset();
  std::vector<std::unique_ptr<GameObject>> objects = std::move(objects_);
  for (auto& o : objects)
    for (auto& s : systems_) s->objectFreed(*o);
  objects.clear();
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
  if (!gCurrent) throw std::logic_error("no world exists");
  return *gCurrent;
}
bool World::hasCurrent() { return gCurrent != nullptr; }

// ---- the frame -----------------------------------------------------------------------------

// The one frame order of the engine:
//   input → starts → 0..n physics steps (fixedUpdate, step, contacts) → update → routines →
//   late update → visibility → drawing → deferred destruction → scene switch.
void World::runFrame(float realSeconds) {
  // With several worlds alive, hooks that call current() must get the one whose frame is running.
  gCurrent = this;
  clock_.beginFrame(realSeconds);

  // Input and other per-frame reads.
  for (auto& s : systems_) s->beginFrame(*this);

  // Components enabled since the last frame get start() before anything else of theirs.
  runStarts();

  // Physics in fixed steps; contacts are delivered by the physics subsystem after each step.
  int steps = clock_.takeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    clock_.setInFixedStep(true);
    dispatch([](Component& c) { c.fixedUpdate(); }, "fixedUpdate");
    for (auto& s : systems_) s->fixedStep(*this, clock_.fixedDeltaTime());
    clock_.setInFixedStep(false);
  }

  dispatch([](Component& c) { c.update(); }, "update");
  // Routines run between the two phases, so lateUpdate() sees what they changed this frame.
  routines_.tick();
  dispatch([](Component& c) { c.lateUpdate(); }, "lateUpdate");

  // Visibility against the camera, then drawing.
  for (auto& s : systems_) s->afterLateUpdate(*this);
  for (auto& s : systems_) s->draw(*this);

  freeDestroyed();
  finishSceneLoad();
}

void World::runStarts() {
  // A start() may enable more components; they start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c || c->isDestroyed() || c->started_) continue;
    if (!c->isActiveAndEnabled()) {  // disabled again before its first frame: wait for the next enable
      // enableComponent() passes over a component marked as queued, so without this reset a later
      // enable would not bring start().
      c->startQueued_ = false;
      continue;
    }
    // Set before the call, so a start() that throws is logged once and not tried again; the
    // component still gets its updates.
    c->started_ = true;
    c->startQueued_ = false;
    try {
      c->start();
    } catch (const std::exception& e) {
      logError(c->className(), ".start failed: ", e.what());
    }
  }
  startQueue_.clear();
}

template <class Hook>
void World::dispatch(Hook hook, const char* phase) {
  // Index loops over the lists as they stand: objects created during the phase are appended
  // and wait for their start; nothing is freed before the end of the frame.
  std::size_t objectCount = objects_.size();
  for (std::size_t i = 0; i < objectCount; ++i) {
    GameObject& o = *objects_[i];
    if (!o.activeInHierarchy_ || o.isDestroyed() || !o.live_) continue;
    std::size_t componentCount = o.components_.size();
    for (std::size_t k = 0; k < componentCount; ++k) {
      Component& c = *o.components_[k];
      // A component enabled during the frame waits for runStarts() before it takes part.
      if (!c.enabled_ || !c.started_ || c.isDestroyed()) continue;
      try {
        hook(c);
      } catch (const std::exception& e) {
        logError(c.className(), ".", phase, " failed on ", o.name, ": ", e.what());
      }
      if (!o.activeInHierarchy_) break;
    }
  }
}

// ---- objects -------------------------------------------------------------------------------

void World::wake(Component& c) {
  // Set first, so that adoptTree() does not wake it twice and onDestroy() is still called later
  // even if awake() throws.
  c.awoken_ = true;
  try {
    c.awake();
  } catch (const std::exception& e) {
    logError(c.className(), ".awake failed: ", e.what());
  }
  if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.isDestroyed()) enableComponent(c);
}

void World::enableComponent(Component& c) {
  try {
    c.onEnable();
  } catch (const std::exception& e) {
    logError(c.className(), ".onEnable failed: ", e.what());
  }
  // onEnable() runs on each enable but start() just once; the second flag keeps a component from
  // being queued twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

GameObject* World::createObject(std::string name) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->scene_ = activeScene_.get();
  raw->live_ = true;
  structureChanged();
  objects_.push_back(std::move(object));
  return raw;
}

void World::adoptTree(std::vector<std::unique_ptr<GameObject>>& built, Scene& scene) {
  std::size_t first = objects_.size();
  for (auto& o : built) {
    o->live_ = true;
    objects_.push_back(std::move(o));
  }
  built.clear();
  structureChanged();
  // Scenes and live_ are set for the whole tree before the first awake() runs, so that hook can
  // already find objects that come later in the tree.
  for (std::size_t i = first; i < objects_.size(); ++i)
    if (!objects_[i]->transform().parent()) objects_[i]->scene_ = &scene;
  // Wake in order, parents before children, as the objects now stand.
  std::size_t end = objects_.size();
  // The bounds are fixed beforehand, so objects created by an awake() lie past the end and are not
  // visited here. Components of an inactive object stay unwoken.
  for (std::size_t i = first; i < end; ++i) {
    GameObject& o = *objects_[i];
    if (!o.activeInHierarchy_ || o.isDestroyed()) continue;
    std::size_t count = o.components_.size();
    for (std::size_t k = 0; k < count; ++k) {
      Component& c = *o.components_[k];
      if (!c.awoken_ && !c.isDestroyed() && o.activeInHierarchy_) wake(c);
    }
  }
}

GameObject* World::instantiateOrThrow(const std::string& path, Vec3 position, Quat rotation) {
  SceneBuilder builder(*this);
  BuiltObjects built = builder.buildTemplate(path);
  GameObject* root = built.roots.front();
  // Placed before adoptTree(), so awake() already sees the final pose; a root's local values are
  // its world values.
  root->transform().setLocalPosition(position);
  root->transform().setLocalRotation(rotation);
  adoptTree(built.objects, *activeScene_);
  return root;
}

GameObject* World::instantiate(const std::string& path, Vec3 position, Quat rotation) {
  if (!data_.templateExists(path)) {
    logWarning("no template \"", path, "\"");
    return nullptr;
  }
  try {
    return instantiateOrThrow(path, position, rotation);
  } catch (const DataError& e) {
    logError(e.what());
    return nullptr;
  }
}

void World::destroy(GameObject* object, float delaySeconds) {
  if (!object || object->isDestroyed()) return;
  if (delaySeconds > 0) {
    // The object is not marked yet and stays in play: with a delay of 2 at time 10, it goes in the
    // first freeDestroyed() at time 12 or later.
    delayedDestroys_.push_back({object, clock_.time() + delaySeconds});
    return;
  }
  object->destroyRequested_ = true;
  structureChanged();
  destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
  if (!component || component->isDestroyed()) return;
  component->destroyRequested_ = true;
  structureChanged();
  componentDestroyQueue_.push_back(component);
}

void World::keepAcrossLoads(GameObject* object) {
  if (!object) return;
  // Scenes are recorded on roots, so keeping a child keeps its whole tree.
  object->transform().root().gameObject().scene_ = persistentScene_.get();
}

bool World::findable(const GameObject& o, bool includeInactive) {
  return o.live_ && !o.isDestroyed() && (includeInactive || o.activeInHierarchy_);
}

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (findable(*o) && o->name == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (findable(*o) && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (findable(*o) && o->tag == tag) out.push_back(o.get());
  return out;
}

// ---- destruction ---------------------------------------------------------------------------

void World::destroyNow(GameObject& object) {
  // Children first, so that a parent's onDestroy still sees a consistent tree above it.
  for (Transform* child : std::vector<Transform*>(object.transform().children())) destroyNow(child->gameObject());
  object.destroyRequested_ = true;
  structureChanged();
  for (auto& c : object.components_) {
    c->destroyRequested_ = true;
    // Routines are stopped before the hooks run, so none goes on into a component being taken
    // down.
    routines_.stopAllOfDestroyed(*c);
    if (!c->awoken_) continue;
    try {
      if (object.activeInHierarchy_ && c->enabled_) c->onDisable();
      c->onDestroy();
    } catch (const std::exception& e) {
      logError(c->className(), ".onDestroy failed: ", e.what());
    }
  }
  for (auto& s : systems_) s->objectFreed(object);
  // Detaching edits the parent's list of children, which is why the loop above walks a copy.
  object.transform().setParent(nullptr, true);
}

void World::freeDestroyed() {
  double now = clock_.time();
  for (auto& d : delayedDestroys_)
    if (d.object && d.atTime <= now + 1e-6) destroy(d.object.get());
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !d.object || d.object->isDestroyed(); });

  // Hooks may destroy more; loop until nothing new was asked for.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Hooks may add to the queue, so the batch is moved out first.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      routines_.stopAllOfDestroyed(*c);
      if (!c->awoken_) continue;
      try {
        if (c->gameObject().activeInHierarchy_ && c->enabled_) c->onDisable();
        c->onDestroy();
      } catch (const std::exception& e) {
        logError(c->className(), ".onDestroy failed: ", e.what());
      }
    }
    // Removed after the whole batch has had its hooks, and before the objects are handled, so
    // destroyNow() does not call onDestroy() on these components a second time.
    for (Component* c : components) std::erase_if(c->gameObject().components_, [c](const auto& p) { return p.get() == c; });
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objects)
      if (o->live_) {
        o->live_ = false;  // destroyNow runs once per object even if it was queued twice
        destroyNow(*o);
      }
  }
  routines_.collect();
  // Memory is released after both queues are empty, since the loop above works with plain pointers
  // to these objects.
  if (std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); })) structureChanged();
}

// ---- scenes --------------------------------------------------------------------------------

void World::replaceScene(const std::string& name) {
  // Build first: a scene with bad data throws here and nothing of the current one changes.
  SceneBuilder builder(*this);
  BuiltObjects built = builder.buildScene(name);
  // Roots suffice because destroyNow() takes the children along; the new objects are still held in
  // built and out of reach of this loop.
  for (auto& o : objects_)
    if (o->live_ && !o->transform().parent() && !o->keptAcrossLoads()) destroy(o.get());
  freeDestroyed();
  // The old scene is released after its objects, which point to it, are gone.
  activeScene_ = std::make_unique<Scene>(name);
  adoptTree(built.objects, *activeScene_);
}

void World::loadSceneNow(const std::string& name) { replaceScene(name); }

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  if (pendingLoad_ && !pendingLoad_->isDone) {
    // A replaced load is reported as done and failed, so code waiting on isDone does not wait
    // forever. Asking for A and then B in one frame loads B.
    pendingLoad_->isDone = pendingLoad_->failed = true;
    pendingLoad_->error = "replaced by a load of " + name;
  }
  pendingLoad_ = load;
  return load;
}

void World::finishSceneLoad() {
  if (!pendingLoad_) return;
  // Taken out first, so a load requested by an awake() of the new scene is kept for the next
  // frame.
  auto load = std::move(pendingLoad_);
  pendingLoad_.reset();
  try {
    replaceScene(load->sceneName);
  } catch (const DataError& e) {
    load->failed = true;
    load->error = e.what();
    logError("scene load failed: ", e.what());
  }
  // Set after a DataError too, and once the switch is complete, so whoever sees it can go on to
  // read failed and error.
  load->isDone = true;
}

}  // namespace ek
