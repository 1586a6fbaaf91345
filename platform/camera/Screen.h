#pragma once
// Screen: the size of the game's screen in pixels, set by the front end (the desktop
// window, or the headless driver). Cameras take their aspect ratio from it and
// screen positions (touches, WorldToScreenPoint) are pixels on it, with the origin
// at the bottom-left corner and y going up.
//
// Until the front end says otherwise it is a 1080 x 1920 portrait phone screen, so
// headless runs and tests see the proportions the game was laid out for.

#include <glm/vec2.hpp>

#include "platform/core/WorldService.h"

namespace duel {

class Screen : public WorldService {
  public:
    explicit Screen(World& world);

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Sizes below one pixel are raised to one (a minimised window must not divide by zero).
    void SetSize(int width, int height);

  private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace duel
