#pragma once
/// Timed routines as C++20 coroutines. A routine is a member function returning `Routine`
/// that suspends with co_await on:
///   Wait(seconds)   — resumes on the first frame at or after that much game time
///                     (Wait(0) is the next frame);
///   NextFrame()     — resumes on the next frame;
///   WaitUntil(test) — checks `test` once per frame from the next frame on;
///   another Routine — starts it at once and resumes in the frame it ends;
///   a RoutineRef    — resumes in the frame that routine ends (or at once if it has).
/// Routines advance once per frame after the updates. Stopping one destroys its frame where
/// it waits: code after the wait never runs, so flags it would have cleared stay as they are.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ek {

class Component;
class RoutineScheduler;
struct RoutineTask;

/// The return type of a routine. Created suspended; started by Component::startRoutine or
/// by being awaited inside another routine. Move-only; an unstarted routine is discarded.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

/// Names a started routine: test whether it is still running, stop it, or wait for it.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
  /// True while the routine has neither ended nor been stopped.
  bool running() const;
  std::shared_ptr<RoutineTask> task() const { return task_.lock(); }

 private:
  std::weak_ptr<RoutineTask> task_;
};

struct WaitSeconds { float seconds; };
struct WaitNextFrame {};
struct WaitCondition { std::function<bool()> test; };

inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
/// GCC 12 destroys the temporaries of a co_await expression twice. A condition whose lambda
/// captures only `this`, pointers or plain values is safe inline; one that captures values
/// with destructors (shared_ptr, strings) must be named first:
///   auto until = ek::WaitUntil([load] { return load->isDone; });
///   co_await std::move(until);
inline WaitCondition WaitUntil(std::function<bool()> test) { return {std::move(test)}; }

/// What a suspended routine waits for. Kept in its task and checked by the scheduler.
struct RoutineWait {
  enum class Kind { Frame, Time, Condition, Routine } kind = Kind::Frame;
  std::uint64_t afterFrame = 0;  // never resume in this frame or before
  double untilTime = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineTask> awaited;
  bool ownsAwaited = false;  // a nested routine stops with the routine that awaits it
};

/// One started routine, owned by the scheduler.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
  Routine::Handle handle;
  Component* owner = nullptr;
  const Component* creator = nullptr;  // see Routine::promise_type::creator
  RoutineScheduler* scheduler = nullptr;
  RoutineWait wait;
  std::vector<std::weak_ptr<RoutineTask>> waiters;  // routines waiting for this one to end
  bool started = false;   // has run up to its first wait
  bool finished = false;
  bool stopped = false;
  bool running = false;  // its code is on the stack right now
  ~RoutineTask();
};

struct Routine::promise_type {
  RoutineTask* task = nullptr;
  /// The component whose member function the routine is (null for other routines). A
  /// routine awaited by another component's routine runs for that one, but its code works
  /// on this component: it stops when this one is destroyed.
  const Component* creator = nullptr;

  promise_type() = default;
  template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
  explicit promise_type(Self& self, Args&...) : creator(&self) {}

  Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct Suspend {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  // Awaiting a started or nested routine may finish synchronously; the awaiter knows.
  struct AwaitRoutine {
    promise_type* self;
    std::shared_ptr<RoutineTask> child;
    bool await_ready() const noexcept;
    bool await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
  };

  Suspend await_transform(WaitSeconds w);
  Suspend await_transform(WaitNextFrame);
  Suspend await_transform(WaitCondition&& w);
  AwaitRoutine await_transform(Routine&& nested);
  AwaitRoutine await_transform(const RoutineRef& started);
};

/// Runs the routines of one world; the world ticks it once per frame after the updates.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const class Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  /// Starts `routine` for `owner` and runs it to its first wait.
  RoutineRef start(Component& owner, Routine routine);
  void stop(const RoutineRef& routine);
  void stopAll(Component& owner);
  /// For a component being destroyed: stops its routines (as stopAll) and the routines of
  /// others that run its member code, awaited by them; those go on after their await.
  void stopAllOfDestroyed(Component& destroyed);
  /// Resumes every routine whose wait is over, in the order they were started.
  void tick();
  /// Stops every routine and frees its frame (the world's teardown).
  void stopEverything();
  /// Frees the frames of ended and stopped routines (safe points only).
  void collect();
  std::size_t count() const { return tasks_.size(); }

  // Used by the awaiters.
  std::shared_ptr<RoutineTask> adopt(Component& owner, Routine::Handle handle);
  void resume(RoutineTask& task);
  const Clock& clock() const { return clock_; }

 private:
  bool ready(const RoutineTask& task) const;
  void stopTask(RoutineTask& task);

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  int depth_ = 0;  // nesting of resume calls; frames are freed only at depth 0
};

}  // namespace ek
