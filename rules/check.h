// TILEWARP_CHECK: a precondition or invariant checked in every build, the optimised one the
// tests run and the one players get included. Unlike assert it does not vanish under NDEBUG,
// so the tests exercise the checks they are meant to guard. Keep each one cheap: a comparison
// or two. A broken check names itself on standard error and aborts.
#pragma once

namespace rules::detail {

[[noreturn]] void checkFailed(const char* condition, const char* file, int line);

}  // namespace rules::detail

#define TILEWARP_CHECK(condition)       \
    ((condition) ? static_cast<void>(0) \
                 : ::rules::detail::checkFailed(#condition, __FILE__, __LINE__))
