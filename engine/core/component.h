#pragma once
/// A behaviour attached to a game object. The world calls the hooks below in the frame order
/// written in World::runFrame; components override the ones they need. Every concrete
/// component class starts with EK_COMPONENT(ClassName), which gives its class name.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/fields.h"

namespace ek {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

/// The optional argument of a message sent by name (animation events use it).
using MessageArg = std::variant<std::monostate, std::string, float, int>;

class Component : public Object {
 public:
  ~Component() override;

  /// The object this component is on (which owns it), its transform and its world. Callable
  /// from awake on; a component is always attached before any hook runs.
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  /// The class name given by EK_COMPONENT (enemy traces and state names use it).
  virtual const char* className() const = 0;

  /// The component's own enabled flag, whatever the object's active state.
  bool enabled() const { return enabled_; }
  /// Enabling or disabling calls onEnable / onDisable when the object is active.
  void setEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Declares the data fields a template or scene may set, once per class: f("speed", speed).
  virtual void declareFields(Fields&) {}
  /// Adds this component's own entries to the object's entry in the --report file.
  virtual void report(nlohmann::json&) const {}
  /// A message sent by name to every component of an object (animation events); return true
  /// when this component handled it.
  virtual bool onMessage(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

  // Routines started here belong to this component: they stop when it is destroyed or its
  // object is deactivated, and with stopRoutine / stopAllRoutines.
  /// Starts a routine; it runs at once up to its first wait.
  RoutineRef startRoutine(Routine routine);
  /// Ends the routine where it waits; code after that wait never runs. An empty or
  /// finished routine is ignored.
  void stopRoutine(const RoutineRef& routine);
  /// Ends every routine this component started, where each waits.
  void stopAllRoutines();

  // Life-cycle hooks. awake: once, when first active. onEnable / onDisable: with the enabled
  // state. start: once, before the first fixedUpdate/update after it was first enabled.
  // onDestroy: when freed at the end of the frame (only if awake ran).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts, delivered after the physics step. Overrides never call these base versions:
  // reaching one tells the physics layer that this component does not handle that kind of
  // contact, and it stops preparing and sending them to it.
  virtual void onTriggerEnter2D(Collider2D& /*other*/) { ignoreContacts(kTriggerEnter); }
  virtual void onTriggerStay2D(Collider2D& /*other*/) { ignoreContacts(kTriggerStay); }
  virtual void onTriggerExit2D(Collider2D& /*other*/) { ignoreContacts(kTriggerExit); }
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) { ignoreContacts(kCollisionEnter); }
  virtual void onCollisionStay2D(const Collision2D& /*collision*/) { ignoreContacts(kCollisionStay); }
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) { ignoreContacts(kCollisionExit); }

  /// The contact hooks, as bits.
  enum ContactHook : std::uint8_t {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
  };
  /// True until the component showed that it does not handle this hook (see above).
  bool handlesContacts(ContactHook hook) const { return (ignoredContacts_ & hook) == 0; }

  // Visibility against the main camera, computed each frame after the late updates.
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

 private:
  friend class GameObject;
  friend class World;
  void ignoreContacts(ContactHook hook) { ignoredContacts_ = static_cast<std::uint8_t>(ignoredContacts_ | hook); }

  GameObject* gameObject_ = nullptr;
  std::uint8_t ignoredContacts_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace ek

/// Gives a component class its class name. Put it first in the class body.
#define EK_COMPONENT(Class)                                        \
 public:                                                           \
  static constexpr const char* kClassName = #Class;                \
  const char* className() const override { return kClassName; }
