// An array of plain values for the tool's largest working arrays (tens of
// megabytes, visited in random order): from a huge page up its block is put
// on huge pages (maze/huge_pages.h), so that a random visit costs a cache
// miss and not also a page-table walk; smaller ones, and every one where huge
// pages are not offered, come from the heap. The values start undefined; a
// block that cannot be allocated throws std::bad_alloc, as std::vector would.
#pragma once

#include "maze/huge_pages.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

template <typename T>
class BigArray {
    static_assert(std::is_trivially_copyable_v<T>, "BigArray holds plain values");

public:
    explicit BigArray(std::size_t count)
        : count_(count)
        , mapped_(hugePagesOffered() && bytes() >= hugePageBytes)
    {
        if (bytes() == 0)
            return;
        // Sizes are whole multiples of the cache line, as aligned_alloc needs.
        data_ = static_cast<T*>(mapped_ ? mapHugePageBlock(bytes()) : std::aligned_alloc(cacheLine, paddedBytes()));
        if (data_ == nullptr)
            throw std::bad_alloc();
    }
    ~BigArray()
    {
        if (mapped_)
            unmapHugePageBlock(data_, bytes());
        else
            std::free(data_);
    }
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
    std::size_t bytes() const { return count_ * sizeof(T); }
    std::size_t paddedBytes() const { return (bytes() + cacheLine - 1) / cacheLine * cacheLine; }

    static constexpr std::size_t cacheLine = 64;

    std::size_t count_ = 0;
    bool mapped_ = false;
    T* data_ = nullptr;
};
