#pragma once
// LayoutElement: what a child tells the layout group that places it.
//
// `ignoreLayout` keeps the group's hands off the child (it stays where its own
// RectTransform puts it). `preferredWidth`/`preferredHeight` (canvas units) are
// the sizes a group that controls the child's size gives it before sharing out
// free space; negative means "its current size". `flexibleWidth`/
// `flexibleHeight` are the child's shares of the free space along the group's
// axis (negative or 0: none). A disabled LayoutElement counts as absent.

#include "platform/core/Component.h"

namespace duel {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace duel
