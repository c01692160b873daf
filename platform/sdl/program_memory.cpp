// The program's memory on Linux: the whole pages of its built-in bytes dropped, as they are never
// written and so come back as they were from the program's file; the heap trimmed.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/platform.h"

void PlatformLetGoOfBuiltInBytes(const void* bytes, size_t size) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<uintptr_t>(bytes);
    // Only pages that hold nothing but these bytes: a page beside them may hold what was written.
    const uintptr_t first = (from + page - 1) / page * page;
    const uintptr_t end = (from + size) / page * page;
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

void PlatformReturnFreeMemory() {
    malloc_trim(0);
}
