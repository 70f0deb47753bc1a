#!/usr/bin/env python3
"""Counts the include lines that run from a lower layer of the game to a higher one.

The folders are the layers, from the ground up (see the README's layout table):

    engine < content < core < platform, server_client, monetisation < flow < play
           < dialogs < screens < scenes < app

A file may include what sits in its own layer or below. Every include line that names a
file of a higher layer is printed as `file:line: includes header (layer -> layer)`, then a
count per pair of folders and the total. The exit status is 1 when there is any such line,
so that the check can run as a test.

    scripts/layers.py            # the report, from the checkout's top
    scripts/layers.py --quiet    # only the total
"""
import os
import re
import sys

# Longest prefix wins. tools/, tests/, bench/ and fuzz/ are programs of their own, not layers.
LAYERS = [
    ("engine/", 0, "engine"),
    ("content/", 1, "content"),
    ("core/", 2, "core"),
    ("platform/", 3, "platform"),
    ("server_client/", 3, "platform"),
    ("monetisation/", 3, "platform"),
    ("flow/", 4, "flow"),
    ("play/", 5, "play"),
    ("dialogs/", 6, "dialogs"),
    ("screens/", 7, "screens"),
    ("scenes/", 8, "scenes"),
    ("app/", 9, "app"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")
# Generated headers of the build folder (the content schemas) belong to content/.
GENERATED = {"GameData.pb.h": "content/proto/", "DictData.pb.h": "content/proto/"}


def layer_of(path):
    best = None
    for prefix, rank, name in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, rank, name)
    return best


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main():
    quiet = "--quiet" in sys.argv[1:]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    upward = []
    for prefix, _, _ in LAYERS:
        root = os.path.join(top, prefix)
        for dirpath, _, files in os.walk(root):
            for f in sorted(files):
                if not f.endswith(SOURCES):
                    continue
                full = os.path.join(dirpath, f)
                rel = os.path.relpath(full, top).replace(os.sep, "/")
                own = layer_of(rel)
                with open(full, encoding="utf-8", errors="replace") as src:
                    for number, line in enumerate(src, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = GENERATED.get(m.group(1), "") + m.group(1)
                        theirs = layer_of(target)
                        if theirs and own and theirs[1] > own[1]:
                            upward.append((rel, number, m.group(1), own, theirs))
    pairs = {}
    for rel, number, header, own, theirs in sorted(upward):
        if not quiet:
            print(f"{rel}:{number}: includes {header} ({own[2]} -> {theirs[2]})")
        key = (folder_of(rel), folder_of(header))
        pairs[key] = pairs.get(key, 0) + 1
    if not quiet and pairs:
        print()
        for (a, b), n in sorted(pairs.items()):
            print(f"{n:4d}  {a} -> {b}")
    print(f"{len(upward)} include lines run upwards in {len(pairs)} pairs of folders")
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
