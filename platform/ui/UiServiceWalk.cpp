// UiService: walking the trees (layout, frames, canvas groups) and hit-testing.

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"

namespace duel {

namespace {

// Gives null for a disabled component as well as a missing one, so the walk treats both alike: an
// object whose canvas is disabled is framed as an ordinary child.
template <class T>
T* Enabled(const GameObject& go) {
    T* c = go.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Copied for each node, so what a node changes reaches its descendants but not its siblings.
struct WalkState {
    UiFrame frame;
    CanvasGroupState groups;
    float factor = 1.0f;  // screen pixels per canvas unit
};

// Adds a node before its children, and children in sibling order; HitTest relies on this order to
// find the topmost element.
void WalkNode(GameObject& go, const WalkState& parent, UiCanvas& root, int depth,
              std::vector<UiElement>& out) {
    // Leaving here skips the whole subtree, not just this object.
    if (!go.activeInHierarchy() || go.destroyQueued()) return;
    WalkState state = parent;
    UiCanvas* canvas = Enabled<UiCanvas>(go);
    // A nested canvas starts a fresh frame and factor, but its elements keep the outermost canvas
    // as `root`.
    if (canvas) {
        state.frame = RootFrame(canvas->size());
        state.factor = canvas->ScaleFactor();
    } else {
        state.frame = ChildFrame(parent.frame, go);
    }
    if (const CanvasGroup* g = Enabled<CanvasGroup>(go)) state.groups = state.groups.Then(*g);
    // Place the children before their frames are made from their fields.
    if (LayoutGroup* layout = Enabled<LayoutGroup>(go)) layout->Arrange(state.frame.local.size());

    UiElement e;
    e.object = &go;
    e.canvas = &root;
    e.rectTransform = Enabled<RectTransform>(go);
    e.image = Enabled<UiImage>(go);
    e.text = Enabled<UiText>(go);
    e.progressBar = Enabled<UiProgressBar>(go);
    e.button = Enabled<UiButton>(go);
    e.popup = Enabled<PopupView>(go);
    e.prizeWheel = Enabled<PrizeWheel>(go);
    e.canvasRect = state.frame.CanvasRect();
    // With a factor of 2, a canvas rect from (10, 20) to (110, 70) becomes (20, 40) to (220, 140)
    // on screen.
    e.screenRect = {e.canvasRect.min * state.factor, e.canvasRect.max * state.factor};
    e.alpha = state.groups.alpha;
    e.interactable = state.groups.interactable;
    e.blocksRaycasts = state.groups.blocksRaycasts;
    e.depth = depth;
    out.push_back(e);

    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        WalkNode(t.GetChild(i)->gameObject(), state, root, depth + 1, out);
}

// `interactable` plays no part here, so an element that is not interactable still takes the tap
// and covers what lies below it.
bool TakesTaps(const UiElement& e) {
    if (!e.blocksRaycasts) return false;
    return e.button || (e.image && e.image->raycastTarget) || (e.text && e.text->raycastTarget);
}

// The nearest enabled button at or above `go`, within its tree.
UiButton* HandlerOf(GameObject& go, const UiCanvas& root) {
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        if (UiButton* b = Enabled<UiButton>(t->gameObject())) return b;
        // Tested after the button, so a button on the root canvas itself still counts.
        if (&t->gameObject() == &root.gameObject()) break;
    }
    return nullptr;
}

}  // namespace

std::vector<UiCanvas*> UiService::Canvases() const {
    std::vector<UiCanvas*> roots;
    for (UiCanvas* c : world_.FindObjectsOfType<UiCanvas>()) {
        // Nested canvases are left out because WalkNode reaches them from their root; listing them
        // would add their elements twice.
        if (c->enabled() && RootCanvasOf(c->gameObject()) == c) roots.push_back(c);
    }
    // Canvases with equal order stay as found: A, B, C with orders 1, 0, 1 become B, A, C.
    std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

std::vector<UiElement> UiService::Walk() {
    std::vector<UiElement> out;
    for (UiCanvas* canvas : Canvases()) {
        // A canvas's own placement is its root frame; what the groups above it do still counts.
        WalkState above;
        if (const Transform* parent = canvas->transform().parent()) {
            above.groups = CanvasGroup::EffectiveOf(parent->gameObject());
        }
        WalkNode(canvas->gameObject(), above, *canvas, 0, out);
    }
    return out;
}

void UiService::UpdateLayout() {
    // The elements are dropped; what is wanted is the Arrange calls made on the way.
    Walk();
}

UiHit UiService::HitTest(const std::vector<UiElement>& elements, glm::vec2 point) const {
    // Backwards, so higher canvases, later siblings and children come before what they cover.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!TakesTaps(*it) || !it->screenRect.Contains(point)) continue;
        // The first taker ends the search even when its handler is null, so a plain raycast image
        // shields the buttons beneath it.
        return UiHit{it->object, HandlerOf(*it->object, *it->canvas)};
    }
    return {};
}

UiHit UiService::HitTest(glm::vec2 screenPoint) {
    return HitTest(Walk(), screenPoint);
}

}  // namespace duel
