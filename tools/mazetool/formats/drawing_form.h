// What the rows of the drawings (posts, blocks, box) share: one reader for
// every drawing, told apart by its own characters (posts_reader.h), its
// places, and the notes on what a drawing cannot show.
#pragma once

#include "tools/mazetool/formats/form.h"

#include <string>
#include <vector>

void readDrawing(FormReading& reading);

Places locateInDrawing(const MazeSource& source, const Grid& grid, const std::vector<CellSide>& sides);

// Shared sides whose copies differ (a drawing shows the copy the viewer
// draws) and a goal on the start, one note each.
void noteWhatADrawingCannotShow(const Maze& maze, const std::string& sourceName, std::vector<std::string>& notes);
