#include "platform/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapTuning {
void KeepLargeBlocks() {
#if defined(__GLIBC__)
  // Fixed values also stop the allocator from moving its thresholds with the sizes freed,
  // so that the same work costs the same whatever came before it.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
}  // namespace HeapTuning
