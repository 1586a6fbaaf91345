/*
 * Builds a small project.json for a fixture by copying the "layers" value out of the shipped
 * project and pairing it with the caller's scene list.
 */
#include "tests/support/ShippedProject.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/ShippedAssets.h"

namespace duel::test {

void WriteProjectWithShippedLayers(const std::filesystem::path& root,
                                   const std::vector<std::string>& scenes) {
    const std::filesystem::path shipped = ShippedAssets() / "project.json";
    std::ifstream in(shipped);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json project =
        nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false,
                              /*ignore_comments=*/true);
    // With exceptions off, a parse failure gives a discarded value that is not an object, so this
    // check covers a missing, empty or malformed file too.
    if (!project.is_object() || !project.contains("layers"))
        throw std::runtime_error(shipped.string() + " gives no \"layers\"");
    const nlohmann::json own = {{"scenes", scenes}, {"layers", project["layers"]}};
    std::filesystem::create_directories(root);
    std::ofstream(root / "project.json") << own.dump(2);
}

}  // namespace duel::test
