// A source that hands out at most a few bytes per read, as a pipe may, so
// that a reader's blocks end anywhere inside an item.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

class TrickleBuffer : public std::stringbuf {
public:
    explicit TrickleBuffer(const std::string& text, std::streamsize chunk = 1)
        : std::stringbuf(text)
        , chunk_(chunk)
    {
    }

protected:
    std::streamsize xsgetn(char* destination, std::streamsize count) override
    {
        return std::stringbuf::xsgetn(destination, std::min(count, chunk_));
    }

private:
    std::streamsize chunk_;
};
