// The mapping behind TextBuffer.
#include "tools/mazetool/io/text_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Keeps the text in one anonymous private mapping: reserve creates or enlarges it, and the
// destructor unmaps it by the rounded length kept in capacity_.
std::size_t wholePages(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 4096 stays 4096 and 4097 becomes 8192.
    return (bytes + page - 1) / page * page;
}

} // namespace

TextBuffer::~TextBuffer()
{
    if (data_ != nullptr)
        munmap(data_, capacity_);
}

bool TextBuffer::reserve(std::size_t capacity)
{
    if (capacity <= capacity_)
        return true;
    const std::size_t bytes = wholePages(capacity);
    void* block = data_ == nullptr ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                   : mremap(data_, capacity_, bytes, MREMAP_MAYMOVE);
    // A failed mremap leaves the old mapping in place, so the members, still unchanged here, keep
    // describing it.
    if (block == MAP_FAILED)
        return false;
    data_ = static_cast<char*>(block);
    capacity_ = bytes;
    return true;
}
