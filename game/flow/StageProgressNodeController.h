#pragma once
// StageProgressNodeController: one node of the stage progress bar, standing for the
// stage whose index is ProgressNodeValue.
//
// UpdateState(progress) shows where the level is relative to this stage, through
// the node's animator triggers "unreached", "active" and "completed" and its icon:
// the stage kind's icon (orignalIcon) until the stage is won, then completeIcon
// when there is one. A node that is complete stays so while progress moves on;
// progress 0 (a new level) looks at every node again. Without an animator the
// node does nothing.
//
// Icons are Sprite assets (owned by the AssetDatabase); the image shows a sprite
// by its name.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Animator;
class UiImage;
struct Sprite;

class StageProgressNodeController : public Component {
  public:
    Ref<Animator>
        progressNodeAnimator;  // unset: the one on the same object (first frame or first update)
    Ref<UiImage> iconImage;
    int ProgressNodeValue = 0;  // the node's stage index
    const Sprite* completeIcon = nullptr;
    const Sprite* orignalIcon = nullptr;
    bool isComplete = false;

    // The sprite the image shows (null for none).
    const Sprite* ProgressNodeIcon() const { return shownIcon_; }
    // Shows `icon` and remembers it as orignalIcon.
    void SetProgressNodeIcon(const Sprite* icon);

    void UpdateState(int progress);

    void Start() override;

  private:
    void Show(const Sprite* icon);
    void FindAnimator();

    const Sprite* shownIcon_ = nullptr;
};

}  // namespace duel
