// ShooterController: mounting weapons and headwear on the body's prop muscles, and
// changing bodies and skins, keeping the aim solver, the muzzle and the trajectory line
// on whatever body and weapon are current. Mounting happens with the Puppet component
// switched off and on again right after, so that the ragdoll picks the new prop up.

#include "game/combat/ShooterController.h"

#include <algorithm>

#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/ShooterInternal.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterWholeSkin.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/combat/WeaponRepresentation.h"
#include "game/data/HeadwearAsset.h"
#include "game/data/WeaponAsset.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/Puppet.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Collider.h"

namespace duel {

using namespace shooter_internal;

namespace {

// A template's instance in the shooter's own scene (at its root), so that it lives as
// long as the shooter's scene and not the scene that happens to be active.
GameObject* InstantiateBeside(World& world, TemplateRef t, Transform& shooter) {
    if (!t) return nullptr;
    GameObject* made = world.Get<AssetDatabase>().Instantiate(t, &shooter);
    if (made) made->transform().SetParent(nullptr, true);
    return made;
}

void PutOnFallingLayer(World& world, GameObject* object) {
    const int layer = world.layers().NameToLayer(ShooterController::FALLING_OBJECT_LAYER_NAME);
    if (object && layer >= 0) object->SetLayer(layer);
}

void DestroyProp(World& world, PuppetProp* prop) {
    if (!prop) return;
    if (Transform* meshRoot = prop->MeshRoot()) world.Destroy(&meshRoot->gameObject());
    world.Destroy(&prop->gameObject());
}

// The renderers of a representation: those under it, and those under its prop's mesh
// root, which rides on the hand bone while held.
template <class R>
std::vector<R*> RenderersOf(GameObject& representation, PuppetProp* prop) {
    std::vector<R*> found = representation.GetComponentsInChildren<R>(true);
    if (prop && prop->MeshRoot()) {
        for (R* r : prop->MeshRoot()->gameObject().GetComponentsInChildren<R>(true)) {
            if (std::find(found.begin(), found.end(), r) == found.end()) found.push_back(r);
        }
    }
    return found;
}

void ApplyToonLook(Material& material, std::optional<ShaderKind> shader, const Color& color) {
    if (shader) material.shader = *shader;
    material.rampSmooth = 1.0f;
    material.shadowColor = color;
}

}  // namespace

void ShooterController::SetWeapon(const WeaponAsset* newWeapon,
                                  std::optional<ShaderKind> replacementShader, Color toonyColor,
                                  bool flash) {
    if (currentPowerup) newWeapon = currentPowerup->OverrideSetWeapon(newWeapon);
    if (newWeapon != currentWeapon) {
        currentWeapon = newWeapon;
        GameObject* representation =
            newWeapon ? InstantiateBeside(world(), newWeapon->representationTemplate, transform())
                      : nullptr;
        PutOnFallingLayer(world(), representation);
        duel::Puppet* rig = PuppetRig();
        if (rig && !isDummy) {
            rig->SetEnabled(false);
            PuppetPropMuscle* hand = RightHandPropMuscle();
            if (weaponProp) {
                if (hand) hand->ClearProp();
                DestroyProp(world(), weaponProp.Get());
            }
            weaponProp =
                representation ? representation->GetComponentInChildren<PuppetProp>(true) : nullptr;
            trajectoryLine =
                representation
                    ? representation->GetComponentInChildren<TrajectoryLineController>(true)
                    : nullptr;
            muzzleFlashSpawn = LineOrigin(trajectoryLine.Get());
            if (hand) hand->SetProp(weaponProp.Get());
            rig->SetEnabled(true);
            if (flash && representation) {
                if (auto* look = representation->GetComponentInChildren<WeaponRepresentation>(true))
                    look->Flash();
            }
        }
        if (replacementShader && representation) {
            for (duel::MeshRenderer* r :
                 RenderersOf<duel::MeshRenderer>(*representation, weaponProp.Get())) {
                ApplyToonLook(r->material(), replacementShader, toonyColor);
            }
        }
        ReplaceMuzzleTransform();
    }
    if (currentPowerup)
        currentPowerup->OnSetWeapon(newWeapon, replacementShader, toonyColor, flash);
}

void ShooterController::SetWeaponCopy(const WeaponAsset& weapon,
                                      std::optional<ShaderKind> replacementShader, Color toonyColor,
                                      bool flash) {
    weaponCopies_.push_back(std::make_unique<WeaponAsset>(weapon));
    SetWeapon(weaponCopies_.back().get(), replacementShader, toonyColor, flash);
}

void ShooterController::ReplaceMuzzleTransform() {
    if (meshRootMuzzleFlashTransform) world().Destroy(&meshRootMuzzleFlashTransform->gameObject());
    meshRootMuzzleFlashTransform = nullptr;
    PuppetPropMuscle* hand = RightHandPropMuscle();
    PuppetProp* held = hand ? hand->currentProp() : nullptr;
    Transform* meshRoot = held ? held->MeshRoot() : nullptr;
    if (!meshRoot || !muzzleFlashSpawn) return;
    GameObject* muzzle = world().CreateGameObject("meshRootMuzzleFlashTransform", meshRoot);
    // The world-space offset of the muzzle from the mesh root, taken as a local position.
    muzzle->transform().SetLocalPosition(muzzleFlashSpawn->position() - meshRoot->position());
    muzzle->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    muzzle->transform().SetLocalScale(glm::vec3(1.0f));
    meshRootMuzzleFlashTransform = &muzzle->transform();
}

void ShooterController::MountWeaponCopy() {
    // A fresh copy of the carried weapon defeats SetWeapon's short cut for the weapon
    // already carried, so that the new body gets its own.
    if (!currentWeapon) return;
    SetWeaponCopy(*currentWeapon, std::nullopt, Color::White(), false);
}

void ShooterController::DestroyWeaponPropObject() {
    if (!weaponProp) return;
    if (PuppetPropMuscle* hand = RightHandPropMuscle();
        hand && hand->currentProp() == weaponProp.Get()) {
        hand->ClearProp();
    }
    // The mesh root rides on the old body's hand bone: it goes too, or it would show
    // again when that body comes back.
    DestroyProp(world(), weaponProp.Get());
    weaponProp = nullptr;
}

void ShooterController::SetHeadwear(const HeadwearAsset* newHeadwear, bool matchMaterial) {
    duel::Puppet* rig = PuppetRig();
    if (rig) rig->SetEnabled(false);
    if (headwearProp) {
        if (PuppetPropMuscle* headMount = HeadPropMuscle()) headMount->ClearProp();
        DestroyProp(world(), headwearProp.Get());
        headwearProp = nullptr;
    }
    if (!newHeadwear) {
        currentHeadwear = nullptr;
    } else if (rig && !isDummy) {
        currentHeadwear = newHeadwear;
        GameObject* representation =
            InstantiateBeside(world(), newHeadwear->representationTemplate, transform());
        PutOnFallingLayer(world(), representation);
        headwearProp =
            representation ? representation->GetComponentInChildren<PuppetProp>(true) : nullptr;
        if (PuppetPropMuscle* headMount = HeadPropMuscle()) headMount->SetProp(headwearProp.Get());
        if (representation) {
            if (auto* collider = representation->GetComponentInChildren<Collider>(true))
                collider->SetEnabled(false);
            if (matchMaterial) {
                auto* look = representation->GetComponentInChildren<HeadwearRepresentation>(true);
                SkinnedMeshRenderer* skin = MeshRenderer();
                if (look && look->meshRenderer && skin)
                    look->meshRenderer->SetSharedMaterial(skin->sharedMaterial());
            }
        }
    }
    if (rig) rig->SetEnabled(true);
}

void ShooterController::ResetHeadWear() {
    if (currentSkinData) SetHeadwear(currentSkinData->Hat, false);
}

void ShooterController::SetSkin(const duel::CharacterData* character) {
    if (!character) return;
    characterData = *character;
    if (SkinnedMeshRenderer* skin = MeshRenderer()) {
        skin->sharedMesh = character->mesh;
        skin->SetSharedMaterial(character->material);
    }
    GameObject* old = alternativeBody.Get();
    if (character->alternativeBody) {
        GameObject* made =
            world().Get<AssetDatabase>().Instantiate(character->alternativeBody, &transform());
        CharacterPuppet* body =
            made ? made->GetComponentInChildren<CharacterPuppet>(true) : nullptr;
        if (!body) {
            // Not a body: the shooter keeps the one it has.
            world().Destroy(made);
            SetAimSolverBones(puppet.Get());
            return;
        }
        alternativeBody = made;
        DestroyWeaponPropObject();
        if (old) {
            if (puppet) world().Destroy(&puppet->gameObject());
        } else {
            defaultModelPuppet = puppet;
            if (puppet) puppet->gameObject().SetActive(false);
        }
        puppet = body;
        MountWeaponCopy();
        SetAimSolverBones(puppet.Get());
    } else if (defaultModelPuppet && puppet != defaultModelPuppet) {
        // Back to the default body (with the default body in use, only the looks change).
        puppet = defaultModelPuppet;
        puppet->gameObject().SetActive(true);
        // The default body takes the animator on the default mesh object, when it has one.
        if (duel::Animator* meshAnimator =
                shooterMesh ? shooterMesh->GetComponentInChildren<duel::Animator>(true) : nullptr) {
            puppet->SetAnimator(meshAnimator);
        }
        SetActiveIfAny(shooterMesh.Get(), true);
        DestroyWeaponPropObject();
        alternativeBody = nullptr;
        MountWeaponCopy();
    }
    if (old && old != alternativeBody.Get()) world().Destroy(old);
    SetAimSolverBones(puppet.Get());
}

void ShooterController::SetWholeSkin(const ShooterWholeSkin* data) {
    if (!data) return;
    currentSkinData = data;
    CharacterPuppet* previous = puppet.Get();
    if (previous) previous->gameObject().SetActive(false);
    GameObject* oldAlternative = alternativeBody.Get();
    if (oldAlternative) world().Destroy(oldAlternative);
    GameObject* made = data->CharacterSkin ? world().Get<AssetDatabase>().Instantiate(
                                                 data->CharacterSkin, &transform())
                                           : nullptr;
    CharacterPuppet* body = made ? made->GetComponentInChildren<CharacterPuppet>(true) : nullptr;
    if (!body) {
        // Not a body: the shooter keeps its current one (the default body when the
        // current one was the alternative just destroyed).
        world().Destroy(made);
        alternativeBody = nullptr;
        if (previous &&
            (!oldAlternative || !previous->transform().IsChildOf(oldAlternative->transform()))) {
            previous->gameObject().SetActive(true);
        } else if (defaultModelPuppet) {
            puppet = defaultModelPuppet;
            puppet->gameObject().SetActive(true);
        }
        SetAimSolverBones(puppet.Get());
        return;
    }
    alternativeBody = made;
    DestroyWeaponPropObject();
    puppet = body;
    if (currentWeapon) MountWeaponCopy();
    if (duel::Animator* anim = body->Animator(); anim && !originalDanceAnimation.empty()) {
        anim->ClearClipOverrides();
        anim->SetClipOverride(originalDanceAnimation, data->Dance);
    }
    SetAimSolverBones(puppet.Get());
    SetHeadwear(data->Hat, false);
    SetCurrentPowerup(currentPowerupAsset);
}

void ShooterController::SetSkinShader(std::optional<ShaderKind> shader, Color color,
                                      bool /*duplicated*/) {
    // The renderer's own material copy is changed in place: assigning it back changes nothing here.
    if (SkinnedMeshRenderer* skin = MeshRenderer()) ApplyToonLook(skin->material(), shader, color);
}

void ShooterController::SetDummyShader(std::optional<ShaderKind> shader, Color color) {
    if (!dummy) return;
    for (duel::MeshRenderer* r : dummy->GetComponentsInChildren<duel::MeshRenderer>(true)) {
        ApplyToonLook(r->material(), shader, color);
    }
}

const Mesh* ShooterController::GetMesh() const {
    SkinnedMeshRenderer* skin = MeshRenderer();
    return skin ? skin->sharedMesh : nullptr;
}

const Material* ShooterController::GetMaterial() const {
    SkinnedMeshRenderer* skin = MeshRenderer();
    return skin ? skin->sharedMaterial() : nullptr;
}

}  // namespace duel
