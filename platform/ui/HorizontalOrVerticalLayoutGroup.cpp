/*
 * Works in two passes: the first sums preferred sizes and flexible weights along the main axis,
 * the second turns them into slots and places each child. Axes are vector indexes, so the same
 * code serves rows and columns.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace duel {

namespace {
const LayoutElement* ElementOf(const RectTransform& rt) {
    const LayoutElement* le = rt.gameObject().GetComponent<LayoutElement>();
    return le && le->enabled() ? le : nullptr;
}

float Preferred(const RectTransform& rt, glm::vec2 current, int axis) {
    if (const LayoutElement* le = ElementOf(rt)) {
        const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // A negative preferred size counts as unset and falls back to the current size; zero is a
        // real size.
        if (p >= 0.0f) return p;
    }
    return current[axis];
}

float Flexible(const RectTransform& rt, int axis) {
    if (const LayoutElement* le = ElementOf(rt))
        return std::max(0.0f, axis == 0 ? le->flexibleWidth : le->flexibleHeight);
    return 0.0f;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(glm::vec2 inner,
                                                      const std::vector<Child>& children) {
    // Also keeps the unsigned n - 1 below from wrapping.
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Alignment fractions in top-left-origin offsets (x right, y down).
    const float align[2] = {AlignmentX(childAlignment), AlignmentFromTop(childAlignment)};

    const std::size_t n = children.size();
    std::vector<float> preferred(n);
    std::vector<float> flexible(n);
    float total = spacing * static_cast<float>(n - 1);
    float totalFlexible = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        preferred[i] = Preferred(*children[i].rect, children[i].size, main);
        flexible[i] = Flexible(*children[i].rect, main);
        if (expand[main]) flexible[i] = std::max(flexible[i], 1.0f);
        total += preferred[i];
        totalFlexible += flexible[i];
    }
    const float free = inner[main] - total;
    // Slots only grow: when the children overflow, free is negative and they keep their preferred
    // sizes.
    const bool share = free > 0.0f && totalFlexible > 0.0f;
    // With a negative free the block starts before the padded area: free -40 at a fraction of 0.5
    // starts at -20, overflowing equally at both ends.
    float position = share ? 0.0f : free * align[main];

    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = reverseArrangement ? n - 1 - k : k;
        const Child& c = children[i];
        // For example, 300 inner, preferred 100 and 50, spacing 10 leave 140 free; weights 1 and 3
        // give slots of 135 and 155.
        const float slot = preferred[i] + (share ? free * flexible[i] / totalFlexible : 0.0f);

        glm::vec2 size;
        size[main] = control[main] ? slot : c.size[main];
        if (control[cross]) {
            const bool fill = expand[cross] || Flexible(*c.rect, cross) > 0.0f;
            size[cross] = fill ? inner[cross] : Preferred(*c.rect, c.size, cross);
        } else {
            size[cross] = c.size[cross];
        }

        glm::vec2 offset;
        // The second term is zero for a controlled child, whose size is its slot.
        offset[main] = position + (slot - size[main]) * align[main];
        offset[cross] = (inner[cross] - size[cross]) * align[cross];
        Place(*c.rect, paddingStart() + offset, size);
        // Advances by the slot, not the child's size, so an uncontrolled child does not shift
        // those after it.
        position += slot + spacing;
    }
}

}  // namespace duel
