// The end of a broken TILEWARP_CHECK.
#include "rules/check.h"

#include <cstdio>
#include <cstdlib>

namespace rules::detail {

void checkFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace rules::detail
