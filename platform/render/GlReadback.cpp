#include "platform/render/GlReadback.h"

#include "platform/render/Gl.h"

namespace duel {

Image ReadBoundFramebuffer(int width, int height) {
    Image image(width, height);
    if (image.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    // Screens are opaque: whatever the framebuffer keeps in alpha (blending writes
    // partial values into it) is not part of the picture.
    std::vector<std::uint8_t>& bytes = image.bytes();
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    image.FlipRows();
    return image;
}

}  // namespace duel
