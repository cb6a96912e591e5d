#!/usr/bin/env python3
"""Brings one pinned npm package's tarball into the build folder.

Usage: npm_pack.py <package> <version> <sha256> <destination folder> <cache folder>

Runs `npm pack` for the exact version; without a registry it takes the copy kept in the cache
folder by an earlier build. Either way the tarball must have the pinned SHA-256, so a changed or
damaged file is never used. Without both it stops with a message that says what to do.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

NPM_TIMEOUT_SECONDS = 180


def tarball_name(package, version):
    # npm's own name for a packed scoped package: "@scope/name" becomes "scope-name".
    return package.lstrip("@").replace("/", "-") + "-" + version + ".tgz"


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def holds(path, expected):
    return os.path.isfile(path) and sha256(path) == expected


def npm_pack(wanted, folder):
    """The packed tarball's path, or the reason npm gave none."""
    command = ["npm", "pack", wanted, "--pack-destination", folder, "--prefer-offline", "--loglevel=error",
               "--fetch-retries=1", "--fetch-timeout=30000", "--no-audit", "--no-fund"]
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=NPM_TIMEOUT_SECONDS, check=False)
    except FileNotFoundError:
        return None, "npm is not installed (bash scripts/setup installs it)"
    except subprocess.TimeoutExpired:
        return None, f"npm gave no answer in {NPM_TIMEOUT_SECONDS} s"
    packed = [name for name in os.listdir(folder) if name.endswith(".tgz")]
    if result.returncode != 0 or len(packed) != 1:
        return None, (result.stderr.strip().splitlines() or [f"npm pack ended with {result.returncode}"])[0]
    return os.path.join(folder, packed[0]), None


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    package, version, expected, destination, cache = sys.argv[1:]
    name = tarball_name(package, version)
    target = os.path.join(destination, name)
    cached = os.path.join(cache, name)
    if holds(target, expected):
        return
    os.makedirs(destination, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=destination) as folder:
        packed, reason = npm_pack(f"{package}@{version}", folder)
        if packed and sha256(packed) != expected:
            packed, reason = None, f"the registry's {name} does not have the pinned SHA-256 {expected}"
        if packed:
            os.replace(packed, target)
            os.makedirs(cache, exist_ok=True)
            shutil.copyfile(target, cached + ".part")
            os.replace(cached + ".part", cached)
            return
    if holds(cached, expected):
        shutil.copyfile(cached, target)
        return
    sys.exit(f"Cannot get {package}@{version}: {reason}.\n"
             f"No cached copy with the pinned SHA-256 at {cached} either. Build once with access to the "
             f"npm registry (the copy is then kept there), or put {name} there by hand.")


if __name__ == "__main__":
    main()
