/*
 * Hands out rasterised bitmaps by key, keeping the slow work off the calling thread where it can.
 * Request makes an entry with a future and queues its job, workers run the jobs, and Get or Trim
 * moves the result into the entry. Workers never touch the entries or the byte count, so the mutex
 * guards just the queue.
 */
#include "platform/graphics/BitmapCache.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace vuzevoz {
namespace {

std::size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

}  // namespace

BitmapCache::Key BitmapCache::Request(const PicturePtr& picture, float pixelsPerUnit, bool urgent) {
  // Scales are rounded to 64ths, so 1.5 and 1.505 both give 96 and share one bitmap.
  const Key key = picture->id + static_cast<Key>(std::lround(pixelsPerUnit * 64)) * 0x9E3779B97F4A7C15U;
  const auto [place, isNew] = entries.try_emplace(key);
  Entry& entry = place->second;
  entry.lastUsed = frame;
  if (!isNew) return key;

  const auto rasterize = [this, picture, pixelsPerUnit] {
    return rasterizer.Rasterize(*picture, pixelsPerUnit);
  };
  if (picture->kind == Picture::Kind::Text) {
    // The font belongs to the game thread.
    entry.pending = std::async(std::launch::deferred, rasterize);
    return key;
  }

  Job job{key, std::packaged_task<Bitmap()>(rasterize)};
  entry.pending = job.run.get_future();
  {
    const std::scoped_lock lock(queueMutex);
    queue.insert(urgent ? queue.begin() : queue.end(), std::move(job));
  }
  queueChanged.notify_one();
  // Each queued request adds at most one worker, up to the limit: 8 hardware threads give 3, and
  // an unknown count of 0 gives 1.
  if (workers.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U)) {
    workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  return key;
}

void BitmapCache::Work(const std::stop_token& stop) {
  std::unique_lock lock(queueMutex);
  while (queueChanged.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    job.run();
    lock.lock();
  }
}

const Bitmap& BitmapCache::Get(Key key) {
  Entry& entry = entries.at(key);
  if (!entry.pending.valid()) return entry.bitmap;

  // Rather than wait for its turn in the queue, make it here.
  std::unique_lock lock(queueMutex);
  if (const auto queued = std::ranges::find(queue, key, &Job::key); queued != queue.end()) {
    Job job = std::move(*queued);
    queue.erase(queued);
    lock.unlock();
    job.run();
  } else {
    lock.unlock();
  }
  // If a worker already has the job, this waits for it; deferred text is drawn here.
  Collect(entry);
  return entry.bitmap;
}

void BitmapCache::Collect(Entry& entry) {
  try {
    // Taking the result leaves the future invalid even when it throws, so a failed picture stays
    // empty and isn't tried again.
    entry.bitmap = entry.pending.get();
    bytes += BytesOf(entry.bitmap);
  } catch (const std::exception& error) {
    Log::Error("A picture can't be drawn: {}", error.what());
  }
}

void BitmapCache::Trim(std::size_t budgetBytes) {
  for (auto& [key, entry] : entries) {
    // Deferred text never reports ready, so it stays uncollected until Get.
    if (entry.pending.valid() && entry.pending.wait_for(0s) == std::future_status::ready) Collect(entry);
  }
  // Scores and clocks leave many small bitmaps behind, so their number is limited too.
  constexpr std::size_t mostEntries = 700;
  while (bytes > budgetBytes || entries.size() > mostEntries) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // If the oldest was used in this frame, so was everything else.
    if (oldest->second.lastUsed == frame) break;
    bytes -= BytesOf(oldest->second.bitmap);
    entries.erase(oldest);
  }
  ++frame;
}

}  // namespace vuzevoz
