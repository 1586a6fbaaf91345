#pragma once
// Writing one of the program's output files (a summary, a table, a chart) whole,
// with every failure reported: a full disk shows only as the file is flushed or
// closed, so both are checked.

#include <filesystem>
#include <string>
#include <string_view>

namespace duel::app {

// Replaces `path` with `text`. False, with `error` naming the file and the reason
// ("cannot write <what> '<path>': <why>"), when any step fails. `what` may be empty.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view text,
                     std::string_view what, std::string& error);

}  // namespace duel::app
