#pragma once
// Checks of `duel`'s command-line values, run by CLI11 as it parses: a bad value
// stops the program with CLI11's usage exit code and one line naming the option
// and what it takes.

#include <filesystem>

#include <CLI/CLI.hpp>

namespace duel::app {

// The highest level a command line may ask for. The game keeps its level in an
// int32 var that grows by one per level won; this leaves it room to grow.
inline constexpr int kMaxCommandLineLevel = 1'000'000;

// A whole number from `low` to `high`, written as CLI11 reads ints.
CLI::Validator WholeNumberFrom(int low, int high);
// A whole number of at least 0 (an unsigned option would wrap a negative one).
CLI::Validator NotNegative();
// A folder, or a path where one can be made: not empty and not an existing file.
CLI::Validator SaveFolder();
// The name of a powerup of the assets folder `assetsDir` (read when the value is checked,
// so an --assets given anywhere on the line counts; it must outlive the parse); the
// refusal lists the known ones.
CLI::Validator KnownPowerup(const std::filesystem::path& assetsDir);

}  // namespace duel::app
