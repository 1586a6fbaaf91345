#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"

namespace duel {

void LayoutGroup::Apply() {
    Arrange(FrameOf(gameObject()).local.size());
}

void LayoutGroup::Arrange(glm::vec2 size) {
    std::vector<Child> children;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        GameObject& go = self.GetChild(i)->gameObject();
        if (!go.activeInHierarchy()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt || !rt->enabled()) continue;
        if (const LayoutElement* le = go.GetComponent<LayoutElement>();
            le && le->enabled() && le->ignoreLayout) {
            continue;
        }
        // The size the child has in this group now: its anchored span plus its delta.
        const glm::vec2 childSize = size * (rt->anchorMax - rt->anchorMin) + rt->sizeDelta;
        children.push_back(Child{rt, childSize});
    }
    const glm::vec2 inner{std::max(0.0f, size.x - paddingLeft - paddingRight),
                          std::max(0.0f, size.y - paddingTop - paddingBottom)};
    ArrangeChildren(inner, children);
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The slot's top-left is at (offset.x, -offset.y) from the group's top-left; the pivot sits
    // inside it.
    child.anchoredPosition = {offset.x + child.pivot.x * size.x,
                              -(offset.y + (1.0f - child.pivot.y) * size.y)};
}

}  // namespace duel
