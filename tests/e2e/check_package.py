#!/usr/bin/env python3
# Builds the Debian package with CPack and checks that it installs the game where the game
# looks for its files, and that it depends on the runtime libraries the game links against.
import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skipping import skip  # noqa: E402


def fail(message):
    print(f"FAILED: {message}")
    return 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--bin-dir", required=True, help="the configured, full bin folder")
    parser.add_argument("--data-dir", required=True, help="where the game looks for its sounds")
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()

    missing = [tool for tool in ("dpkg-deb", "dpkg-shlibdeps") if shutil.which(tool) is None]
    if missing:
        return skip(f"building the Debian package needs {', '.join(missing)} (dpkg-dev)")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    config = os.path.join(args.build_dir, "CPackConfig.cmake")
    result = subprocess.run([args.cpack, "--config", config, "-G", "DEB", "-B", work],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return fail(f"cpack failed:\n{result.stdout}{result.stderr}")
    packages = [name for name in os.listdir(work) if name.endswith(".deb")]
    if len(packages) != 1:
        return fail(f"cpack made {packages}, not one package")
    package = os.path.join(work, packages[0])
    print(f"package {package}")

    listing = subprocess.run(["dpkg-deb", "--contents", package], capture_output=True,
                             text=True, check=True).stdout
    files = {line.split()[-1].lstrip(".") for line in listing.splitlines()}
    wanted = [os.path.join(args.bin_dir, "tilewarp"),
              os.path.join(args.data_dir, "slide.wav"),
              os.path.join(args.data_dir, "tada.wav")]
    misplaced = [path for path in wanted if path not in files]
    if misplaced:
        return fail(f"the package lacks {misplaced}; it holds:\n{listing}")
    if not any(path.endswith("/applications/tilewarp.desktop") for path in files):
        return fail("the package lacks the desktop entry")
    if not any(path.endswith("/hicolor/256x256/apps/tilewarp.png") for path in files):
        return fail("the package lacks the icons")

    depends = subprocess.run(["dpkg-deb", "--field", package, "Depends"], capture_output=True,
                             text=True, check=True).stdout
    print(f"Depends: {depends.strip()}")
    for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libsdl2-2.0-0"):
        if library not in depends:
            return fail(f"the package does not depend on {library}")
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
