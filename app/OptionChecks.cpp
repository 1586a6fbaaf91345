/*
 * Builds the CLI11 validators for the command line's values. Each wraps a function that gets the
 * option's raw text and returns an empty string to accept it, or the refusal to print. They judge
 * the text and leave it unchanged; turning it into the option's own type stays CLI11's work.
 */
#include "app/OptionChecks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/session/TesterPowerup.h"

namespace duel::app {

CLI::Validator WholeNumberFrom(int low, int high) {
    const std::string valid =
        "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, valid](const std::string& input) -> std::string {
            // Read into 64 bits so that a number past int's range, such as 3000000000, reaches the
            // bounds check intact.
            std::int64_t value = 0;
            if (!CLI::detail::lexical_cast(input, value) || value < low || value > high)
                return valid + " (got '" + input + "')";
            return {};
        },
        "INT in [" + std::to_string(low) + " - " + std::to_string(high) + "]");
}

CLI::Validator NotNegative() {
    return CLI::Validator(
        [](const std::string& input) -> std::string {
            // strtoull, which CLI11 reads unsigned ints with, takes "-1" as 2^64-1.
            const auto first = input.find_first_not_of(" \t\n");
            const bool minus = first != std::string::npos && input[first] == '-';
            std::int64_t value = 0;
            // "-5" is refused and so is "-x"; "-0" reads as 0 and passes. Text without a minus,
            // even "abc", passes here and is left to the option's own conversion.
            const bool negative = minus && !(CLI::detail::lexical_cast(input, value) && value == 0);
            if (negative) return "must not be negative (got '" + input + "')";
            return {};
        },
        "");
}

CLI::Validator SaveFolder() {
    return CLI::Validator(
        [](const std::string& input) -> std::string {
            if (input.empty()) return "names no folder";
            std::error_code ec;
            // A path that does not exist yet gets a not-found status and passes.
            const auto status = std::filesystem::status(input, ec);
            if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
                return "'" + input + "' is a file, not a folder";
            return {};
        },
        "");
}

CLI::Validator KnownPowerup(const std::filesystem::path& assetsDir) {
    return CLI::Validator(
        [&assetsDir](const std::string& input) -> std::string {
            const std::vector<std::string> known = PowerupNamesInFolder(assetsDir);
            if (std::find(known.begin(), known.end(), input) != known.end()) return {};
            return "no powerup '" + input + "' in " + assetsDir.string() +
                   "; known: " + (known.empty() ? std::string("none") : JoinNames(known));
        },
        "NAME");
}

}  // namespace duel::app
