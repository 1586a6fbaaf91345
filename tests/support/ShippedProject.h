#pragma once
// For fixtures that load an assets root of their own made of parts of the shipped one:
// writes `root`/project.json with the shipped project's layer names (the shipped
// templates and scenes name layers by them) and the fixture's own build list.

#include <filesystem>
#include <string>
#include <vector>

namespace duel::test {

void WriteProjectWithShippedLayers(const std::filesystem::path& root,
                                   const std::vector<std::string>& scenes = {});

}  // namespace duel::test
