// How the C library's allocator treats large blocks. A program that reads and drops
// buffers of megabytes (a test file, its decoded text, its questions) keeps their memory
// for the next one, instead of giving it back to the system and faulting it in again
// page by page, which on some machines costs more than the work done in it.
#pragma once

namespace HeapTuning {
// Blocks below 32 MiB come from the heap, and up to 64 MiB of free memory at its top is
// kept, whatever blocks the program freed before. Called once at start.
void KeepLargeBlocks();
}  // namespace HeapTuning
