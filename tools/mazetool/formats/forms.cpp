// The form table's rows, and telling a form from the first bytes.
#include "tools/mazetool/formats/form.h"

#include <algorithm>

// The rows no other file names: each is defined in its form's file.
extern const MazeForm postsForm;
extern const MazeForm blocksForm;
extern const MazeForm boxForm;
extern const MazeForm numForm;
extern const MazeForm cSourceForm;

const std::vector<const MazeForm*>& mazeForms()
{
    static const std::vector<const MazeForm*> rows = {
        &mazeFileForm,
        &postsForm,
        &blocksForm,
        &boxForm,
        &binaryMapForm,
        &numForm,
        &cSourceForm,
    };
    return rows;
}

namespace {

std::vector<const MazeForm*> formsWith(bool (*has)(const MazeForm& form))
{
    std::vector<const MazeForm*> found;
    for (const MazeForm* form : mazeForms()) {
        if (has(*form))
            found.push_back(form);
    }
    return found;
}

} // namespace

CellChoice contestStart(int rows, int /*cols*/)
{
    return { rows, 1 };
}

CellChoice contestGoal(int rows, int cols)
{
    return { (rows + 1) / 2, (cols + 1) / 2 };
}

std::vector<CellIndex> cellsOf(const std::vector<CellSide>& sides)
{
    std::vector<CellIndex> cells;
    cells.reserve(sides.size());
    for (const CellSide& side : sides)
        cells.push_back(side.cell);
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

const std::vector<const MazeForm*>& readableForms()
{
    static const std::vector<const MazeForm*> rows
        = formsWith([](const MazeForm& form) { return form.read != nullptr; });
    return rows;
}

const std::vector<const MazeForm*>& writableForms()
{
    static const std::vector<const MazeForm*> rows
        = formsWith([](const MazeForm& form) { return form.write != nullptr; });
    return rows;
}

// What no form recognises is read as a maze file, the viewer's own form,
// whose loader says what it makes of it.
const MazeForm* recogniseForm(const InputStart& start)
{
    for (const MazeForm* form : mazeForms()) {
        if (form->recognise == nullptr)
            continue;
        const Recognition recognition = form->recognise(start);
        if (recognition == Recognition::yes)
            return form;
        if (recognition == Recognition::undecided && !start.ended)
            return nullptr;
    }
    return &mazeFileForm;
}

const MazeForm* formByExtension(const std::string& path)
{
    for (const MazeForm* form : mazeForms()) {
        if (form->extension == nullptr || form->read == nullptr)
            continue;
        const std::string_view extension = form->extension;
        const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
        if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension)
            return form;
    }
    return nullptr;
}
