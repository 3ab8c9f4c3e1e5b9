/*
 * Turns each co_await of a routine into a RoutineWait stored in its task, and resumes the
 * coroutine once that wait is over. start() puts the coroutine into a task and runs it to its
 * first wait; tick() then asks ready() about each task and hands those whose wait is over to
 * resume(). A routine that ends resumes its waiters from within resume(), so a chain can unwind in
 * one frame. Stopping merely sets flags: collect() destroys the coroutine frames once depth_ is
 * back to 0, when no routine and no tick loop is on the stack.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace ek {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineRef::running() const {
  auto t = task_.lock();
  return t && !t->finished && !t->stopped;
}

RoutineTask::~RoutineTask() {
  if (handle) handle.destroy();
}

// ---- promise --------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  // The coroutine goes on to its final suspend after this returns, so a failed routine counts as
  // finished and its waiters resume as after a normal end.
  const char* owner = task && task->owner ? task->owner->className() : "?";
  try {
    throw;
  } catch (const std::exception& e) {
    logError("routine of ", owner, " failed: ", e.what());
  } catch (...) {
    logError("routine of ", owner, " failed");
  }
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
  const Clock& clock = task->scheduler->clock();
  // Both limits must pass: a wait of 0.5 s begun in frame 120 at time 2.0 resumes no earlier than
  // frame 121 and time 2.5.
  task->wait = RoutineWait{RoutineWait::Kind::Time, clock.frameCount(), clock.time() + w.seconds, {}, {}, false};
  return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitNextFrame) {
  task->wait = RoutineWait{RoutineWait::Kind::Frame, task->scheduler->clock().frameCount(), 0, {}, {}, false};
  return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitCondition&& w) {
  task->wait = RoutineWait{RoutineWait::Kind::Condition, task->scheduler->clock().frameCount(), 0,
                           std::move(w.test), {}, false};
  return {false};
}

Routine::promise_type::AwaitRoutine Routine::promise_type::await_transform(Routine&& nested) {
  auto handle = nested.release();
  if (!handle) return {this, nullptr};
  return {this, task->scheduler->adopt(*task->owner, handle)};
}

Routine::promise_type::AwaitRoutine Routine::promise_type::await_transform(const RoutineRef& started) {
  return {this, started.task()};
}

// A null child (an empty Routine, or a reference whose task is gone) lets the awaiter carry on at
// once.
bool Routine::promise_type::AwaitRoutine::await_ready() const noexcept {
  // A nested routine not yet run is started in await_suspend.
  if (!child) return true;
  if (!child->started) return false;
  return child->finished || child->stopped;
}

bool Routine::promise_type::AwaitRoutine::await_suspend(std::coroutine_handle<>) noexcept {
  RoutineTask& me = *self->task;
  bool nested = !child->started;
  if (nested) {
    me.scheduler->resume(*child);
    if (child->finished) return false;  // ended without waiting: carry on in this frame
  }
  if (me.stopped) return true;  // stopped by the nested routine: never resumes
  // ownsAwaited is set just for a child started here, so stopping this routine leaves one awaited
  // through a RoutineRef running.
  me.wait = RoutineWait{RoutineWait::Kind::Routine, me.scheduler->clock().frameCount(), 0, {}, child, nested};
  child->waiters.push_back(me.weak_from_this());
  return true;
}

// ---- scheduler ------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

void RoutineScheduler::stopEverything() {
  for (auto& t : tasks_) t->stopped = true;
  collect();
}

std::shared_ptr<RoutineTask> RoutineScheduler::adopt(Component& owner, Routine::Handle handle) {
  auto task = std::make_shared<RoutineTask>();
  task->handle = handle;
  task->owner = &owner;
  task->creator = handle.promise().creator;
  task->scheduler = this;
  // Must be set before the first resume, because await_transform() reaches the clock and the
  // scheduler through it.
  handle.promise().task = task.get();
  tasks_.push_back(task);
  return task;
}

RoutineRef RoutineScheduler::start(Component& owner, Routine routine) {
  auto handle = routine.release();
  if (!handle) return {};
  auto task = adopt(owner, handle);
  resume(*task);
  // A call from inside a routine or the tick leaves this to a later collect(); at depth 0 it frees
  // a routine that ended without waiting.
  if (depth_ == 0) collect();
  return RoutineRef{task};
}

void RoutineScheduler::resume(RoutineTask& task) {
  if (task.finished || task.stopped || task.running || !task.handle) return;
  auto keepAlive = task.shared_from_this();
  task.started = true;
  task.running = true;
  ++depth_;
  task.handle.resume();
  --depth_;
  task.running = false;
  if (!task.handle.done()) return;
  task.finished = true;
  // Whoever waits for this routine goes on in the same frame.
  auto waiters = std::move(task.waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (waiter && waiter->wait.kind == RoutineWait::Kind::Routine && waiter->wait.awaited.get() == &task) {
      waiter->wait.awaited.reset();
      resume(*waiter);
    }
  }
}

bool RoutineScheduler::ready(const RoutineTask& task) const {
  if (task.finished || task.stopped || task.running) return false;
  const RoutineWait& w = task.wait;
  // Tested before the frame check, so the end of the awaited routine counts in the same frame. A
  // routine stopped at a wait never reaches the waiter loop in resume(); its waiters are released
  // here.
  if (w.kind == RoutineWait::Kind::Routine) return !w.awaited || w.awaited->finished || w.awaited->stopped;
  if (clock_.frameCount() <= w.afterFrame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::Frame: return true;
    // The small tolerance keeps rounding in the summed time from costing one more frame: at
    // 2.4999995 a wait until 2.5 is over.
    case RoutineWait::Kind::Time: return clock_.time() + 1e-6 >= w.untilTime;
    case RoutineWait::Kind::Condition: return !w.condition || w.condition();
    case RoutineWait::Kind::Routine: break;
  }
  return false;
}

void RoutineScheduler::tick() {
  ++depth_;
  // Routines started during the tick are appended and checked in this same pass; their own
  // waits keep them from resuming before the next frame.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    // A copy of the pointer, because a routine started by resume() may reallocate tasks_.
    std::shared_ptr<RoutineTask> task = tasks_[i];
    bool go = false;
    try {
      go = ready(*task);
    } catch (const std::exception& e) {
      logError("wait condition of ", task->owner->className(), " failed: ", e.what());
      stopTask(*task);
    }
    if (go) resume(*task);
  }
  --depth_;
  collect();
}

void RoutineScheduler::stopTask(RoutineTask& task) {
  if (task.finished || task.stopped) return;
  task.stopped = true;
  // Passes the stop down the chain of nested routines. No coroutine frame is destroyed here, so
  // callers can loop over tasks_ meanwhile.
  if (task.wait.kind == RoutineWait::Kind::Routine && task.wait.ownsAwaited && task.wait.awaited)
    stopTask(*task.wait.awaited);
}

void RoutineScheduler::stop(const RoutineRef& routine) {
  if (auto task = routine.task()) stopTask(*task);
  if (depth_ == 0) collect();
}

void RoutineScheduler::stopAll(Component& owner) {
  for (auto& t : tasks_)
    if (t->owner == &owner) stopTask(*t);
  if (depth_ == 0) collect();
}

void RoutineScheduler::stopAllOfDestroyed(Component& destroyed) {
  for (auto& t : tasks_)
    if (t->owner == &destroyed || t->creator == &destroyed) stopTask(*t);
  if (depth_ == 0) collect();
}

void RoutineScheduler::collect() {
  if (depth_ != 0) return;
  std::vector<std::shared_ptr<RoutineTask>> ended;
  std::erase_if(tasks_, [&](const std::shared_ptr<RoutineTask>& t) {
    if (!(t->finished || t->stopped) || t->running) return false;
    ended.push_back(t);
    return true;
  });
  // Frames are destroyed outside the erase so that destructors may start or stop routines.
  ++depth_;
  // With depth_ raised, a collect() asked for by a destructor returns at once. The handle is
  // emptied before destroy(), so ~RoutineTask does not destroy the same coroutine frame again.
  for (auto& t : ended)
    if (t->handle) std::exchange(t->handle, {}).destroy();
  --depth_;
}

}  // namespace ek
