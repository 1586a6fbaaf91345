/*
 * Derives a canvas's scale and size from the current screen size on each call, storing neither.
 */
#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/UiService.h"

namespace duel {

float UiCanvas::ScaleFactor() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const glm::vec2 screen = world().Get<UiService>().screenSize();
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 2160 x 1920 screen against 1080 x 1920 at match 0.5, the logs are 1 and 0, so the
    // factor is about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 UiCanvas::size() const {
    return world().Get<UiService>().screenSize() / ScaleFactor();
}

}  // namespace duel
