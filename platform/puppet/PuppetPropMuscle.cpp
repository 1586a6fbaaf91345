/*
 * Holds one prop on a muscle and moves it between held and loose. SetProp links prop and mount
 * both ways, then Attach hangs the visible mesh under the target bone and puts the body at the
 * mount, either jointed to the muscle's body or kinematic. Follow moves a kinematic prop along,
 * while a jointed one is left to the simulation. ClearProp undoes all of this and lets the prop
 * fall; Forget and OnDestroy cover the cases where the prop or the mount is going away.
 */
#include "platform/puppet/PuppetPropMuscle.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {

constexpr const char* kLooseLayer = "MovingAndColliding";

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// `child`'s pose in `parent`'s frame (world transforms; unit scale assumed).
Pose Relative(const Transform& parent, const Transform& child) {
    const glm::quat inv = glm::inverse(parent.rotation());
    return {inv * (child.position() - parent.position()), glm::normalize(inv * child.rotation())};
}

void SetLayerInTree(GameObject& go, int layer) {
    go.SetLayer(layer);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) SetLayerInTree(t.GetChild(i)->gameObject(), layer);
}

void Place(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation) {
    body.transform().SetPositionAndRotation(position, rotation);
    body.SetPosition(position);
    body.SetRotation(rotation);
}

}  // namespace

// Searched for on every call, so a mount moved under another muscle is followed.
PuppetMuscle* PuppetPropMuscle::muscle() const {
    return const_cast<GameObject&>(gameObject()).GetComponentInParent<PuppetMuscle>();
}

glm::vec3 PuppetPropMuscle::mountPosition() const {
    const PuppetMuscle* m = muscle();
    const Rigidbody* body = m ? m->rigidbody() : nullptr;
    // Without a simulated body there is no physical pose to use, so the mount's own transform
    // answers.
    if (!body || !body->handle()) return transform().position();
    // Only the offset comes from the transforms; the pose comes from the body. An offset of 0.1
    // along x on a body at (1, 2, 0) turned 90 degrees about z gives (1, 2.1, 0).
    const Pose local = Relative(m->transform(), transform());
    return body->position() + body->rotation() * local.position;
}

glm::quat PuppetPropMuscle::mountRotation() const {
    const PuppetMuscle* m = muscle();
    const Rigidbody* body = m ? m->rigidbody() : nullptr;
    if (!body || !body->handle()) return transform().rotation();
    return glm::normalize(body->rotation() * Relative(m->transform(), transform()).rotation);
}

void PuppetPropMuscle::SetProp(PuppetProp* prop) {
    if (prop == currentProp_.Get()) return;
    ClearProp();
    if (!prop) return;
    // Must come before the new links are set: the other mount's ClearProp resets the prop's
    // holder_ and brings its mesh root home, so Attach records the right home.
    if (PuppetPropMuscle* other = prop->holder()) other->ClearProp();
    currentProp_ = Ref<PuppetProp>(prop);
    prop->holder_ = Ref<PuppetPropMuscle>(this);
    // Until the puppet runs active, the prop is carried kinematically; it gets its joint
    // when the puppet starts.
    PuppetMuscle* m = muscle();
    Puppet* puppet = m ? m->puppet() : nullptr;
    Attach(world().Get<PhysicsService>(),
           !puppet || !puppet->isRunning() || puppet->mode() != PuppetMode::Active);
}

// Can be repeated for a prop already held, as when the puppet changes mode: the old joint goes
// first and a mesh already on the bone stays there. With no prop, muscle or target bone it does
// nothing.
void PuppetPropMuscle::Attach(PhysicsService& physics, bool kinematic) {
    PuppetProp* prop = currentProp_.Get();
    PuppetMuscle* m = muscle();
    if (!prop || !m || !m->target) return;
    Detach(&physics);
    const Pose mountLocal = Relative(m->transform(), transform());
    const glm::vec3 mountPos = mountPosition();
    const glm::quat mountRot = mountRotation();

    // The visible part rides on the target bone, at the mount.
    Transform* mesh = prop->meshRoot.Get();
    // The check keeps a repeated Attach from recording the bone as the mesh's home.
    if (mesh && !mesh->IsChildOf(*m->target)) {
        // Measured before the mesh changes parent. An unturned mount at (0.1, 0, 0) and a mesh at
        // (0, 0, 0.2) in the prop give (0.1, 0, 0.2) under the bone.
        const Pose meshLocal = Relative(prop->transform(), *mesh);
        meshHome_ = Ref<Transform>(mesh->parent());
        mesh->SetParent(m->target.Get(), false);
        mesh->SetLocalPosition(mountLocal.position + mountLocal.rotation * meshLocal.position);
        mesh->SetLocalRotation(mountLocal.rotation * meshLocal.rotation);
    }

    Rigidbody* body = prop->rigidbody();
    if (!body) {
        prop->transform().SetPositionAndRotation(mountPos, mountRot);
        attached_ = true;
        return;
    }
    // Placed and stopped before the joint is made, so the joint has no gap or leftover speed to
    // correct with a jerk on the arm.
    Place(*body, mountPos, mountRot);
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->SetKinematic(kinematic);
    attached_ = true;
    if (kinematic) return;
    const Rigidbody* muscleBody = m->rigidbody();
    if (!body->handle() || !muscleBody || !muscleBody->handle()) {
        log::Warning("Prop '{}' on '{}' is not in the simulation; it is carried without a joint",
                     prop->gameObject().name(), gameObject().name());
        body->SetKinematic(true);
        return;
    }
    JointSettings js;  // every axis locked: a fixed joint
    js.body = body->handle();
    js.connectedBody = muscleBody->handle();
    js.connectedAnchor = mountLocal.position;
    js.connectedAxes = mountLocal.rotation;
    joint_ = physics.physicsWorld().CreateJoint(js);
}

void PuppetPropMuscle::Follow(bool teleport) {
    PuppetProp* prop = currentProp_.Get();
    Rigidbody* body = prop ? prop->rigidbody() : nullptr;
    if (!attached_ || !body || !body->isKinematic()) return;
    if (teleport) {
        Place(*body, mountPosition(), mountRotation());
    } else {
        body->MovePosition(mountPosition());
        body->MoveRotation(mountRotation());
    }
}

// With no physics service the handle is simply dropped. Clearing attached_ stops Follow, and
// ReadPropTargets no longer pins the prop.
void PuppetPropMuscle::Detach(PhysicsService* physics) {
    if (joint_ && physics) physics->physicsWorld().DestroyJoint(joint_);
    joint_ = {};
    attached_ = false;
}

// The joint goes before the body turns dynamic, and the links are cleared last because the steps
// between still need the prop and meshHome_.
void PuppetPropMuscle::ClearProp() {
    PuppetProp* prop = currentProp_.Get();
    if (!prop) return;
    Detach(world().TryGet<PhysicsService>());
    if (Transform* mesh = prop->meshRoot.Get(); mesh && !mesh->IsChildOf(prop->transform())) {
        Transform* home = meshHome_.Get();
        // The recorded home counts only if it still exists under this prop; otherwise the mesh
        // goes directly under the prop's root.
        mesh->SetParent(home && home->IsChildOf(prop->transform()) ? home : &prop->transform(),
                        true);
    }
    const int layer = world().layers().NameToLayer(kLooseLayer);
    if (layer >= 0) {
        SetLayerInTree(prop->gameObject(), layer);
    } else {
        log::Warning("There is no layer \"{}\" for the released prop '{}'", kLooseLayer,
                     prop->gameObject().name());
    }
    if (Rigidbody* body = prop->rigidbody()) body->SetKinematic(false);
    prop->holder_.Reset();
    currentProp_.Reset();
    meshHome_.Reset();
}

// Unlike ClearProp, it does not turn the prop loose or change its layer. If the prop no longer
// resolves, only the mount's own state is cleared.
void PuppetPropMuscle::Forget() {
    PuppetProp* prop = currentProp_.Get();
    Detach(world().TryGet<PhysicsService>());
    // A carried mesh root is not under the dying prop: it goes with it all the same.
    if (prop) {
        if (Transform* mesh = prop->meshRoot.Get(); mesh && !mesh->IsChildOf(prop->transform())) {
            world().Destroy(&mesh->gameObject());
        }
        prop->holder_.Reset();
    }
    currentProp_.Reset();
    meshHome_.Reset();
}

void PuppetPropMuscle::OnDestroy() {
    // Clears the link back, so the prop no longer counts as held by a mount that is gone.
    if (PuppetProp* prop = currentProp_.Get()) prop->holder_.Reset();
    Detach(world().TryGet<PhysicsService>());
    currentProp_.Reset();
}

}  // namespace duel
