// Timed behaviour as coroutines. A routine waits with `co_await` on one of the waits below, or on another
// routine, which then runs as a part of it.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"

namespace vuzevoz {

struct Task;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
  };

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame own) : frame(own) {}
  Frame frame;
};

class Wait : public std::suspend_always {
 public:
  enum class For { GameTime, RealTime, PhysicsStep };

  Wait(For what, Seconds length) : kind(what), seconds(length.count()) {}
  void await_suspend(Routine::Frame frame) const;

 private:
  For kind;
  double seconds;
};

inline Wait WaitFor(Seconds gameTime) { return {Wait::For::GameTime, gameTime}; }
inline Wait WaitForRealTime(Seconds realTime) { return {Wait::For::RealTime, realTime}; }
inline Wait NextFrame() { return {Wait::For::RealTime, 0s}; }
inline Wait NextPhysicsStep() { return {Wait::For::PhysicsStep, 0s}; }

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> started) : task(std::move(started)) {}

  [[nodiscard]] bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Task> task;
};

// Owns the running routines and resumes those whose wait is over, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& worldClock) : clock(worldClock) {}

  // Runs the first step at once. The routine ends for good when `lease` expires.
  RoutineHandle Start(Routine routine, std::weak_ptr<const void> lease);
  void ResumeAfterFrame() { ResumeDue(false); }
  void ResumeAfterPhysicsStep() { ResumeDue(true); }
  // Frees the ended routines. Must not be called from inside one.
  void Sweep();

 private:
  void ResumeDue(bool physicsStep);
  static void Resume(Task& task);

  const Clock& clock;
  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace vuzevoz
