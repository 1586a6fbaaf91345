#pragma once
// Image: an 8-bit RGBA picture held in memory, rows from the top down (the order
// PNG files and people read them). Frames read back from the GPU arrive as Images;
// SavePng writes one out for screenshots and reviews.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace duel {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class Image {
  public:
    Image() = default;
    // A width x height image (sizes below 0 read as 0) filled with `fill`.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // width x height x 4 bytes, row after row from the top.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

    // The pixel at column x, row y counted from the top; x and y must be in range.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 color);

    // Mirrors the rows (GL reads frames bottom row first).
    void FlipRows();

    // Writes a PNG. On failure returns false and, when `error` is given, says why
    // (naming the file).
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;
    // Reads a PNG (any bit depth and channel count, converted to RGBA8); empty, with
    // the reason in `error`, when the file is missing or not a readable image.
    static std::optional<Image> LoadPng(const std::filesystem::path& path,
                                        std::string* error = nullptr);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// The largest difference of any channel between two pixels (0 to 255).
int ChannelDistance(Rgba8 a, Rgba8 b);

}  // namespace duel
