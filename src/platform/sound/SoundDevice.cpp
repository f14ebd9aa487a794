/*
 * Opens, pauses and closes a sound output on a detached thread, which takes its orders from flags
 * behind one mutex. The thread and the SoundDevice share ownership of that state, so it lasts
 * until both are done with it.
 */
#include "platform/sound/SoundDevice.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vuzevoz {

struct SoundDevice::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  SoundOutput* output = nullptr;
  bool paused = false;
  bool closing = false;
  bool closed = false;

  void Set(bool& flag, bool value) {
    const std::scoped_lock lock(mutex);
    flag = value;
    changed.notify_all();
  }

  // The lock is never held across a call to the device.
  void Serve(std::unique_ptr<SoundOutput> device) {
    std::unique_lock lock(mutex);
    output = device.get();
    for (bool devicePaused = false; device;) {
      // Compares states instead of counting requests, so a pause undone before the thread wakes
      // costs no device call, and one made during a call is seen on the next round.
      changed.wait(lock, [&] { return closing || paused != devicePaused; });
      if (closing) break;
      devicePaused = paused;
      lock.unlock();
      device->SetPaused(devicePaused);
      lock.lock();
    }
    lock.unlock();
    // Must come before `closed` is set, as the destructor takes that flag to mean that the device
    // is gone.
    device.reset();
    Set(closed, true);
  }
};

SoundDevice::SoundDevice(std::function<std::unique_ptr<SoundOutput>()> open)
    : shared(std::make_shared<Shared>()) {
  std::thread([state = shared, open = std::move(open)] { state->Serve(open()); }).detach();
}

SoundDevice::~SoundDevice() {
  constexpr std::chrono::milliseconds patience(200);
  shared->Set(shared->closing, true);
  std::unique_lock lock(shared->mutex);
  shared->changed.wait_for(lock, patience, [this] { return shared->closed; });
}

bool SoundDevice::IsOpen() const {
  const std::scoped_lock lock(shared->mutex);
  return shared->output != nullptr;
}

std::unique_ptr<Voice> SoundDevice::Open(const std::string& path, bool streamed) {
  return shared->output->Open(path, streamed);
}

void SoundDevice::SetPaused(bool paused) { shared->Set(shared->paused, paused); }

}  // namespace vuzevoz
