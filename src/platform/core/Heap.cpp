/*
 * Tunes glibc's malloc so that blocks of up to 24 MiB come from the reusable heap; elsewhere it
 * does nothing.
 */
#include "platform/core/Heap.h"

#include <malloc.h>

namespace vuzevoz {

void PrepareHeap() {
#ifdef __GLIBC__
  constexpr int size = 24 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, size + (1 << 20));
  mallopt(M_TRIM_THRESHOLD, 2 * size);
#endif
}

}  // namespace vuzevoz
