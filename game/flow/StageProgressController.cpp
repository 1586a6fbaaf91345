/*
 * Builds one node per stage and moves the bar and the nodes together as progress changes. Start
 * makes the first build; after that, signal handlers connected in OnEnable rebuild on a new stage
 * list and update on a new stage index. The node list sets the bar's maximum, so nodes must be in
 * place before progress is set.
 */
#include "game/flow/StageProgressController.h"

#include "game/flow/StageProgressNodeController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"

namespace duel {

void StageProgressController::Start() {
    progressNodes.clear();
    started_ = true;
    BuildStageProgress();
}

void StageProgressController::OnEnable() {
    if (!followStages) return;
    // Before the first frame the bar is built by Start; afterwards every write counts.
    stagesChanged_ = levelStages.OnChangedAny([this] {
        // Start has yet to build the first row, so earlier writes are ignored; Start reads the
        // list as it then stands.
        if (started_) BuildStageProgress();
    });
    stageChanged_ = currentStage.OnChangedAny([this] {
        if (started_) SetProgress();
    });
}

void StageProgressController::OnDisable() {
    stagesChanged_.Disconnect();
    stageChanged_.Disconnect();
}

void StageProgressController::BuildStageProgress() {
    RemoveAllProgressNodes();
    const std::vector<const StageType*> stages =
        levelStages.Value().stages;  // a copy: adding nodes may write vars
    for (std::size_t i = 0; i < stages.size(); ++i) AddProgressNode(static_cast<int>(i), stages[i]);
    // Comes after the nodes are added, because it takes the maximum from their count: three stages
    // give a maximum of 2, so the bar is full on reaching the last stage.
    SetProgress(0);
    Hide(progressNodes.size() < 2);
}

void StageProgressController::AddProgressNode(int value, const StageType* type) {
    GameObject* made =
        world().Get<AssetDatabase>().Instantiate(progressNodeTemplate, progressNodesParent.Get());
    if (!made) return;
    auto* node = made->GetComponentInChildren<StageProgressNodeController>(true);
    if (!node) {
        log::Warning("Stage progress node \"{}\" has no StageProgressNodeController", made->name());
        return;
    }
    node->ProgressNodeValue = value;
    node->SetProgressNodeIcon(type ? type->StageTypeIcon() : nullptr);
    node->completeIcon = completeIcon;
    progressNodes.emplace_back(node);
}

void StageProgressController::RemoveAllProgressNodes() {
    // The list is emptied even without a parent, so later updates cannot reach the old nodes.
    progressNodes.clear();
    Transform* parent = progressNodesParent.Get();
    if (!parent) return;
    // Objects go at the end of the frame, so childCount and the indices hold still during this
    // loop.
    for (int i = 0; i < parent->childCount(); ++i)
        world().Destroy(&parent->GetChild(i)->gameObject());
}

void StageProgressController::SetProgress(int progress) {
    if (UiProgressBar* bar = progressor.Get()) {
        bar->SetMaxValue(static_cast<float>(MaxProgressValue()));
        if (progress > 0)
            bar->AnimateTo(static_cast<float>(progress));
        else
            bar->SetValue(static_cast<float>(progress));
    }
    for (const Ref<StageProgressNodeController>& node : progressNodes) {
        // Nodes are held weakly; one destroyed elsewhere is skipped.
        if (StageProgressNodeController* n = node.Get()) n->UpdateState(progress);
    }
}

void StageProgressController::SetProgress() {
    SetProgress(currentStage.Value());
}

void StageProgressController::Hide(bool hide) {
    if (Transform* parent = progressNodesParent.Get()) parent->gameObject().SetActive(!hide);
    if (UiImage* image = gameObject().GetComponent<UiImage>()) image->SetEnabled(!hide);
}

}  // namespace duel
