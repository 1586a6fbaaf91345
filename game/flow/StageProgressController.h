#pragma once
// StageProgressController: the stage progress bar, a row of nodes, one per stage of
// the current level with its stage kind's icon, and a bar between them that fills
// as stages are won.
//
// On its first frame it builds the nodes for the current stage list. The bar
// must be rebuilt (BuildStageProgress) whenever the level's stage list is rebuilt
// and set (SetProgress()) whenever the stage index changes: with `followStages`
// on (the default) it does both itself while enabled, on every write of
// `levelStages` and `currentStage`; data bindings may call them as well.
//
// Nodes are instances of progressNodeTemplate under progressNodesParent; removing
// them destroys every object under that parent (at the end of the frame). A level
// of a single stage shows no bar. Icons are Sprite assets of the AssetDatabase.

#include <vector>

#include "game/data/LevelStages.h"
#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class StageProgressNodeController;
class UiProgressBar;
struct Sprite;

class StageProgressController : public Component {
  public:
    std::vector<Ref<StageProgressNodeController>>
        progressNodes;  // in stage order; a new list on the first frame
    Ref<Transform> progressNodesParent;
    TemplateRef progressNodeTemplate;
    Ref<UiProgressBar> progressor;
    SharedRef<LevelStages> levelStages;
    SharedRef<int> currentStage{0};
    const Sprite* completeIcon = nullptr;
    bool followStages = true;

    // The node count - 1.
    int MaxProgressValue() const { return static_cast<int>(progressNodes.size()) - 1; }

    // Removes the nodes, adds one per stage of levelStages, sets the progress to 0
    // and hides the bar for fewer than two nodes.
    void BuildStageProgress();
    // The bar's maximum := MaxProgressValue; a progress above 0 animates the bar to
    // it, 0 or below sets it at once; then every node UpdateState(progress).
    void SetProgress(int progress);
    // With the current stage index.
    void SetProgress();
    // The nodes' parent is inactive and the bar's own image disabled exactly when `hide`.
    void Hide(bool hide);
    // A node for stage `value` of kind `type` (null: no icon), appended.
    void AddProgressNode(int value, const StageType* type);
    void RemoveAllProgressNodes();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Connection stagesChanged_;
    Connection stageChanged_;
    bool started_ = false;
};

}  // namespace duel
