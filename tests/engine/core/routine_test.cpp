// Routine timing: waits in game time, next frame, conditions, nested routines, stopping.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

// Runs coroutines on components and checks in which frame each part of them ran. A routine runs up
// to its first wait inside startRoutine; later parts run while the world steps. Timed notes each
// point it reaches with the frame number, Waiter and Borrower await routines that belong to
// another component, and the tests compare the frames noted.
class Timed : public ek::Component {
  EK_COMPONENT(Timed)
 public:
  std::vector<std::pair<std::string, std::uint64_t>> marks;  // what happened in which frame
  bool flag = false;
  bool go = false;

  void mark(const std::string& what) { marks.emplace_back(what, world().clock().frameCount()); }

  ek::Routine waitSeconds(float s) {
    mark("begin");
    co_await ek::Wait(s);
    mark("end");
  }
  // The flag shows whether the code after the wait ran: a routine stopped during that second
  // leaves it true.
  ek::Routine setsAndClearsFlag() {
    flag = true;
    co_await ek::Wait(1.0f);
    flag = false;
  }
  static inline int innerEnds = 0;  // counted where a freed component can still be seen
  ek::Routine inner() {
    mark("inner-begin");
    co_await ek::Wait(0.1f);
    // Counted before mark(), which uses the component. If the routine were resumed after its
    // component was freed, the static counter would still show it.
    ++innerEnds;
    mark("inner-end");
  }
  ek::Routine outer() {
    mark("outer-begin");
    co_await inner();
    mark("outer-end");
  }
  ek::Routine instant() {
    mark("instant");
    // Makes the function a coroutine although it never waits.
    co_return;
  }
  ek::Routine outerOfInstant() {
    co_await instant();
    mark("after-instant");
  }
  std::shared_ptr<bool> shared = std::make_shared<bool>(false);
  ek::Routine untilShared() {
    // The routine and its condition each hold a copy of the pointer, so the test can tell from the
    // use count when both are gone.
    std::shared_ptr<bool> ready = shared;
    auto until = ek::WaitUntil([ready] { return *ready; });  // named: see WaitUntil
    co_await std::move(until);
    mark("shared");
  }
  ek::Routine untilGo() {
    // Reads the component through this, so the condition may be tested only while the component
    // lives.
    co_await ek::WaitUntil([this] { return go; });
    mark("went");
  }
};

// Awaits a routine that was already started elsewhere, through its reference. The target has to be
// set before run() is started, because run() awaits it straight away.
class Waiter : public ek::Component {
  EK_COMPONENT(Waiter)
  ek::RoutineRef target;
  std::uint64_t resumedAt = 0;
  ek::Routine run() {
    co_await target;
    resumedAt = world().clock().frameCount();
  }
};

// Awaits a routine of another object's component.
class Borrower : public ek::Component {
  EK_COMPONENT(Borrower)
 public:
  Timed* lender = nullptr;
  bool after = false;
  ek::Routine run() {
    // The inner routine works on the lender's members, though a routine of this component waits
    // for it.
    co_await lender->inner();
    after = true;
  }
};

class RoutineTest : public ektest::WorldFixture {
 protected:
  RoutineTest() {
    object = world->createObject("Owner");
    timed = object->addComponent<Timed>();
    step();  // frame 1
  }
  // The frame of the first mark with this name, or 0 if there is none. Zero can mean "not yet"
  // because the constructor has already stepped to frame 1, so no mark a test makes carries it.
  std::uint64_t frameOf(const std::string& what) {
    for (auto& [w, f] : timed->marks)
      if (w == what) return f;
    return 0;
  }
  ek::GameObject* object;
  Timed* timed;
};

TEST_F(RoutineTest, WaitResumesOnFirstFrameAtOrAfterTheTime) {
  double startTime = world->clock().time();
  timed->startRoutine(timed->waitSeconds(0.2f));
  std::uint64_t started = world->clock().frameCount();
  double endTime = -1;
  while (frameOf("end") == 0) {
    step();
    if (frameOf("end")) endTime = world->clock().time();
  }
  // The two bounds pin the frame: at least 0.2 s have passed, and one frame earlier they had not.
  // 12/60 is exactly 0.2, hence the small allowance for rounding.
  EXPECT_GE(endTime - startTime, 0.2 - 1e-6);
  EXPECT_LT(endTime - startTime - ektest::WorldFixture::kFrame, 0.2 - 1e-6) << "not a frame later than needed";
  EXPECT_EQ(frameOf("end") - started, 12u);  // 12 frames of 1/60 s
}

TEST_F(RoutineTest, ZeroWaitAndConditionsResumeOnLaterFrames) {
  timed->startRoutine(timed->waitSeconds(0));
  std::uint64_t started = world->clock().frameCount();
  step();
  EXPECT_EQ(frameOf("end"), started + 1);

  timed->go = true;  // already true: still waits for the next frame
  timed->startRoutine(timed->untilGo());
  // startRoutine returned without going past the wait, although the condition already held.
  EXPECT_EQ(frameOf("went"), 0u);
  step();
  EXPECT_EQ(frameOf("went"), world->clock().frameCount());
}

TEST_F(RoutineTest, ConditionsMayCaptureOwnedValues) {
  auto ready = timed->shared;
  timed->startRoutine(timed->untilShared());
  // Three frames with the condition false, so the routine is really waiting when the value
  // changes.
  step(3);
  *ready = true;
  step();
  EXPECT_NE(frameOf("shared"), 0u);
  // The two left are the component's member and the local copy here.
  EXPECT_EQ(ready.use_count(), 2) << "the condition was released with the routine";
}

TEST_F(RoutineTest, NestedRoutineResumesTheOuterInTheFrameItEnds) {
  timed->startRoutine(timed->outer());
  EXPECT_NE(frameOf("inner-begin"), 0u) << "a nested routine starts at once";
  stepSeconds(0.2);
  ASSERT_NE(frameOf("inner-end"), 0u);
  // The inner wait of 0.1 s ends within the 0.2 s stepped, and the outer routine goes on without
  // waiting for another frame.
  EXPECT_EQ(frameOf("outer-end"), frameOf("inner-end"));

  timed->startRoutine(timed->outerOfInstant());
  EXPECT_EQ(frameOf("after-instant"), world->clock().frameCount()) << "a routine that never waits costs no frame";

  // Waiting for a routine started elsewhere.
  ek::RoutineRef slow = timed->startRoutine(timed->waitSeconds(0.1f));
  auto* waiter = object->addComponent<Waiter>();
  waiter->target = slow;
  waiter->startRoutine(waiter->run());
  stepSeconds(0.2);
  EXPECT_FALSE(slow.running());
  // The last mark is the "end" of the slow routine, so the waiter resumed in the very frame its
  // target finished.
  EXPECT_EQ(waiter->resumedAt, timed->marks.back().second);
}

TEST_F(RoutineTest, StoppingLeavesFlagsAsTheyWere) {
  ek::RoutineRef r = timed->startRoutine(timed->setsAndClearsFlag());
  EXPECT_TRUE(timed->flag);
  step();
  timed->stopRoutine(r);
  EXPECT_FALSE(r.running());
  // Longer than the 1 s wait, so the flag would have been cleared had the routine lived on.
  stepSeconds(1.5);
  EXPECT_TRUE(timed->flag) << "the code after the wait never ran";

  // Set back to false, so that the true found below comes from the second run.
  timed->flag = false;
  timed->startRoutine(timed->setsAndClearsFlag());
  timed->startRoutine(timed->outer());
  timed->stopAllRoutines();
  stepSeconds(1.5);
  EXPECT_TRUE(timed->flag);
  EXPECT_EQ(frameOf("inner-end"), 0u) << "the nested routine stops with its owner's routines";
  // Nothing is left, neither the outer routine nor the inner one it was awaiting.
  EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  timed->startRoutine(timed->setsAndClearsFlag());
  object->setActive(false);
  // Switching the object on again does not bring the routine back: the flag is still set after 1.5
  // s.
  object->setActive(true);
  stepSeconds(1.5);
  EXPECT_TRUE(timed->flag);

  timed->flag = false;
  timed->startRoutine(timed->setsAndClearsFlag());
  world->destroy(object);
  // Destruction happens during the step, and the routines go with the object.
  step();
  EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectWhoseRoutineAnotherAwaitsStopsThatRoutineOnly) {
  auto* borrower = world->createObject("Borrower")->addComponent<Borrower>();
  borrower->lender = timed;
  borrower->startRoutine(borrower->run());
  ASSERT_NE(frameOf("inner-begin"), 0u);
  step();
  // The counter is static and keeps what earlier tests added, so only its change from here on
  // counts.
  const int ends = Timed::innerEnds;
  world->destroy(object);  // the lender's code would run on a freed component
  // Past the inner wait of 0.1 s, which would have ended by now had the lender lived.
  stepSeconds(0.2);
  EXPECT_EQ(Timed::innerEnds, ends) << "the destroyed component's routine went on";
  EXPECT_TRUE(borrower->after) << "the awaiting routine goes on";
  EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsTimedWaits) {
  timed->startRoutine(timed->waitSeconds(0.1f));
  world->clock().setTimeScale(0);
  // Frames go by but game time stands still. At normal speed 30 frames would be 0.5 s, five times
  // the wait.
  step(30);
  EXPECT_EQ(frameOf("end"), 0u);
  world->clock().setTimeScale(1);
  stepSeconds(0.12);
  EXPECT_NE(frameOf("end"), 0u);
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndRealRangesIncludeBothEnds) {
  // Two generators with the same seed. Every draw from a needs a matching draw from b, or the two
  // sequences drift apart.
  ek::Random a(42), b(42);
  bool sawBottom = false;
  // Six values are possible, -2 to 3, so 2000 draws give the bottom one ample chance to appear.
  for (int i = 0; i < 2000; ++i) {
    int v = a.range(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    sawBottom = sawBottom || v == -2;
    ASSERT_EQ(v, b.range(-2, 4)) << "same seed, same sequence";
    float f = a.range(1.0f, 2.0f);
    // The result is unused; the draw keeps b level with a for the next comparison.
    b.range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawBottom);
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
