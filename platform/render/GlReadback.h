#pragma once
// Internal to the render module: reads the bound read framebuffer into an Image.

#include "platform/render/Image.h"

namespace duel {

// The read framebuffer's colour, `width` x `height` pixels from the bottom-left
// corner, as an opaque RGBA image with rows from the top. A GL context must be current.
Image ReadBoundFramebuffer(int width, int height);

}  // namespace duel
