/*
 * Runs coroutines under a scheduler. A wait notes in the Task which frame waits, on which clock
 * and until when, and control goes back to the scheduler, which resumes the frame once it is due.
 * A nested routine shares its caller's Task, so the innermost frame is the one resumed. An expired
 * lease only stops further resuming; Sweep frees the frames.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"

namespace vuzevoz {

struct Task {
  Task(Routine started, std::weak_ptr<const void> hostLease, const Clock& worldClock)
      : routine(std::move(started)), lease(std::move(hostLease)), clock(worldClock) {}

  Routine routine;
  std::weak_ptr<const void> lease;
  const Clock& clock;

  // The innermost routine, which is the one that waits.
  Routine::Frame waiter;
  Wait::For waitsFor = Wait::For::RealTime;
  double until = 0;
  std::uint64_t waitingSince = 0;

  [[nodiscard]] bool Running() const { return !lease.expired(); }
  [[nodiscard]] std::uint64_t Tick() const {
    return waitsFor == Wait::For::PhysicsStep ? clock.physicsStep : clock.frame;
  }
  [[nodiscard]] double Now() const { return waitsFor == Wait::For::GameTime ? clock.time : clock.realTime; }
  [[nodiscard]] bool Due() const {
    // Sums of frame times are not exact: 60 frames of 1/60 s must count as a second.
    constexpr double slack = 1e-9;
    // The tick must have moved on, so even a wait of 0 s lasts until the next frame or physics
    // step.
    return Tick() > waitingSince && Now() + slack >= until;
  }
};

void Wait::await_suspend(Routine::Frame frame) const {
  Task& task = *frame.promise().task;
  task.waiter = frame;
  // Set before Now and Tick are called, since both choose their clock by it.
  task.waitsFor = kind;
  task.until = task.Now() + seconds;
  task.waitingSince = task.Tick();
}

bool RoutineHandle::Running() const {
  const auto held = task.lock();
  return held && held->Running();
}

void RoutineHandle::Stop() {
  // Clears this task's own reference to the lease, so other routines on the same lease go on.
  if (const auto held = std::exchange(task, {}).lock()) held->lease.reset();
}

RoutineHandle Scheduler::Start(Routine routine, std::weak_ptr<const void> lease) {
  const auto task = std::make_shared<Task>(std::move(routine), std::move(lease), clock);
  task->waiter = task->routine.frame;
  task->waiter.promise().task = task.get();
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::ResumeDue(bool physicsStep) {
  // By index, since a step may start further routines.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    // Refers to the Task itself, which stays put when the list grows.
    Task& task = *tasks[i];
    const bool itsTurn = (task.waitsFor == Wait::For::PhysicsStep) == physicsStep;
    if (itsTurn && task.Running() && task.Due()) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  task.waiter.resume();
  // Tests the outermost routine: the resumed frame may have been a nested one, or may just be
  // waiting again.
  if (!task.routine.frame.done()) return;
  task.lease.reset();
  // Rethrows an exception that escaped the routine, so that it gets logged.
  Guarded([&] { task.routine.await_resume(); });
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](const auto& task) { return !task->Running(); });
}

}  // namespace vuzevoz
