// An array of plain values for the tool's largest working arrays (tens of
// megabytes, visited in random order): its block is aligned to 2 MiB and
// offered to the kernel for huge pages, so that a random visit costs a
// cache miss and not also a page-table walk. Where huge pages are not to
// be had it is an ordinary block. The values start undefined; a block that
// cannot be allocated throws std::bad_alloc, as std::vector would.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// A hint; without it the pages are small.
inline void offerHugePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
}

template <typename T>
class BigArray {
    static_assert(std::is_trivially_copyable_v<T>, "BigArray holds plain values");

public:
    explicit BigArray(std::size_t count)
        : count_(count)
    {
        constexpr std::size_t hugePage = std::size_t { 2 } << 20U;
        const std::size_t bytes = (count * sizeof(T) + hugePage - 1) / hugePage * hugePage;
        if (bytes == 0)
            return;
        data_ = static_cast<T*>(std::aligned_alloc(hugePage, bytes));
        if (data_ == nullptr)
            throw std::bad_alloc();
        offerHugePages(data_, bytes);
    }
    ~BigArray() { std::free(data_); }
    BigArray(const BigArray&) = delete;
    BigArray& operator=(const BigArray&) = delete;

    // The analyzer follows paths where an empty array (no block) is indexed;
    // callers index only below size().
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
    T& operator[](std::size_t i) { return data_[i]; }
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return count_; }

private:
    T* data_ = nullptr;
    std::size_t count_ = 0;
};
