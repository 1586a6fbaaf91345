#pragma once
// PowerUpOptionUI: one choice slot of the selection screen: the powerup's icon, the
// rewarded-video marker (shown on the last slot only) and the powerup's name.

#include "game/reactive/StyledUiTextComponent.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiImage.h"

namespace duel {

struct PowerUpOptionUI {
    Ref<UiImage> icon;
    Ref<UiImage> rvIcon;
    StyledUiTextComponent text;
};

}  // namespace duel
