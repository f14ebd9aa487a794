// Rasterised pictures, each at the size at which it is shown. Workers make them, ahead of need where
// possible, and those unused for longest are dropped when the cache outgrows its budget.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <unordered_map>

#include "platform/graphics/Bitmap.h"

namespace vuzevoz {

class BitmapCache {
 public:
  using Key = std::uint64_t;

  explicit BitmapCache(Rasterizer& pictures) : rasterizer(pictures) {}

  // Marks the bitmap as in use, and queues it if it is new. What is `urgent` goes to the head of the queue.
  Key Request(const PicturePtr& picture, float pixelsPerUnit, bool urgent);
  // Waits for a requested bitmap. It stays valid until Trim. A picture that can't be drawn gives an empty
  // one.
  const Bitmap& Get(Key key);
  // Ends a frame. Whatever was requested in it stays, even beyond the budget.
  void Trim(std::size_t budgetBytes);

 private:
  struct Job {
    Key key;
    std::packaged_task<Bitmap()> run;
  };
  struct Entry {
    std::future<Bitmap> pending;
    Bitmap bitmap;
    std::uint64_t lastUsed = 0;
  };

  void Work(const std::stop_token& stop);
  void Collect(Entry& entry);

  Rasterizer& rasterizer;
  std::unordered_map<Key, Entry> entries;
  std::size_t bytes = 0;
  std::uint64_t frame = 0;

  std::mutex queueMutex;
  std::condition_variable_any queueChanged;
  std::deque<Job> queue;
  // Last, so that they are joined before the rest goes.
  std::vector<std::jthread> workers;
};

}  // namespace vuzevoz
