// The check table: one row for each kind of fault `mazetool check` tells,
// with the analysis that finds it, the place each finding wants and its
// wording. The command runs the rows in order and one bounded reporter
// prints what they found (see Findings), so a new check is its row and its
// test.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"
#include "tools/mazetool/analysis/reachable_cells.h"
#include "tools/mazetool/analysis/survey.h"
#include "tools/mazetool/formats/form.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where a finding stands in the input, once the input's form names it.
struct FindingPlace {
    enum class Kind { none, side, start, goal };
    Kind kind = Kind::none;
    CellSide side; // for Kind::side
};

struct Finding {
    FindingPlace place;
    std::string message;
    bool warning = true; // false for a note
};

// What one check found, bounded: the first `listed` findings are kept, the
// rest only counted, and told as one line ("and 3 more shared sides
// disagree"), so the report of any input has at most listed + 1 lines a
// check.
class Findings {
public:
    explicit Findings(std::size_t listed)
        : listed_(listed)
    {
    }
    void add(FindingPlace place, std::string message, bool warning = true);
    // Findings of which no more than a count is known (an analysis that
    // kept only the first ones).
    void addUncounted(std::uint64_t count) { unlisted_ += count; }
    const std::vector<Finding>& kept() const { return kept_; }
    std::uint64_t unlisted() const { return unlisted_; }

private:
    std::size_t listed_;
    std::vector<Finding> kept_;
    std::uint64_t unlisted_ = 0;
};

// A set of rules a maze can be held to besides the faults check always
// tells (--rules): a row of its own small table.
struct RuleSet {
    const char* name = "";
    const char* description = "";
};

extern const RuleSet contestRules;
const std::vector<const RuleSet*>& ruleSets();

// The analyses the checks share, each made once: the search from the start
// and the survey of copies, border and loops.
struct CheckContext {
    CheckContext(const Maze& checked, const MazeSource& from, std::size_t listed, const RuleSet* chosen = nullptr);

    const Maze& maze;
    const MazeSource& source;
    const Grid grid;
    bool startInside = false;
    bool goalInside = false;
    std::unique_ptr<ReachableCells> fromStart; // null when the start is outside
    Survey survey;
    CellIndex unreachable = 0; // cells a token cannot reach from the start
    const RuleSet* rules = nullptr; // the rules asked for, if any
};

struct Check {
    const char* name = ""; // for the manual and the tests
    // What the line after the kept findings counts: "shared side disagrees"
    // for one, "shared sides disagree" for more.
    const char* moreOne = "";
    const char* moreMany = "";
    void (*run)(const CheckContext& context, Findings& findings) = nullptr;
    // The rule its findings break, named after each line in brackets when
    // a rule set is asked for: "enclosed" for "[enclosed]". Null for none.
    const char* rule = nullptr;
    // The rule set it belongs to, run only when that set is asked for;
    // null for a check run on every maze.
    const RuleSet* ruleSet = nullptr;
};

// Every check, in the order the report tells them.
const std::vector<const Check*>& checks();

// The rows of the contest rules (see contest_checks.cpp), in their order.
const std::vector<const Check*>& contestChecks();
