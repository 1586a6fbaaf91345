/*
 * Holds pixels as one tightly packed block of RGBA bytes and moves them to and from PNG files. A
 * pixel's offset is (y x width + x) x 4, which At, Set and the row swap all build on. Saving and
 * loading report failure through the return value, with the reason in an optional string.
 */
#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace duel {

// The byte count uses the clamped members, which are declared before bytes_ and so are set first:
// -5 x 10 gives 0 bytes, not a huge size.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u) {
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Rgba8 Image::At(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "Image::At out of range");
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          4u;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void Image::Set(int x, int y, Rgba8 color) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "Image::Set out of range");
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          4u;
    bytes_[i] = color.r;
    bytes_[i + 1] = color.g;
    bytes_[i + 2] = color.b;
    bytes_[i + 3] = color.a;
}

void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4u;
    std::vector<std::uint8_t> swap(row);
    // The two indices meet in the middle: 5 rows swap 0 with 4 and 1 with 3, and row 2 stays. An
    // empty image starts with bottom at -1 and swaps nothing.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = bytes_.data() + static_cast<std::size_t>(top) * row;
        std::uint8_t* b = bytes_.data() + static_cast<std::size_t>(bottom) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write " + path.string() + ": " + why;
        return false;
    };
    if (empty()) return fail("the image is empty");
    // Encoded in memory, then written here: stb's own file writer does not check its
    // writes, and a full disk passed for a saved picture.
    std::string png;
    const int encoded = stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &png, width_, height_, 4, bytes_.data(), width_ * 4);
    if (!encoded) return fail("the picture could not be encoded");
    // Cleared so that a nonzero value further down comes from these file calls and not from
    // earlier work.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail(std::strerror(errno));
    // fwrite may only fill the stdio buffer; the flush makes a failing disk show up here.
    const bool written =
        std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Kept now because fclose may overwrite errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // If the write went well, the failure is fclose's and errno is its own.
        const int e = written ? errno : writeErrno;
        return fail(e != 0 ? std::strerror(e) : "the file refused the write");
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string* error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes stb return four channels whatever the file holds, so the data is w x h x 4
    // bytes, just what the Image below allocates.
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read " + path.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.bytes_.data(), data, image.bytes_.size());
    stbi_image_free(data);
    return image;
}

int ChannelDistance(Rgba8 a, Rgba8 b) {
    // The bytes are promoted to int before subtracting, so 10 - 250 is -240 and counts as 240
    // instead of wrapping.
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace duel
