// A hint that memory will soon be read or written, for the loops that visit
// a large array in an order the processor cannot guess (a shuffle, the
// joins of union-find). Only a hint: no result depends on it.
#pragma once

inline void prefetchForWrite(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}
