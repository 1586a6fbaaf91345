#pragma once
// RenderTarget: an offscreen framebuffer (colour and depth) of a chosen size, to
// draw a frame at a size other than the window's (screenshots, thumbnails, tests)
// and read it back. Made, used and destroyed with its GL context current.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Image.h"

namespace duel {

class RenderTarget {
  public:
    // Null, with the reason in `error`, for a size the driver refuses.
    static std::unique_ptr<RenderTarget> Create(glm::ivec2 size, std::string* error = nullptr);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 size() const { return size_; }
    // Draws (and reads) go to this target until Unbind, which returns them to the
    // window's default framebuffer.
    void Bind() const;
    static void Unbind();
    // What was drawn into it, rows from the top.
    Image ReadPixels() const;

  private:
    RenderTarget() = default;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace duel
