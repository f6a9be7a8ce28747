#!/usr/bin/env python3
"""Checks that every quoted include of the source tree follows the layer order of docs/include-order.txt.

The order file lists layers lowest first ("layer <name> <folder>..."); a file may include its own layer and
any lower one. A file belongs to the layer of the most specific folder that holds it, so a sub-folder listed
as a layer of its own wins over its parent. Files outside every listed folder are not checked, and
includes of files outside them (libraries, tests) are not either. "allow <including file> <included file>"
lets one named include run against the order; the rest of the line after '#' says why.

Usage: check_includes.py [--root DIR] [--order FILE]
Exit status: 0 when every include follows the order, 1 when one does not (each is printed as
file:line with the rule it breaks), 2 when the order file cannot be read.
"""

import argparse
import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class OrderError(Exception):
    pass


def read_order(path):
    """Returns (layers, allowed): layers as (name, index, folder) and allowed (includer, included) pairs."""
    layers = []
    allowed = set()
    names = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        where = f"{path}:{number}"
        if line[0] == "layer":
            if len(line) < 3:
                raise OrderError(f"{where}: a layer line needs a name and at least one folder")
            if line[1] in names:
                raise OrderError(f"{where}: layer {line[1]} is listed twice")
            names.append(line[1])
            for folder in line[2:]:
                layers.append((line[1], len(names) - 1, folder.strip("/")))
        elif line[0] == "allow":
            if len(line) != 3:
                raise OrderError(f"{where}: an allow line names one including and one included file")
            allowed.add((line[1], line[2]))
        else:
            raise OrderError(f"{where}: unknown line kind '{line[0]}' (layer or allow)")
    if not layers:
        raise OrderError(f"{path}: no layer listed")
    return layers, allowed


def layer_of(relative, layers):
    """The (name, index, folder) of the most specific listed folder holding the path, or None."""
    best = None
    for layer in layers:
        folder = layer[2]
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best[2]):
                best = layer
    return best


def resolve(root, including, written):
    """The included file relative to the root: the tree's own path first, then next to the includer."""
    if (root / written).is_file():
        return Path(written).as_posix()
    beside = (root / including).parent / written
    if beside.is_file():
        return beside.resolve().relative_to(root.resolve()).as_posix()
    return None


def source_files(root, layers):
    folders = sorted({layer[2] for layer in layers})
    seen = set()
    for folder in folders:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file() and path not in seen:
                seen.add(path)
                yield path


def check(root, layers, allowed):
    """Returns the list of offences as printable lines."""
    offences = []
    for path in source_files(root, layers):
        relative = path.relative_to(root).as_posix()
        own = layer_of(relative, layers)
        if own is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = resolve(root, relative, match.group(1))
            if included is None:
                continue
            target = layer_of(included, layers)
            if target is None or target[1] <= own[1] or (relative, included) in allowed:
                continue
            offences.append(
                f"{relative}:{number}: includes {included}: layer {own[0]} ({own[2]}/) may not include "
                f"the higher layer {target[0]} ({target[2]}/)")
    return offences


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the include order of the source tree.")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    parser.add_argument("--order", type=Path, default=None, help="default: ROOT/docs/include-order.txt")
    args = parser.parse_args(argv)
    order = args.order if args.order is not None else args.root / "docs" / "include-order.txt"
    try:
        layers, allowed = read_order(order)
    except (OSError, OrderError) as error:
        print(f"check_includes: {error}", file=sys.stderr)
        return 2
    offences = check(args.root, layers, allowed)
    for offence in offences:
        print(offence)
    if offences:
        print(f"check_includes: {len(offences)} include(s) against the order of {order}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
