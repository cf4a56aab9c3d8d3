# Skipping a test that cannot run here: a developer's machine without the tools skips it, while
# in CI (CI=true), where every tool is installed, a skipped test is a failure.
import os

SKIP = 77


def skip(reason):
    """The exit status of a test that cannot run: SKIP, or 1 under CI=true."""
    if os.environ.get("CI") == "true":
        print(f"FAILED: {reason}; under CI=true a skipped test counts as a failure "
              "(scripts/setup.sh installs what it needs)")
        return 1
    print(f"SKIPPED: {reason}")
    return SKIP
