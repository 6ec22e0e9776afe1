// A standard output that was closed when mazetool started is /dev/null by
// now (common/standard_streams.h): what a command writes there is lost, and
// the command would report success. After failStandardOutput, every write
// to std::cout fails as on a closed descriptor, and Output refuses standard
// output, so the command says so on stderr and ends with status 2.
#pragma once

void failStandardOutput();

// Whether failStandardOutput has run.
bool standardOutputFails();
