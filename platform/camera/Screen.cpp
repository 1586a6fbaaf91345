/*
 * Stores the screen size, keeping each dimension at least one pixel.
 */
#include "platform/camera/Screen.h"

#include <algorithm>

namespace duel {

Screen::Screen(World& /*world*/) {}

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace duel
