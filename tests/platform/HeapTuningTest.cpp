// With the heap tuned, a freed block of megabytes is taken again without its pages being
// faulted in anew, as the program does with a test file's buffers from one opening to
// the next.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/HeapTuning.h"

namespace {
// Minor page faults of this thread so far.
long ThreadFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Takes a block of `size` bytes, writes all of it and frees it.
void WriteBlock(size_t size) {
  char *block = static_cast<char *>(std::malloc(size));
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, size);
  asm volatile("" : : "r"(block) : "memory");  // the writes are not left out
  std::free(block);
}
}  // namespace

TEST(HeapTuning, AFreedLargeBlockIsTakenAgainWithoutFaults) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
#endif
  HeapTuning::KeepLargeBlocks();
  constexpr size_t kSize = 6 * 1024 * 1024;
  WriteBlock(kSize);  // the first one faults its pages in
  const long before = ThreadFaults();
  for (int i = 0; i < 3; ++i) WriteBlock(kSize);
  EXPECT_EQ(ThreadFaults() - before, 0);
}
