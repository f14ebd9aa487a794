// The first touch of each page of memory is much of the cost of a bitmap.
#pragma once

namespace vuzevoz {

// Makes all threads share one heap, which keeps what is freed. Call it before the first thread starts.
void PrepareHeap();

}  // namespace vuzevoz
