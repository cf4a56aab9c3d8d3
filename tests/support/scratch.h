// The tests' scratch files: every test process writes only below one folder of its own,
// which is removed when the process ends.
#pragma once

#include <string>

namespace testing_support {

// The process's own scratch folder: TILEWARP_TEST_SCRATCH, or else the build's test-scratch
// folder, then "tilewarp-tests" and the process id; for a test program another one started,
// a folder below the starter's.
std::string processScratchFolder();

// A folder of the test's own below it, emptied when asked for.
std::string scratchFolder(const std::string& name);

}  // namespace testing_support
