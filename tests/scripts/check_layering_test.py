#!/usr/bin/env python3
"""scripts/check-layering.py over small trees built for each case.

  check_layering_test.py [path/to/check-layering.py]
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layering.py")

# A clean tree in the repository's shape: two engine modules, two game modules (combat
# uses data), a test of each layer and the program.
CLEAN = {
    "platform/math/CMakeLists.txt": "duel_module(platform math DEPS glm::glm)\n",
    "platform/math/Vec.h": "#pragma once\n#include <glm/vec3.hpp>\n",
    "platform/core/CMakeLists.txt": "# the object model\nduel_module(platform core\n"
    "  DEPS duel_platform_math fmt::fmt)\n",
    "platform/core/World.h": '#pragma once\n#include "platform/math/Vec.h"\n',
    "platform/core/World.cpp": '#include "platform/core/World.h"\n',
    "platform/render/CMakeLists.txt": "duel_module(platform render DEPS duel_platform_core\n"
    "  PRIVATE_DEPS SDL2::SDL2)\n",
    "platform/render/Gl.h": "#pragma once\n#include <GL/glcorearb.h>\n",
    "platform/render/Window.h": "#pragma once\n",
    "platform/render/Window.cpp": '#include <SDL.h>\n#include "platform/render/Gl.h"\n',
    "game/data/CMakeLists.txt": "duel_module(game data DEPS duel_platform_core)\n",
    "game/data/Record.h": '#pragma once\n#include "platform/core/World.h"\n',
    "game/data/Record.cpp": '#include "game/data/Record.h"\n',
    "game/combat/CMakeLists.txt": "duel_module(game combat DEPS duel_game_data)\n",
    "game/combat/Shooter.h": '#pragma once\n#include "game/data/Record.h"\n'
    "inline int Ammo() { return 1; }\n",
    "game/combat/Shooter.cpp": '#include "game/combat/Shooter.h"\n',
    "tests/platform/core/CMakeLists.txt": "duel_test(platform_core DEPS duel_platform_core)\n",
    "tests/platform/core/Scene.h": '#pragma once\n#include "platform/math/Vec.h"\n',
    "tests/platform/core/WorldTest.cpp": '#include "Scene.h"\n#include "platform/core/World.h"\n',
    "tests/game/combat/CMakeLists.txt": "duel_test(game_combat DEPS duel_game_combat)\n",
    "tests/game/combat/ShooterTest.cpp": '#include "game/combat/Shooter.h"\n',
    "app/CMakeLists.txt": "add_executable(duel main.cpp)\n"
    "target_link_libraries(duel PRIVATE duel_game_combat duel_platform_render)\n",
    "app/main.cpp": '#include <SDL.h>\n#include "game/combat/Shooter.h"\n'
    '#include "platform/render/Window.h"\n',
}


def run(files, *arguments):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run(
            [sys.executable, SCRIPT, "--root", root, *arguments],
            capture_output=True,
            text=True,
            timeout=60,
        )
        return done.returncode, done.stdout.splitlines(), done.stderr


class CleanTree(unittest.TestCase):
    def test_passes_with_a_summary(self):
        code, out, err = run(CLEAN)
        self.assertEqual(code, 0, out + [err])
        self.assertEqual(len(out), 1, out)
        self.assertRegex(out[0], r"^check-layering: \d+ files of 5 modules .* depend on$")


class HeaderOnlyUpwardInclude(unittest.TestCase):
    def test_is_named_with_file_line_and_both_modules(self):
        # Builds: only an inline function of combat is used, nothing needs linking.
        files = dict(CLEAN)
        files["game/data/Record.cpp"] = (
            '#include "game/data/Record.h"\n#include "game/combat/Shooter.h"\n'
            "int Charge() { return Ammo(); }\n"
        )
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(
            out,
            [
                "game/data/Record.cpp:2: game/data includes game/combat/Shooter.h, "
                "but duel_game_data does not depend on duel_game_combat"
            ],
        )

    def test_in_a_header_is_named_too(self):
        files = dict(CLEAN)
        files["game/data/Record.h"] += '#include "game/combat/Shooter.h"\n'
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1, out)
        self.assertTrue(out[0].startswith("game/data/Record.h:3: game/data includes"))


class Closure(unittest.TestCase):
    # game/combat includes platform/math, which it reaches only through data and core.
    CASES = [
        ("public all the way", "DEPS duel_platform_core", "DEPS duel_platform_math", None),
        (
            "core links math privately",
            "DEPS duel_platform_core",
            "PRIVATE_DEPS duel_platform_math",
            "duel_game_combat does not depend on duel_platform_math",
        ),
        (
            "data links core privately",
            "PRIVATE_DEPS duel_platform_core",
            "DEPS duel_platform_math",
            "duel_game_combat does not depend on duel_platform_math",
        ),
    ]

    def test_public_deps_pass_on_and_private_ones_do_not(self):
        for name, data, core, fault in self.CASES:
            with self.subTest(name):
                files = dict(CLEAN)
                files["game/data/CMakeLists.txt"] = f"duel_module(game data {data})\n"
                files["platform/core/CMakeLists.txt"] = f"duel_module(platform core {core})\n"
                files["game/combat/Shooter.cpp"] = '#include "platform/math/Vec.h"\n'
                code, out, _ = run(files)
                if fault is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(
                        "game/combat/Shooter.cpp:1: game/combat includes platform/math/Vec.h, "
                        f"but {fault}",
                        out,
                    )

    def test_a_private_dep_is_usable_by_the_module_itself(self):
        files = dict(CLEAN)
        files["game/combat/CMakeLists.txt"] = (
            "duel_module(game combat DEPS duel_game_data PRIVATE_DEPS duel_platform_render)\n"
        )
        files["game/combat/Shooter.cpp"] += '#include "platform/render/Window.h"\n'
        code, out, _ = run(files)
        self.assertEqual(code, 0, out)

    def test_a_test_and_its_loose_header_are_held_to_the_test_deps(self):
        files = dict(CLEAN)
        files["tests/platform/core/CMakeLists.txt"] = (
            "duel_test(platform_core DEPS duel_platform_math)\n"
        )
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(
            out,
            [
                "tests/platform/core/WorldTest.cpp:2: tests/platform/core includes "
                "platform/core/World.h, but test_platform_core does not depend on "
                "duel_platform_core"
            ],
        )
        files["tests/platform/core/CMakeLists.txt"] = CLEAN["tests/platform/core/CMakeLists.txt"]
        files["tests/platform/core/Scene.h"] += '#include "game/data/Record.h"\n'
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1, out)
        self.assertIn("Scene.h:3: tests/platform/core includes game/data/Record.h, but "
                      "test_platform_core does not depend on duel_game_data", out[0])

    def test_an_include_of_a_folder_that_is_no_module(self):
        files = dict(CLEAN)
        files["game/loose/Weapon.h"] = "#pragma once\n"
        files["game/combat/Shooter.cpp"] += '#include "game/loose/Weapon.h"\n'
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertIn("game/loose is no module", "\n".join(out))


class Graph(unittest.TestCase):
    def test_a_cycle_is_named_where_it_is_declared(self):
        files = dict(CLEAN)
        files["game/data/CMakeLists.txt"] = (
            "duel_module(game data\n  DEPS duel_platform_core duel_game_combat)\n"
        )
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        # The order names the upward half of the cycle as well.
        self.assertIn(
            "game/combat/CMakeLists.txt:1: dependency cycle: duel_game_combat -> "
            "duel_game_data -> duel_game_combat",
            out,
        )

    def test_layers_point_downwards(self):
        files = dict(CLEAN)
        files["platform/core/World.cpp"] += '#include "game/data/Record.h"\n'
        files["platform/render/CMakeLists.txt"] = (
            "duel_module(platform render DEPS duel_platform_core duel_game_combat)\n"
        )
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(
            out,
            [
                "platform/core/World.cpp:2: platform/core includes game/data/Record.h, but "
                "the engine never includes the game (app -> game -> platform)",
                "platform/render/CMakeLists.txt:1: duel_platform_render depends on "
                "duel_game_combat, but the engine never depends on the game "
                "(app -> game -> platform)",
            ],
        )


class DesktopLibraries(unittest.TestCase):
    CASES = [
        ("platform/core/World.cpp", "#include <SDL.h>\n", "includes <SDL.h>"),
        ("game/combat/Shooter.cpp", "#include <SDL2/SDL_timer.h>\n", "includes <SDL2/SDL_timer.h>"),
        ("platform/core/World.cpp", '#include "GL/gl.h"\n', 'includes "GL/gl.h"'),
        ("tests/game/combat/ShooterTest.cpp", "#include <imgui.h>\n", "includes <imgui.h>"),
        # Through a render header: the render module itself would not see it.
        (
            "tests/game/combat/ShooterTest.cpp",
            '#include "platform/render/Gl.h"\n',
            "includes platform/render/Gl.h, which brings in <GL/glcorearb.h>",
        ),
    ]

    def test_only_render_and_the_program_see_them(self):
        for path, line, fault in self.CASES:
            with self.subTest(path=path, line=line):
                files = dict(CLEAN)
                files[path] += line
                if path.startswith("tests/"):
                    files["tests/game/combat/CMakeLists.txt"] = (
                        "duel_test(game_combat DEPS duel_game_combat duel_platform_render)\n"
                    )
                code, out, _ = run(files)
                self.assertEqual(code, 1, out)
                self.assertEqual(len(out), 1, out)
                self.assertIn(fault, out[0])
                self.assertIn("only platform/render and app/ see SDL, OpenGL", out[0])


class IntendedOrder(unittest.TestCase):
    def test_a_game_module_may_use_only_the_tiers_below_its_own(self):
        files = dict(CLEAN)
        # Declared and included alike, so only the order is wrong: the level flow sits
        # above combat, never below it.
        files["game/flow/CMakeLists.txt"] = "duel_module(game flow DEPS duel_platform_core)\n"
        files["game/flow/Level.h"] = "#pragma once\n"
        files["game/combat/CMakeLists.txt"] = (
            "duel_module(game combat DEPS duel_game_data duel_game_flow)\n"
        )
        files["game/combat/Shooter.cpp"] += '#include "game/flow/Level.h"\n'
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(
            out,
            [
                "game/combat/CMakeLists.txt:1: duel_game_combat depends on "
                "duel_game_flow, which the intended order does not put below game/combat"
            ],
        )

    def test_a_module_the_order_does_not_place_is_named(self):
        files = dict(CLEAN)
        files["game/extras/CMakeLists.txt"] = "duel_module(game extras DEPS duel_platform_core)\n"
        files["game/extras/Extra.h"] = "#pragma once\n"
        code, out, _ = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(
            out, ["game/extras/CMakeLists.txt:1: game/extras has no place in INTENDED_GAME_ORDER"]
        )


class Unreadable(unittest.TestCase):
    def test_a_tree_without_modules_or_with_a_broken_list_exits_2(self):
        for name, files in [
            ("no modules", {"platform/core/World.h": "#pragma once\n"}),
            ("unclosed call", {**CLEAN, "platform/math/CMakeLists.txt": "duel_module(platform\n"}),
        ]:
            with self.subTest(name):
                code, out, err = run(files)
                self.assertEqual(code, 2, out)
                self.assertTrue(err.startswith("check-layering: "), err)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1].endswith(".py"):
        SCRIPT = sys.argv.pop(1)
    unittest.main()
