#!/usr/bin/env python3
# Builds the Debian package as README says (a Release build for the prefix /usr, then CPack),
# with warnings as errors when the build that runs this test has them, and checks it: the game
# laid out as Debian's games, in the folders the program looks in; the libraries it depends
# on; the desktop entry and AppStream description valid; and lintian with no error and no
# warning.
#
# The package is built in its own build folder (--package-build-dir, kept between runs so a
# second run only rebuilds what changed), configured for /usr whatever the prefix of the build
# that runs this test. The end-to-end test e2e_package_layout then plays the game installed
# from that folder, which shows that it finds its sounds in /usr/share/games/tilewarp.
import argparse
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skipping import skip  # noqa: E402

PREFIX = "/usr"
PROGRAM = "/usr/games/tilewarp"
DATA_DIR = "/usr/share/games/tilewarp"
TOOLS = ("dpkg-deb", "dpkg-shlibdeps", "dpkg-parsechangelog", "lintian", "desktop-file-validate",
         "appstreamcli", "apt-cache")


class Failure(Exception):
    pass


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def build_package(args, work):
    """Configures, builds and packs the game for /usr; returns the path of the .deb."""
    configure = [args.cmake, "-S", args.source_dir, "-B", args.package_build_dir,
                 "-G", args.generator, "-DCMAKE_BUILD_TYPE=Release",
                 f"-DCMAKE_INSTALL_PREFIX={PREFIX}", "-DTILEWARP_TESTS=OFF",
                 f"-DTILEWARP_WERROR={args.werror}"]
    if args.cxx_compiler:
        configure.append(f"-DCMAKE_CXX_COMPILER={args.cxx_compiler}")
    if args.solver_tables:
        configure.append(f"-DTILEWARP_SOLVER_TABLES_FROM={args.solver_tables}")
    run(configure)
    run([args.cmake, "--build", args.package_build_dir, "-j", str(args.jobs)])
    run([args.cpack, "--config", os.path.join(args.package_build_dir, "CPackConfig.cmake"),
         "-G", "DEB", "-B", work])
    packages = [name for name in os.listdir(work) if name.endswith(".deb")]
    if len(packages) != 1:
        raise Failure(f"cpack made {packages}, not one package")
    return os.path.join(work, packages[0])


def check_contents(package, unpacked):
    listing = run(["dpkg-deb", "--contents", package])
    files = {line.split()[-1].lstrip(".") for line in listing.splitlines()}
    wanted = [PROGRAM, f"{DATA_DIR}/slide.wav", f"{DATA_DIR}/tada.wav",
              "/usr/share/applications/tilewarp.desktop",
              "/usr/share/icons/hicolor/256x256/apps/tilewarp.png",
              "/usr/share/man/man6/tilewarp.6.gz", "/usr/share/doc/tilewarp/changelog.gz",
              "/usr/share/doc/tilewarp/copyright"]
    missing = [path for path in wanted if path not in files]
    if missing:
        raise Failure(f"the package lacks {missing}; it holds:\n{listing}")
    run(["dpkg-deb", "--extract", package, unpacked])
    with open(unpacked + "/usr/share/applications/tilewarp.desktop") as entry:
        if f"Exec={PROGRAM}\n" not in entry.read():
            raise Failure(f"the desktop entry does not start {PROGRAM}")


RELATION = re.compile(r"([a-z0-9][a-z0-9+.-]*)(?::[a-z0-9-]+)?"
                      r"(?:\s*\(\s*(<<|<=|=|>=|>>)\s*([^)\s]+)\s*\))?")


def versions_at_hand(name):
    """The versions of a package this machine has installed or can install, as apt sees it."""
    policy = subprocess.run(["apt-cache", "policy", name], capture_output=True, text=True).stdout
    versions = []
    for line in policy.splitlines():
        label, _, version = line.strip().partition(":")
        if label in ("Installed", "Candidate") and version.strip() != "(none)":
            versions.append(version.strip())
    return versions


def is_provided(name):
    """Whether some package apt knows provides the name without a version of its own."""
    shown = subprocess.run(["apt-cache", "showpkg", name], capture_output=True, text=True).stdout
    provided_by = shown.partition("Reverse Provides:")[2].strip()
    return bool(provided_by)


def satisfiable(alternative):
    match = RELATION.fullmatch(alternative.strip())
    if not match:
        raise Failure(f"cannot read the relation {alternative!r}")
    name, operator, wanted = match.groups()
    versions = versions_at_hand(name)
    if not operator:
        return bool(versions) or is_provided(name)
    return any(subprocess.run(["dpkg", "--compare-versions", version, operator, wanted]).returncode
               == 0 for version in versions)


def check_satisfiable(field_name, value):
    """Every group of alternatives in a Depends or Recommends field is met by a package of this
    Debian release (installed, or in apt's lists)."""
    unmet = [group.strip() for group in value.split(",") if group.strip()
             and not any(satisfiable(alternative) for alternative in group.split("|"))]
    if unmet:
        raise Failure(f"{field_name} names what this Debian does not have: {', '.join(unmet)} "
                      "(or apt's lists are missing: apt-get update)")


def check_fields(package, source_dir):
    def field(name):
        return run(["dpkg-deb", "--field", package, name]).strip()

    depends = field("Depends")
    print(f"Depends: {depends}")
    for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libsdl2-2.0-0"):
        if library not in depends:
            raise Failure(f"the package does not depend on {library}")
    recommends = field("Recommends")
    if "qt6-wayland" not in recommends:
        raise Failure("the package does not recommend qt6-wayland")
    check_satisfiable("Depends", depends)
    check_satisfiable("Recommends", recommends)
    changelog = os.path.join(source_dir, "packaging", "changelog")
    logged = run(["dpkg-parsechangelog", "-l", changelog, "-S", "Version"]).strip()
    if logged != field("Version"):
        raise Failure(f"packaging/changelog ends at {logged}, the package is {field('Version')}")


def check_validators(package, unpacked):
    run(["desktop-file-validate", unpacked + "/usr/share/applications/tilewarp.desktop"])
    run(["appstreamcli", "validate-tree", "--no-net", unpacked])
    # -I shows the informational tags too, in the log; only errors and warnings fail.
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "-I", package],
                            capture_output=True, text=True)
    print(f"lintian:\n{result.stdout}{result.stderr}".rstrip())
    if result.returncode != 0:
        raise Failure("lintian reports errors or warnings")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--package-build-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--generator", default="Ninja")
    parser.add_argument("--cxx-compiler")
    parser.add_argument("--werror", default="OFF")
    parser.add_argument("--solver-tables", help="the solver's tables of the build running this")
    # The cores this test may run on (taskset, a container's limit), not all the machine has.
    parser.add_argument("--jobs", type=int, default=min(8, len(os.sched_getaffinity(0))))
    args = parser.parse_args()

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        return skip(f"building and checking the Debian package needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        package = build_package(args, work)
        print(f"package {package}")
        unpacked = os.path.join(work, "unpacked")
        check_contents(package, unpacked)
        check_fields(package, args.source_dir)
        check_validators(package, unpacked)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
