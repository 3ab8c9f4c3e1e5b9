#pragma once
/// Base of everything a handle can point at (game objects and components), and the
/// non-owning `Handle<T>` that reads null once its target has been destroyed.

#include <memory>
#include <type_traits>

namespace ek {

class Object {
 public:
  Object() : self_(std::make_shared<Object*>(this)), instanceId_(nextInstanceId()) {}
  virtual ~Object() { *self_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once destruction was requested; the object lives until the end of the frame.
  bool isDestroyed() const { return destroyRequested_; }
  /// A number no other object of this run has had, for records keyed by their owner.
  long long instanceId() const { return instanceId_; }

 private:
  template <class T> friend class Handle;
  friend class World;
  static long long nextInstanceId() {
    static long long next = 0;
    return ++next;
  }
  std::shared_ptr<Object*> self_;
  long long instanceId_;
  bool destroyRequested_ = false;
};

/// A non-owning reference. `get()` gives the target, or null after the target was freed at
/// the end of the frame in which it was destroyed. Copying is cheap; no ownership is held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Handle(T* target) {        // NOLINT: handles are taken from raw pointers everywhere
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) object = target;
    else object = dynamic_cast<const Object*>(target);
    if (object) token_ = object->self_;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const {
    auto locked = token_.lock();
    if (!locked || !*locked) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(*locked);
    else return dynamic_cast<T*>(*locked);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { token_.reset(); }

 private:
  std::weak_ptr<Object*> token_;
};

}  // namespace ek
