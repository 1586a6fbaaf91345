/*
 * Clamps the fill when stored and again when read, since fillAmount can be written directly.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

namespace duel {

void UiImage::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float UiImage::ShownFill() const {
    return type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

}  // namespace duel
