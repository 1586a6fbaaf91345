#pragma once
// The World's 32 layers by name: the one table of layer names. Scenes and templates
// name an object's layer through it, game code asks it for masks, and physics reads it
// when it needs a name (physics itself keeps only which layer numbers collide). The
// game's names are data: the "layers" of project.json, read when the assets load.
//
// A fresh table, which is what a World without data (most tests) has, names only the
// layers the engine itself gives a meaning to by number: 0 "Default", where every new
// object starts, and 2 "Ignore Raycast", which queries skip unless told otherwise. Any
// other name would be the game's, which the engine must not know: a test that needs a
// game layer names it, or loads the game's project file.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace duel {

class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    Layers();

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    // Default and Ignore Raycast: their names are the engine's, not data's.
    static bool IsBuiltIn(int layer) { return layer == kDefault || layer == kIgnoreRaycast; }

    // The layer's index, or -1 for an unknown (or empty) name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer or one outside 0..31.
    const std::string& LayerToName(int layer) const;
    // Names `layer`, or says why not, leaving the table as it was: a layer outside
    // 0..31, an empty name, a name another layer has, another name for a built-in
    // layer. Empty when named (giving a layer the name it has is no fault).
    [[nodiscard]] std::string SetName(int layer, std::string name);
    // A mask of the named layers (unknown names are skipped).
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    bool operator==(const Layers&) const = default;

  private:
    std::array<std::string, kCount> names_;
};

}  // namespace duel
