#!/usr/bin/env python3
"""Checks that every include points along a declared CMake dependency.

A wrong-way include only fails the build when it needs linking; a header-only use
(an inline function, a type in a signature) builds without the dependency. This
script reads the module graph from the CMakeLists.txt files instead and holds each
file's includes against it:

  - a file of a module may include its own module and what it depends on: its DEPS
    and PRIVATE_DEPS, and what those pass on through their DEPS (not their
    PRIVATE_DEPS); tests, benches and the app's targets likewise;
  - the declared graph has no cycle;
  - app -> game -> platform: no layer includes or depends on one above it;
  - only platform/render and app/ see SDL, OpenGL or Dear ImGui, directly or through
    a header that includes them.

  - each game module depends only on the game modules of the tiers before its own in
    INTENDED_GAME_ORDER below, and a new module must be given its place there.

  scripts/check-layering.py [--root DIR]

Exits 1 listing every fault, 2 when the tree cannot be read, 0 with a one-line summary
when clean.
"""

import argparse
import fnmatch
import os
import re
import sys
from collections import defaultdict

# Where targets and sources live, relative to the root.
SOURCE_ROOTS = ("platform", "game", "app", "tests", "bench")
SOURCE_EXTENSIONS = (".h", ".cpp")

# app -> game -> platform: a layer may include only those after it here.
LAYERS = ("app", "game", "platform")
LAYER_NAMES = {"app": "the program", "game": "the game", "platform": "the engine"}

# The desktop libraries, and the only places that may see them.
FRONT_END_HEADER = re.compile(r"^(SDL2?/|SDL[_.]|GL/|GLES\d*/|EGL/|KHR/|OpenGL/|glad/|imgui)")
FRONT_END_ALLOWED = ("platform/render/", "app/")

# The order of the game modules (docs/engine.md, "Game modules"): a module may depend on
# the modules of the tiers before its own, and on none of its own tier or later ones.
INTENDED_GAME_ORDER = (
    ("reactive", "publisher"),  # text, values and analytics helpers that know no rule
    ("data",),  # the records every module reads, and the A/B switches
    ("economy",),
    ("combat", "universe"),
    ("powerups", "targets"),  # what sees shooters and bullets
    ("flow",),  # the level controller and its collaborators
    ("session", "tools"),
    ("bot",),
)

BRACKET_COMMENT = re.compile(r"#\[(=*)\[")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


class CMakeError(Exception):
    pass


def cmake_commands(path):
    """Yields (command, [(argument, line)], line) for each command call in a CMake file.

    Enough of the language for target declarations: comments, quoted and unquoted
    arguments, nested parentheses. Control flow is not evaluated: every call counts,
    which checks the build with every option on.
    """
    with open(path, encoding="utf-8") as f:
        text = f.read()
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif c == "#":
            i, line = _skip_comment(text, i, line)
        elif c.isalpha() or c == "_":
            start = i
            while i < n and (text[i].isalnum() or text[i] == "_"):
                i += 1
            name, name_line = text[start:i].lower(), line
            while i < n and text[i] in " \t":
                i += 1
            if i >= n or text[i] != "(":
                raise CMakeError(f"{path}:{line}: expected '(' after {name}")
            args, i, line = _arguments(text, i + 1, line, path)
            yield name, args, name_line
        else:
            raise CMakeError(f"{path}:{line}: unexpected '{c}'")


def _skip_comment(text, i, line):
    bracket = BRACKET_COMMENT.match(text, i)
    if bracket:
        end = text.find("]" + bracket.group(1) + "]", i)
        end = len(text) if end < 0 else end + len(bracket.group(1)) + 2
    else:
        end = text.find("\n", i)
        end = len(text) if end < 0 else end
    return end, line + text.count("\n", i, end)


def _arguments(text, i, line, path):
    args, depth, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif c == "#":
            i, line = _skip_comment(text, i, line)
        elif c == "(":
            depth += 1
            i += 1
        elif c == ")":
            i += 1
            if depth == 0:
                return args, i, line
            depth -= 1
        elif c == '"':
            start, start_line = i + 1, line
            i += 1
            while i < n and text[i] != '"':
                if text[i] == "\\":
                    i += 1
                i += 1
            value = text[start:i]
            line += value.count("\n")
            args.append((value, start_line))
            i += 1
        else:
            start = i
            while i < n and not text[i].isspace() and text[i] not in '()#"':
                if text[i] == "\\":
                    i += 1
                i += 1
            args.append((text[start:i], line))
    raise CMakeError(f"{path}:{line}: unclosed '('")


class Target:
    def __init__(self, name, kind, folder, where):
        self.name = name
        self.kind = kind  # module, test, bench, library, executable
        self.folder = folder  # relative to the root, '/'-separated
        self.where = where  # "file:line" of its declaration
        self.public = []  # [(dependency, "file:line")]
        self.private = []
        self.sources = set()  # files it compiles, or its module holds
        self.header_only = False

    def direct(self):
        # A header-only module is an INTERFACE library: its PRIVATE_DEPS go nowhere.
        return self.public if self.header_only else self.public + self.private


def split_keywords(args, keywords):
    """cmake_parse_arguments: the leading positional values, and each keyword's values."""
    lead, values, current = [], defaultdict(list), None
    for value, line in args:
        if value in keywords:
            current = value
        elif current is None:
            lead.append((value, line))
        else:
            values[current].append((value, line))
    return lead, values


class Tree:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.targets = {}
        self.files = {}  # relative path -> [(line, bracket, include)]
        self.problems = set()  # (file, line, message)

    # ---- reading -----------------------------------------------------------------------

    def rel(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    def read(self):
        lists = []
        for top in SOURCE_ROOTS:
            for folder, dirs, names in os.walk(os.path.join(self.root, top)):
                dirs[:] = sorted(d for d in dirs if not d.startswith("."))
                for name in names:
                    path = os.path.join(folder, name)
                    if name == "CMakeLists.txt":
                        lists.append(path)
                    elif name.endswith(SOURCE_EXTENSIONS):
                        self.files[self.rel(path)] = read_includes(path)
        self.by_folder = defaultdict(set)
        for f in self.files:
            self.by_folder[os.path.dirname(f)].add(f)
        for path in lists:
            self.read_cmake(path)
        self.claim_headers_by_stem()

    def listed_files(self, pattern):
        folder = self.by_folder[os.path.dirname(pattern)]
        return sorted(f for f in folder if fnmatch.fnmatch(f, pattern))

    def add_target(self, target):
        if target.name in self.targets:
            other = self.targets[target.name]
            raise CMakeError(f"{target.where}: {target.name} is declared again ({other.where})")
        self.targets[target.name] = target

    def read_cmake(self, path):
        folder = os.path.dirname(self.rel(path))
        rel = self.rel(path)
        variables = {
            "CMAKE_CURRENT_SOURCE_DIR": folder,
            "PROJECT_SOURCE_DIR": "",
            "CMAKE_SOURCE_DIR": "",
        }

        def expand(value):
            def one(m):
                return variables.get(m.group(1), m.group(0))

            for _ in range(4):
                value = re.sub(r"\$\{(\w+)\}", one, value)
            return value

        def as_file(value):
            # A source argument as a root-relative path: "${CMAKE_CURRENT_SOURCE_DIR}/a.cpp"
            # expands to "folder/a.cpp", a bare "a.cpp" is relative to the folder.
            value = expand(value)
            if value.startswith("/"):
                value = value.lstrip("/")
            elif not value.startswith(folder + "/") and folder:
                value = folder + "/" + value
            return os.path.normpath(value).replace(os.sep, "/")

        def sources(args):
            out = set()
            for value, _ in args:
                for item in expand(value).split(";"):
                    if item in ("STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "") or (
                        "$<" in item
                    ):
                        continue
                    out.update(self.listed_files(as_file(item)))
            return out

        for command, args, line in cmake_commands(path):
            where = f"{rel}:{line}"
            if command == "set" and args:
                variables[args[0][0]] = ";".join(expand(v) for v, _ in args[1:])
            elif command == "file" and len(args) >= 2 and args[0][0] in ("GLOB", "GLOB_RECURSE"):
                patterns = [v for v, _ in args[2:] if v not in ("CONFIGURE_DEPENDS",)]
                patterns = [v for v in patterns if not v.isupper()]
                found = set()
                for p in patterns:
                    found.update(self.listed_files(as_file(p)))
                variables[args[1][0]] = ";".join(sorted(found))
            elif command == "duel_module":
                lead, kw = split_keywords(args, {"DEPS", "PRIVATE_DEPS"})
                if len(lead) < 2:
                    raise CMakeError(f"{where}: duel_module needs a layer and a name")
                layer, name = lead[0][0], lead[1][0]
                t = Target(f"duel_{layer}_{name}", "module", folder, where)
                t.public = [(v, f"{rel}:{ln}") for v, ln in kw["DEPS"]]
                t.private = [(v, f"{rel}:{ln}") for v, ln in kw["PRIVATE_DEPS"]]
                t.sources = set(self.by_folder[folder])
                t.header_only = not any(f.endswith(".cpp") for f in t.sources)
                self.add_target(t)
            elif command == "duel_test":
                lead, kw = split_keywords(args, {"SOURCES_DIR", "DEPS", "LABELS", "OWN_UNIT"})
                cpps = {f for f in self.by_folder[folder] if f.endswith(".cpp")}
                if not lead or not cpps:
                    continue  # duel_test makes nothing of a folder without sources
                t = Target(f"test_{lead[0][0]}", "test", folder, where)
                t.private = [(v, f"{rel}:{ln}") for v, ln in kw["DEPS"]]
                t.private.append(("duel_test_support", where))
                t.sources = cpps
                self.add_target(t)
            elif command == "duel_bench":
                lead, kw = split_keywords(args, {"DEPS"})
                if not lead:
                    raise CMakeError(f"{where}: duel_bench needs a name")
                t = Target(f"bench_{lead[0][0]}", "bench", folder, where)
                t.private = [(v, f"{rel}:{ln}") for v, ln in kw["DEPS"]]
                t.sources = set(self.listed_files(f"{folder}/{lead[0][0]}.cpp"))
                self.add_target(t)
            elif command in ("add_library", "add_executable") and args:
                if len(args) > 1 and args[1][0] in ("ALIAS", "IMPORTED"):
                    continue
                kind = "library" if command == "add_library" else "executable"
                t = Target(args[0][0], kind, folder, where)
                t.sources = sources(args[1:])
                t.header_only = any(v == "INTERFACE" for v, _ in args[1:2])
                self.add_target(t)
            elif command == "target_link_libraries" and args:
                t = self.targets.get(args[0][0])
                if t is None:
                    continue  # targets made by duel_* functions are linked there
                into = t.public
                for value, ln in args[1:]:
                    if value in ("PUBLIC", "INTERFACE", "LINK_PUBLIC"):
                        into = t.public
                    elif value in ("PRIVATE", "LINK_PRIVATE"):
                        into = t.private
                    else:
                        into.append((expand(value), f"{rel}:{ln}"))

    def claim_headers_by_stem(self):
        # A header that a hand-written target does not list goes with the source of the
        # same name (app/Options.h with Options.cpp).
        for target in self.targets.values():
            for f in list(target.sources):
                if f.endswith(".cpp"):
                    header = f[: -len(".cpp")] + ".h"
                    if header in self.files:
                        target.sources.add(header)

    # ---- the graph ---------------------------------------------------------------------

    def deps(self, target, public_only):
        chosen = target.public if public_only else target.direct()
        return [(d, w) for d, w in chosen if d in self.targets]

    def closures(self):
        passed_on = {}  # what linking a target brings: its public deps, transitively

        def public_closure(name):
            if name in passed_on:
                return passed_on[name]
            seen, stack = set(), [name]
            while stack:
                for d, _ in self.deps(self.targets[stack.pop()], True):
                    if d not in seen:
                        seen.add(d)
                        stack.append(d)
            passed_on[name] = seen
            return seen

        result = {}
        for name, t in self.targets.items():
            reach = set()
            for d, _ in self.deps(t, False):
                reach.add(d)
                reach |= public_closure(d)
            result[name] = reach
        return result

    def check_cycles(self):
        # Tarjan's strongly connected components over the declared edges.
        index, low, on_stack, stack, counter = {}, {}, set(), [], [0]
        components = []

        def visit(v):
            index[v] = low[v] = counter[0]
            counter[0] += 1
            stack.append(v)
            on_stack.add(v)
            for w, _ in self.deps(self.targets[v], False):
                if w not in index:
                    visit(w)
                    low[v] = min(low[v], low[w])
                elif w in on_stack:
                    low[v] = min(low[v], index[w])
            if low[v] == index[v]:
                component = set()
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    component.add(w)
                    if w == v:
                        break
                components.append(component)

        limit = sys.getrecursionlimit()
        sys.setrecursionlimit(max(limit, 10 * len(self.targets) + 100))
        for v in sorted(self.targets):
            if v not in index:
                visit(v)
        sys.setrecursionlimit(limit)

        for component in components:
            start = min(component)
            edges = {d: w for d, w in self.deps(self.targets[start], False)}
            if len(component) == 1 and start not in edges:
                continue
            path = self.path_within(start, component)
            first = self.targets[start]
            where = dict(self.deps(first, False)).get(path[1], first.where)
            self.add_problem(where, f"dependency cycle: {' -> '.join(path)}")

    def path_within(self, start, component):
        # The shortest way from start back to itself inside its component.
        parent, frontier = {start: None}, [start]
        while frontier:
            following = []
            for v in frontier:
                for w, _ in sorted(self.deps(self.targets[v], False)):
                    if w == start:
                        path = [v]
                        while parent[path[-1]] is not None:
                            path.append(parent[path[-1]])
                        return path[::-1] + [start]
                    if w in component and w not in parent:
                        parent[w] = v
                        following.append(w)
            frontier = following
        return [start, start]

    # ---- the checks --------------------------------------------------------------------

    def add_problem(self, where, message):
        file, _, line = where.rpartition(":")
        self.problems.add((file, int(line), message))

    def resolve(self, including, path):
        for candidate in (os.path.join(os.path.dirname(including), path), path):
            candidate = os.path.normpath(candidate).replace(os.sep, "/")
            if candidate in self.files:
                return candidate
        return None

    def owners(self):
        owned = defaultdict(set)
        for name, t in self.targets.items():
            for f in t.sources:
                owned[f].add(name)
        return owned

    def contexts(self, owned):
        """Each file and the targets it is compiled as part of.

        A file a target lists is checked as that target's. A loose header (one no target
        lists, such as a test folder's fixture) is checked as part of every target whose
        files include it, directly or through other loose headers.
        """
        contexts = defaultdict(set)
        for f, names in owned.items():
            contexts[f] |= names
        stack = [(f, n) for f, names in owned.items() for n in names]
        while stack:
            f, name = stack.pop()
            for _, _, path in self.files[f]:
                g = self.resolve(f, path)
                if g is not None and g not in owned and name not in contexts[g]:
                    contexts[g].add(name)
                    stack.append((g, name))
        return contexts

    def module_of(self, path):
        """The target an include names by its path, for platform/<m>/ and game/<m>/."""
        parts = path.split("/")
        if len(parts) >= 3 and parts[0] in ("platform", "game"):
            return f"duel_{parts[0]}_{parts[1]}", f"{parts[0]}/{parts[1]}"
        return None, None

    def check_includes(self):
        closure = self.closures()
        owned = self.owners()
        for f, names in sorted(self.contexts(owned).items()):
            folder = os.path.dirname(f)
            for line, _, path in self.files[f]:
                if self.upward(f, path):
                    continue  # reported as a layer fault, which says more
                module, module_folder = self.module_of(path)
                if module is not None:
                    if module not in self.targets:
                        self.add_problem(
                            f"{f}:{line}",
                            f"{folder} includes {path}, but {module_folder} is no module "
                            f"(it has no duel_module)",
                        )
                        continue
                    providers = {module}
                else:
                    g = self.resolve(f, path)
                    if g is None or g not in owned:
                        continue  # a system header, or a loose header checked on its own
                    providers = owned[g]
                for name in sorted(names):
                    if name in providers or providers & closure[name]:
                        continue
                    self.add_problem(
                        f"{f}:{line}",
                        f"{folder} includes {path}, but {name} does not depend on "
                        f"{' or '.join(sorted(providers))}",
                    )

    @staticmethod
    def upward(f, path):
        """The two layers when an include points up (a platform file naming game/...)."""
        mine, theirs = f.split("/")[0], path.split("/")[0]
        if mine in LAYERS and theirs in LAYERS and LAYERS.index(theirs) < LAYERS.index(mine):
            return mine, theirs
        return None

    def check_include_layers(self):
        for f, includes in sorted(self.files.items()):
            for line, _, path in includes:
                layers = self.upward(f, path)
                if layers:
                    mine, theirs = layers
                    self.add_problem(
                        f"{f}:{line}",
                        f"{os.path.dirname(f)} includes {path}, but {LAYER_NAMES[mine]} never "
                        f"includes {LAYER_NAMES[theirs]} (app -> game -> platform)",
                    )

    def check_declared_layers(self):
        for name, t in sorted(self.targets.items()):
            mine = t.folder.split("/")[0]
            if mine not in LAYERS:
                continue
            for d, where in self.deps(t, False):
                theirs = self.targets[d].folder.split("/")[0]
                if theirs in LAYERS and LAYERS.index(theirs) < LAYERS.index(mine):
                    self.add_problem(
                        where,
                        f"{name} depends on {d}, but {LAYER_NAMES[mine]} never depends on "
                        f"{LAYER_NAMES[theirs]} (app -> game -> platform)",
                    )

    def check_front_end(self):
        brought = {}

        def brings(start):
            # The first desktop-library header that including start pulls in, if any.
            if start not in brought:
                brought[start], seen, stack = None, {start}, [start]
                while stack and brought[start] is None:
                    f = stack.pop()
                    for _, _, path in self.files[f]:
                        g = self.resolve(f, path)
                        if g is None and FRONT_END_HEADER.match(path):
                            brought[start] = path
                            break
                        if g is not None and g not in seen:
                            seen.add(g)
                            stack.append(g)
            return brought[start]

        for f in sorted(self.files):
            if f.startswith(FRONT_END_ALLOWED):
                continue
            for line, bracket, path in self.files[f]:
                g = self.resolve(f, path)
                if g is None:
                    if FRONT_END_HEADER.match(path):
                        self.add_problem(
                            f"{f}:{line}",
                            f"{os.path.dirname(f)} includes {bracket_form(bracket, path)}, but "
                            f"only platform/render and app/ see SDL, OpenGL and Dear ImGui",
                        )
                elif g.startswith(FRONT_END_ALLOWED):
                    seen = brings(g)
                    if seen:
                        self.add_problem(
                            f"{f}:{line}",
                            f"{os.path.dirname(f)} includes {path}, which brings in <{seen}>, "
                            f"but only platform/render and app/ see SDL, OpenGL and Dear ImGui",
                        )

    def check_intended_order(self):
        tier = {m: i for i, names in enumerate(INTENDED_GAME_ORDER) for m in names}
        for name, t in sorted(self.targets.items()):
            if t.kind != "module" or not name.startswith("duel_game_"):
                continue
            module = name[len("duel_game_") :]
            if module not in tier:
                self.add_problem(t.where, f"game/{module} has no place in INTENDED_GAME_ORDER")
                continue
            for d, where in self.deps(t, False):
                if not d.startswith("duel_game_"):
                    continue
                other = d[len("duel_game_") :]
                if other in tier and tier[other] < tier[module]:
                    continue
                self.add_problem(
                    where,
                    f"{name} depends on {d}, which the intended order does not put below "
                    f"game/{module}",
                )


def bracket_form(bracket, path):
    return f"<{path}>" if bracket == "<" else f'"{path}"'


def read_includes(path):
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, text in enumerate(f, 1):
            if "include" not in text:
                continue
            m = INCLUDE.match(text)
            if m:
                out.append((number, m.group(1), m.group(2)))
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.dirname(here), help="the source tree")
    options = parser.parse_args(argv)

    tree = Tree(options.root)
    try:
        tree.read()
    except (CMakeError, OSError, UnicodeDecodeError) as e:
        print(f"check-layering: {e}", file=sys.stderr)
        return 2
    modules = sum(1 for t in tree.targets.values() if t.kind == "module")
    if modules == 0:
        print(f"check-layering: no duel_module() under {tree.root}", file=sys.stderr)
        return 2

    tree.check_cycles()
    tree.check_declared_layers()
    tree.check_include_layers()
    tree.check_includes()
    tree.check_front_end()
    tree.check_intended_order()

    for file, line, message in sorted(tree.problems):
        print(f"{file}:{line}: {message}")
    if tree.problems:
        print(f"check-layering: {len(tree.problems)} fault(s)", file=sys.stderr)
        return 1
    print(
        f"check-layering: {len(tree.files)} files of {modules} modules and "
        f"{len(tree.targets) - modules} other targets include only what they depend on"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
