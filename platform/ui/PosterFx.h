#pragma once
// PosterFx: a reward poster that pops in: each time its object is enabled it grows
// from `startScale` to its full size over `popDuration` seconds (real time with
// `realTime`, so slow motion does not slow it) with an overshoot. SetImage puts a
// picture (a sprite name) on its `image`.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace duel {

class UiImage;

class PosterFx : public Component {
  public:
    Ref<UiImage> image;
    float startScale = 0.4f;
    float popDuration = 0.35f;
    bool realTime = true;

    void SetImage(std::string sprite);

    void OnEnable() override;
    void OnDisable() override;

  private:
    Tween pop_;
};

}  // namespace duel
