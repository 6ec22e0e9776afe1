// Descriptors 0, 1 and 2 are the standard streams only if they are open. A
// program started with one closed would hand that number to the next file,
// pipe or socket it opens, and whatever it later writes to stderr (its own
// messages, or a library's) would land in that file or connection.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Call it
// first thing in main, before anything can open a descriptor. Returns false
// when a closed one could not be filled; the program should then stop.
bool openStandardStreams();

// Whether descriptor 1 was closed when openStandardStreams filled it: what
// the program writes to standard output then goes nowhere, so a command
// whose product is its output should say so on stderr and fail rather than
// report success. False before openStandardStreams has run.
bool standardOutputWasClosed();
