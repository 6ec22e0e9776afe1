// Escaping messages to one line each, and printing them.
#include "tools/mazetool/commands/messages.h"

#include <iostream>

namespace {

void appendHex(std::string& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4U];
    out += digits[byte & 0xfU];
}

// The length of the valid UTF-8 sequence at the start of `text`, or 0:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the bounds of the second byte
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;
        if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    }
    return length;
}

// Appends the character at text[i] as printable() shows it; returns how
// many bytes it took.
std::size_t appendPrintable(std::string& out, std::string_view text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
        if (byte == '\\')
            out += '\\';
        out += static_cast<char>(byte);
        return 1;
    }
    if (byte == '\t' || byte == '\r' || byte == '\n') {
        out += byte == '\t' ? "\\t" : byte == '\r' ? "\\r" : "\\n";
        return 1;
    }
    const std::size_t length = byte >= 0x80 ? utf8Length(text.substr(i)) : 0;
    // U+0080 to U+009F are control characters too (0xc2 0x80-0x9f).
    const bool c1 = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
    if (length == 0 || c1) {
        const std::size_t bytes = c1 ? 2 : 1;
        for (std::size_t k = 0; k < bytes; ++k)
            appendHex(out, static_cast<unsigned char>(text[i + k]));
        return bytes;
    }
    out.append(text.substr(i, length));
    return length;
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        i += appendPrintable(out, text, i);
    return out;
}

void printError(const std::string& message)
{
    std::cerr << "mazetool: " << printable(message) << '\n';
}

void printLine(std::ostream& out, const std::string& line)
{
    out << printable(line) << '\n';
}

void tell(Channel channel, const std::string& message)
{
    if (channel == Channel::report)
        printLine(std::cout, message);
    else
        printError(message);
}
