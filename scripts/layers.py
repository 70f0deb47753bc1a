#!/usr/bin/env python3
"""Counts the include lines that run from a lower layer of the game to a higher one, and the
library links that do.

The folders are the layers, from the ground up (see the README's layout table):

    engine < content < core < platform, server_client, monetisation < flow < play
           < dialogs < screens < scenes < app

A file may include what sits in its own layer or below. Every include line that names a
file of a higher layer is printed as `file:line: includes header (layer -> layer)`, then a
count per pair of folders and the total.

The same holds for the CMake libraries: a library belongs to the layer of the folder whose
CMakeLists.txt defines it, and its LIBS (and target_link_libraries) name only libraries of
its own layer or below, without a cycle among them. Every link that runs upwards is printed
as `CMakeLists.txt: library links library (layer -> layer)`, every cycle as the libraries
that close it.

The exit status is 1 when there is any such line, link or cycle, so that the check can run as
a test (CTest's "layers").

    scripts/layers.py            # the report, from the checkout's top
    scripts/layers.py --quiet    # only the totals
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


LIBRARY_CALL = re.compile(r"\b(wf_glob_library|wf_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"SOURCES", "LIBS", "DIRS", "PUBLIC", "PRIVATE", "INTERFACE"}


def library_links(top):
    """The game's libraries: {name: (cmake file, layer)} and {name: [(cmake file, linked)]}."""
    defined, links = {}, {}
    for prefix, _, _ in LAYERS:
        root = os.path.join(top, prefix)
        for dirpath, _, files in os.walk(root):
            if "CMakeLists.txt" not in files:
                continue
            full = os.path.join(dirpath, "CMakeLists.txt")
            rel = os.path.relpath(full, top).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as src:
                text = re.sub(r"#[^\n]*", "", src.read())
            for call, body in LIBRARY_CALL.findall(text):
                words = body.split()
                if not words:
                    continue
                name, rest = words[0], words[1:]
                if call != "target_link_libraries":
                    defined[name] = (rel, layer_of(os.path.dirname(rel) + "/"))
                    # Only what follows LIBS is linked.
                    rest = rest[rest.index("LIBS") + 1:] if "LIBS" in rest else []
                    rest = [w for w in rest if w not in KEYWORDS and not w.startswith("${")]
                    # Up to the next keyword.
                    out = []
                    for w in rest:
                        if w in KEYWORDS:
                            break
                        out.append(w)
                    rest = out
                else:
                    rest = [w for w in rest if w not in KEYWORDS]
                links.setdefault(name, []).extend((rel, w) for w in rest)
    return defined, links


def check_libraries(top, quiet):
    defined, links = library_links(top)
    upward = []
    graph = {}
    for name, targets in sorted(links.items()):
        if name not in defined:
            continue
        own = defined[name][1]
        for rel, target in targets:
            if target not in defined:
                continue  # a package's library
            graph.setdefault(name, set()).add(target)
            theirs = defined[target][1]
            if theirs[1] > own[1]:
                upward.append((rel, name, target, own, theirs))
    for rel, name, target, own, theirs in upward:
        if not quiet:
            print(f"{rel}: {name} links {target} ({own[2]} -> {theirs[2]})")
    # Cycles: a depth-first walk that meets a library still on its path.
    cycles, state = [], {}

    def walk(node, path):
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                cycles.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                walk(nxt, path)
        path.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            walk(node, [])
    for cycle in cycles:
        if not quiet:
            print("library cycle: " + " -> ".join(cycle))
    print(f"{len(upward)} library links run upwards, {len(cycles)} library cycles")
    return 1 if upward or cycles else 0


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
    libraries = check_libraries(top, quiet)
    return 1 if upward or libraries else 0


if __name__ == "__main__":
    sys.exit(main())
