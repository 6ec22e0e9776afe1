// The maze file's separators: space, tab, line feed, vertical tab, form feed
// and carriage return, the six bytes the C locale calls whitespace. Every
// reader of the file asks here (the SSE2 scan tests the same set as the
// bytes ' ' and '\t' to '\r').
#pragma once

constexpr bool isWhitespace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
