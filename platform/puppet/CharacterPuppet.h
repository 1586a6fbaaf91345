#pragma once
// CharacterPuppet: the parts of a character body that the shooter uses, collected on the
// body's root object (the default body and each alternative or skin body). A plain
// holder: its fields are set in the body template and it has no behaviour.
//
// Each field reads as the property of the same name with a capital first letter; all but
// the two joint lists can also be written, and SetAnimator replaces the animator. The
// arm lists name the muscles whose joints make the arm, shoulder first (the right arm's
// first three are the aim solver's chain). `meshRenderer` is the object of the body's skin
// mesh until the renderers have a type of their own here.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetPropMuscle.h"

#include <vector>

namespace duel {

class CharacterPuppet : public Component {
  public:
    Ref<GameObject> meshRenderer;
    Ref<Puppet> puppetRig;
    Ref<duel::Animator> animator;
    std::vector<Ref<PuppetMuscle>> armJoints;
    std::vector<Ref<PuppetMuscle>> leftArmJoints;
    Ref<PuppetPropMuscle> headPropMuscle;
    Ref<PuppetPropMuscle> rightHandPropMuscle;
    Ref<PuppetPropMuscle> leftHandPropMuscle;

    GameObject* MeshRenderer() const { return meshRenderer.Get(); }
    void SetMeshRenderer(GameObject* renderer) { meshRenderer = Ref<GameObject>(renderer); }
    Puppet* PuppetRig() const { return puppetRig.Get(); }
    void SetPuppetRig(Puppet* puppet) { puppetRig = Ref<Puppet>(puppet); }
    duel::Animator* Animator() const { return animator.Get(); }
    void SetAnimator(duel::Animator* anim) { animator = Ref<duel::Animator>(anim); }
    const std::vector<Ref<PuppetMuscle>>& ArmJoints() const { return armJoints; }
    const std::vector<Ref<PuppetMuscle>>& LeftArmJoints() const { return leftArmJoints; }
    PuppetPropMuscle* HeadPropMuscle() const { return headPropMuscle.Get(); }
    void SetHeadPropMuscle(PuppetPropMuscle* m) { headPropMuscle = Ref<PuppetPropMuscle>(m); }
    PuppetPropMuscle* RightHandPropMuscle() const { return rightHandPropMuscle.Get(); }
    void SetRightHandPropMuscle(PuppetPropMuscle* m) {
        rightHandPropMuscle = Ref<PuppetPropMuscle>(m);
    }
    PuppetPropMuscle* LeftHandPropMuscle() const { return leftHandPropMuscle.Get(); }
    void SetLeftHandPropMuscle(PuppetPropMuscle* m) {
        leftHandPropMuscle = Ref<PuppetPropMuscle>(m);
    }
};

}  // namespace duel
