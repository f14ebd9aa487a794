#include "platform/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace vuzevoz {

void PrepareHeap() {
#ifdef __GLIBC__
  constexpr int size = 24 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, size + (1 << 20));
  mallopt(M_TRIM_THRESHOLD, 2 * size);
  // The advice stays with the addresses when the block is freed.
  void* block = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), size);
  madvise(block, size, MADV_HUGEPAGE);
  std::free(block);
#endif
}

}  // namespace vuzevoz
