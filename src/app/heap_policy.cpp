// The heap's settings, in glibc's terms.
#include "app/heap_policy.h"

#include <malloc.h>

namespace dravelo {

void share_freed_memory_between_threads() {
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, 4 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

} // namespace dravelo
