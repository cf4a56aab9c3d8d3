// tilewarp-solve: solves arrangements read from standard input, one a line.
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace {

// Solves arrangements line by line: main settles the options first, then each line is parsed,
// checked by problemOf and, if sound, solved and timed by printSolution. Results go to standard
// output and problems to standard error. A refused line doesn't stop the later ones, but it turns
// the exit status from 0 to 1; bad options end the run with 2 before any input is read.
constexpr const char* kUsage =
    "usage: tilewarp-solve [--budget MS] [--help]\n"
    "Reads arrangements from standard input, one a line: 16 or 25 numbers, 0 for the blank.\n"
    "Prints for each: the length, optimal or bounded, the milliseconds, the tiles to slide.\n"
    "MS is the time budget of each arrangement (default 750; 0 for none).\n";

bool parseBudget(const std::string& text, long& ms) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Nine digits reach 999999999 at most, which fits even a 32-bit long, so std::stol can't
    // throw.
    if (text.size() > 9) return false;
    ms = std::stol(text);
    return true;
}

// Reads the numbers of one line; false when something else is on it.
bool parseCells(const std::string& line, std::vector<int>& cells) {
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        // Digits only, so "-1" is refused, and at most three of them, which keeps std::stoi in
        // range. Numbers read before the bad word stay in cells.
        if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 3)
            return false;
        cells.push_back(std::stoi(word));
    }
    return true;
}

std::string problemOf(const std::vector<int>& cells, bool numbers) {
    // Comes before the arrangement check because cells may be only partly filled when parsing
    // failed.
    if (!numbers) return "not a list of numbers";
    switch (solver::checkArrangement(cells)) {
        case solver::ArrangementError::None:
            return {};
        case solver::ArrangementError::WrongCount:
            return "expected 16 or 25 numbers, got " + std::to_string(cells.size());
        case solver::ArrangementError::NotAPermutation:
            return "not a permutation of 0.." + std::to_string(cells.size() - 1);
        case solver::ArrangementError::Unsolvable:
            return "not solvable";
    }
    return "unknown problem";
}

void printSolution(const std::vector<int>& cells, std::chrono::milliseconds budget) {
    // A steady clock keeps the measured time unaffected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const solver::Solution s = solver::solve(cells, budget);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << s.tiles.size() << (s.optimal ? " optimal " : " bounded ") << ms.count();
    for (int tile : s.tiles) std::cout << ' ' << tile;
    // Flushed for each line, so a program reading through a pipe gets this result before the next
    // search starts.
    std::cout << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
    long budgetMs = solver::kHintBudget.count();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == "--budget" && i + 1 < argc) {
            // Takes the following argument as the value and steps past it; a final "--budget" with
            // nothing after it ends in the usage text instead.
            value = argv[++i];
        } else if (arg.rfind("--budget=", 0) == 0) {
            value = arg.substr(9);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << kUsage;
            return 2;
        }
        // An empty value, as from "--budget=", is refused here too. When the option is repeated,
        // the last one counts.
        if (!parseBudget(value, budgetMs)) {
            std::cerr << "tilewarp-solve: bad budget '" << value << "'\n" << kUsage;
            return 2;
        }
    }
    const std::chrono::milliseconds budget{budgetMs};
    bool failed = false;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        // "\r" counts as blank, so an empty line with a CRLF end is skipped as well. Skipped lines
        // still advance the number used in messages.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<int> cells;
        const bool numbers = parseCells(line, cells);
        const std::string problem = problemOf(cells, numbers);
        if (!problem.empty()) {
            std::cout << std::flush;
            std::cerr << "line " << number << ": " << problem << '\n';
            failed = true;
            continue;
        }
        printSolution(cells, budget);
    }
    return failed ? 1 : 0;
}
