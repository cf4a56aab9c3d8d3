#!/usr/bin/env bash
# Runs every test again on Debian 13, in a fresh root made from Debian's archive: debootstrap
# (minbase) from the mirror this machine's own apt sources name, a clone of this repository's
# HEAD inside, and `scripts/test.sh` run there with CI=true, as on a new machine.
#
# The root is built and used in private mount and PID namespaces: its mounts (/proc, /sys,
# /dev, a fresh /tmp) are never seen outside, no process outlives the run (the namespace's
# processes are killed with it), and the tests see no program of the machine, not even a
# screen reader running there. The root lies in build-debian13/ while it runs (about 6 GB),
# and is removed at the end, on a failure and on Ctrl-C too.
#
# Usage (as root, or through sudo): scripts/test-debian13.sh
# With TILEWARP_DEBIAN13_AFTER=FILE (as .ci/run sets it), the root is made at the lowest CPU
# priority, and the tests wait until nothing holds a lock (flock) on FILE: CI makes the root
# while the machine's own tests run, and runs the two suites' tests one after the other.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
work="$source_dir/build-debian13"
root="$work/root"
suite=trixie

# The Debian archive this machine installs from: the first URI of its apt sources that serves
# the machine's own release (deb822 .sources files first, then one-line .list files).
debian_mirror() {
    local codename file found
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 0
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        found=$(awk -v suite="$codename" '
            BEGIN { RS = ""; FS = "\n" }
            {
                types = ""; uris = ""; suites = ""; enabled = "yes"
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^[ \t]*#/ || $i !~ /:/) continue
                    key = tolower(substr($i, 1, index($i, ":") - 1))
                    value = substr($i, index($i, ":") + 1)
                    if (key == "types") types = value
                    else if (key == "uris") uris = value
                    else if (key == "suites") suites = value
                    else if (key == "enabled") enabled = tolower(value)
                }
                if (enabled !~ /no/ && (types " ") ~ /[ \t]deb[ \t]/ && (suites " ") ~ ("[ \t]" suite "[ \t]")) {
                    split(uris, uri, " "); print uri[1]; exit
                }
            }' "$file")
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$file" ] || continue
        found=$(awk -v suite="$codename" '
            { line = $0; gsub(/\[[^]]*\]/, "", line); split(line, field) }
            field[1] == "deb" && field[3] == suite { print field[2]; exit }' "$file")
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    return 0
}

# The processes whose root lies in the Debian 13 root, and the mounts below it, as this
# machine sees them: both must be none once a namespace has ended.
processes_in_root() {
    local link
    for link in /proc/[0-9]*/root; do
        case "$(readlink "$link" 2>/dev/null)" in
        "$root" | "$root"/*) echo "${link%/root}" ;;
        esac
    done
}
mounts_below_root() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}

namespace_pid=
end_namespace() {
    [ -n "$namespace_pid" ] || return 0
    kill -KILL "$namespace_pid" 2>/dev/null || true
    wait "$namespace_pid" 2>/dev/null || true
    namespace_pid=
    # The kernel kills the rest of a PID namespace when its first process dies; wait for them.
    local waited=0
    while [ -n "$(processes_in_root)" ] && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
}

remove_root() {
    [ -d "$work" ] || return 0
    local left
    left=$(processes_in_root)
    if [ -n "$left" ]; then
        echo "test-debian13: processes still run in $root, left in place:" $left >&2
        return 1
    fi
    left=$(mounts_below_root)
    if [ -n "$left" ]; then
        echo "test-debian13: mounts left below $root, left in place:" $left >&2
        return 1
    fi
    rm -rf --one-file-system "$work"
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    end_namespace
    remove_root || status=1
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# in_namespaces [--net] CMD...: CMD in new mount and PID namespaces (and with --net, a network
# of its own with nothing but loopback), killed with this script even if the script itself is
# killed (setpriv's parent-death signal, then unshare's for its child). It runs in the
# background so that Ctrl-C reaches this script's trap at once.
in_namespaces() {
    local namespaces=(--mount --pid)
    if [ "$1" = --net ]; then
        namespaces+=(--net)
        shift
    fi
    setpriv --pdeathsig KILL unshare "${namespaces[@]}" --kill-child --propagation private "$@" &
    namespace_pid=$!
    local status=0
    wait "$namespace_pid" || status=$?
    namespace_pid=
    return "$status"
}

# in_root [--net] CMD...: the Debian 13 root's own file systems, then CMD in it through
# chroot, with a clean environment.
in_root() {
    local net=()
    if [ "$1" = --net ]; then
        net=(--net)
        shift
    fi
    in_namespaces "${net[@]}" bash -c '
        set -e
        root=$1 net=$2
        shift 2
        [ -z "$net" ] || ip link set lo up
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount -t tmpfs tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/run"
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        cd "$root"
        exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' bash "$root" "${net[*]}" "$@"
}

after=${TILEWARP_DEBIAN13_AFTER:-}
making=()
[ -z "$after" ] || making=(nice -n 19)

started=$SECONDS
remove_root
# The machine's own tools: debootstrap makes the root, ip brings up the tests' loopback.
missing=()
command -v debootstrap >/dev/null || missing+=(debootstrap)
command -v ip >/dev/null || missing+=(iproute2)
if [ ${#missing[@]} -ne 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
mirror=$(debian_mirror)
if [ -z "$mirror" ]; then
    mirror=http://deb.debian.org/debian
    echo "test-debian13: no Debian mirror in this machine's apt sources; using $mirror"
fi

echo "== Debian 13: debootstrap $suite from $mirror"
mkdir -p "$work"
if ! in_namespaces "${making[@]}" debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log"
    echo "test-debian13: debootstrap failed" >&2
    exit 1
fi
# As in any chroot, packages installed there start no services; the tests start their own.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
git clone -q --no-hardlinks "$source_dir" "$root/root/tilewarp"
echo "== Debian 13: root made in $((SECONDS - started)) s; testing $(git -C "$root/root/tilewarp" log -1 --format='%h %s')"

# The packages are installed with the machine's network; the tests then run with none but
# their own loopback, so that no socket of the machine (an X display, a session bus, a screen
# reader's) is within their reach, not even an abstract one.
in_root "${making[@]}" bash -c 'cd /root/tilewarp && exec bash scripts/setup.sh'
echo "== Debian 13: packages installed at $((SECONDS - started)) s"
if [ -n "$after" ]; then
    # Polled, so that a signal to this script is taken within a second.
    until flock -n "$after" true; do sleep 1; done
    echo "== Debian 13: the machine's own tests ended at $((SECONDS - started)) s"
fi
status=0
in_root --net bash -c 'cd /root/tilewarp && CI=true exec bash scripts/test.sh' || status=$?
echo "== Debian 13: the tests ended with status $status at $((SECONDS - started)) s"
exit "$status"
