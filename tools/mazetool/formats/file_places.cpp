// A second pass over a maze file's bytes that records places instead of
// values.
#include "tools/mazetool/formats/file_places.h"

#include "maze/loader/item_reader.h"

FilePlaces locateItems(std::streambuf& bytes, CellIndex cellCount, const std::vector<CellIndex>& wanted)
{
    FilePlaces places;
    places.cells.resize(wanted.size());
    ItemReader reader(bytes);
    auto here = [&reader] { return FilePlace { reader.itemLine(), reader.itemColumn() }; };
    int ignored = 0;
    if (!reader.readInteger(ignored) || !reader.readInteger(ignored))
        return places;
    CellWord word;
    std::size_t next = 0;
    for (CellIndex cell = 0; cell < cellCount; ++cell) {
        if (!reader.readWord(word))
            return places;
        while (next < wanted.size() && wanted[next] == cell)
            places.cells[next++] = here();
    }
    FilePlace* coordinates[4] = { &places.startRow, nullptr, &places.goalRow, nullptr };
    for (FilePlace* place : coordinates) {
        if (!reader.readInteger(ignored))
            break;
        if (place != nullptr)
            *place = here();
    }
    return places;
}
