#include "platform/MemoryTuning.h"

#include <malloc.h>

void keepFreedMemoryForReuse()
{
    // Blocks up to 64 MiB come from the heap (so they can be reused), and the
    // heap keeps up to 512 MiB of free memory before it shrinks.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}
