// The one place mazetool prints a line about a problem, whoever found it
// (the argument reader, the loader, a format reader, an output): every such
// line comes through here, so each problem stays one line and shows the
// bytes it quotes, and every error on stderr starts with "mazetool: ".
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// `text` with every byte a terminal could act on, or that is no UTF-8,
// written out: \t, \r, \n, \\ and \xHH for the other control bytes (C0, DEL,
// and C1 as UTF-8 encodes it) and for bytes of no valid UTF-8 sequence.
// Valid UTF-8 outside those stays as it is.
std::string printable(std::string_view text);

// "mazetool: " and the message on stderr, one line.
void printError(const std::string& message);

// The line on `out` (check's report on stdout), one line.
void printLine(std::ostream& out, const std::string& line);

// Where a reader's messages about its input go: into a report on stdout
// (check), or to stderr as errors and notes.
enum class Channel { report, errors };

void tell(Channel channel, const std::string& message);
