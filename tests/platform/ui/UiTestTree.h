#pragma once
// Small builders of UI trees for the UI tests.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/World.h"
#include "platform/events/EditorEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace duel::test {

// A component that records what the wired calls hand it.
class CallLog : public Component {
  public:
    std::vector<std::string> calls;
};

// A wired call that appends `label` to `log`.
inline EditorEvent::Call LogCall(CallLog* log, std::string label) {
    return EditorEvent::Call{
        log, "CallLog.Add",
        [](Object& target, const EventArg& arg) {
            static_cast<CallLog&>(target).calls.push_back(std::get<std::string>(arg));
        },
        std::move(label), false};
}

inline GameObject* MakeCanvas(World& world, const std::string& name = "Canvas",
                              int sortingOrder = 0) {
    GameObject* go = world.CreateGameObject(name);
    go->AddComponent<UiCanvas>()->sortingOrder = sortingOrder;
    return go;
}

// An element pinned at `anchor` of its parent (pivot at its centre), `position`
// from there, of `size`.
inline GameObject* MakeElement(GameObject* parent, const std::string& name, glm::vec2 position,
                               glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f}) {
    GameObject* go = parent->world().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// An element that fills its parent.
inline GameObject* MakePanel(GameObject* parent, const std::string& name) {
    GameObject* go = parent->world().CreateGameObject(name, &parent->transform());
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

inline UiButton* MakeButton(GameObject* parent, const std::string& name,
                            glm::vec2 position = {0.0f, 0.0f}, glm::vec2 size = {300.0f, 120.0f}) {
    GameObject* go = MakeElement(parent, name, position, size);
    go->AddComponent<UiImage>();
    return go->AddComponent<UiButton>();
}

}  // namespace duel::test
