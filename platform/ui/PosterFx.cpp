/*
 * Runs a scale tween on the poster's own transform when it is enabled, and keeps it in pop_ so
 * that disabling can stop it midway.
 */
#include "platform/ui/PosterFx.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiImage.h"

namespace duel {

void PosterFx::SetImage(std::string sprite) {
    if (UiImage* i = image.Get()) i->SetSprite(std::move(sprite));
}

void PosterFx::OnEnable() {
    Transform& t = transform();
    // Set before the tween is made, because its getter reads the start value from this same scale.
    t.SetLocalScale(glm::vec3(startScale, startScale, 1.0f));
    const Ref<Transform> ref(&t);
    pop_ = world()
               .Get<TweenManager>()
               .To<float>([ref] { return ref ? ref->localScale().x : 1.0f; },
                          [ref](float s) {
                              if (ref) ref->SetLocalScale(glm::vec3(s, s, 1.0f));
                          },
                          1.0f, popDuration)
               .SetTarget(this)
               .SetRealTime(realTime)
               .SetEase(Ease::OutBack);
}

void PosterFx::OnDisable() {
    if (pop_.IsActive()) pop_.Kill();
    // A pop cut short would otherwise leave the poster at a partial scale.
    transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace duel
