// The pattern tables, generated at build time and assembled into read-only data.
#include "solver/tables.h"

#include <mutex>

#include "solver/duplicate_paths.h"
#include "solver/patterns.h"
#include "solver/solver.h"

// TILEWARP_SOLVER_TABLES is the generated blob's path, given by the build. The blob lies in
// read-only data: no work at start-up, and its pages are read only when a search touches them.
#define TILEWARP_STRINGIFY_(x) #x
#define TILEWARP_STRINGIFY(x) TILEWARP_STRINGIFY_(x)
asm(".pushsection .rodata.tilewarp_solver_tables, \"a\"\n"
    ".balign 64\n"
    ".globl tilewarp_solver_tables\n"
    ".hidden tilewarp_solver_tables\n"
    "tilewarp_solver_tables:\n"
    ".incbin \"" TILEWARP_STRINGIFY(TILEWARP_SOLVER_TABLES) "\"\n"
    ".popsection\n");

extern "C" const std::uint8_t tilewarp_solver_tables[];

namespace solver {

namespace detail {

const std::uint8_t* patternTable(int index) {
    return tilewarp_solver_tables + pdb::tableOffset(index);
}

}  // namespace detail

namespace {

pdb::TableRange rangeOf(int n) { return n == 4 ? pdb::kTables4 : pdb::kTables5; }

void touchPages(int n) {
    const pdb::TableRange r = rangeOf(n);
    const std::uint8_t* begin = detail::patternTable(r.first);
    const std::uint8_t* end = detail::patternTable(r.last);
    // Reading one byte a page brings the whole table in; volatile keeps the reads.
    unsigned sum = 0;
    for (const std::uint8_t* p = begin; p < end; p += 4096)
        sum += *static_cast<const volatile std::uint8_t*>(p);
    static std::atomic<unsigned> sink{0};
    sink += sum;
    // The 4 x 4 search's move automaton is built on first use; build it now as well.
    if (n == 4) detail::DuplicatePaths::instance();
}

}  // namespace

void prepareTables(int n) {
    static std::once_flag four;
    static std::once_flag five;
    std::call_once(n == 4 ? four : five, touchPages, n);
}

std::size_t tableBytes(int n) {
    const pdb::TableRange r = rangeOf(n);
    return pdb::tableOffset(r.last) - pdb::tableOffset(r.first);
}

}  // namespace solver
