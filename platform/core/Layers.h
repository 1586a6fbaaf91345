#pragma once
// The 32 named layers of a World. Layer names come from data; these are the
// defaults every scene can rely on.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace duel {

class Layers {
  public:
    static constexpr int kCount = 32;
    Layers();
    // The layer's index, or -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    void SetName(int layer, std::string name);
    // A mask of the named layers (unknown names are skipped).
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

  private:
    std::array<std::string, kCount> names_;
};

}  // namespace duel
