/*
 * Turns parsed node trees into live objects in two stages. Building creates objects and
 * components, applies each node's own object properties, and queues component fields and
 * overrides; Bind() then works through the queues and clears them. Each scene or template instance
 * gets a slot in frames_, and a queued entry carries that slot's index to say which tree its path
 * references resolve in. The queues point into the specs, so those must stay in place until Bind()
 * returns.
 */
#include "platform/assets/TreeBuilder.h"

#include "platform/assets/TypeInfo.h"
#include "platform/core/World.h"

namespace duel {
namespace {

// Serves both nodes and overrides; an unset optional leaves the object's current value alone.
template <class Spec>
void ApplyObjectProperties(const Spec& spec, GameObject& go) {
    if (spec.tag) go.SetTag(*spec.tag);
    if (spec.layer) go.SetLayer(*spec.layer);
    Transform& t = go.transform();
    if (spec.position) t.SetLocalPosition(*spec.position);
    if (spec.rotation) t.SetLocalRotation(*spec.rotation);
    if (spec.scale) t.SetLocalScale(*spec.scale);
    if (spec.active) go.SetActive(*spec.active);
}

}  // namespace

GameObject* TreeBuilder::BuildTemplate(const ObjectTemplate& t, Transform* parent) {
    return BuildInstance(t, parent, nullptr);
}

GameObject* TreeBuilder::BuildInstance(const ObjectTemplate& t, Transform* parent, Scene* scene) {
    // The slot is reserved first because queued entries need its index, and filled once the root
    // exists. Nested instances grow frames_ meanwhile, which an index survives and a reference
    // would not.
    const std::size_t frame = frames_.size();
    frames_.emplace_back();
    GameObject* root = BuildNode(t.root(), parent, scene, frame);
    frames_[frame] = BindContext::ForTemplate(*root);
    return root;
}

void TreeBuilder::BuildScene(const SceneSpec& spec, Scene& scene) {
    const std::size_t frame = frames_.size();
    frames_.emplace_back();
    std::vector<GameObject*> roots;
    for (const NodeSpec& node : spec.roots)
        roots.push_back(BuildNode(node, nullptr, &scene, frame));
    frames_[frame] = BindContext::ForScene(std::move(roots));
}

GameObject* TreeBuilder::BuildNode(const NodeSpec& node, Transform* parent, Scene* scene,
                                   std::size_t frame) {
    GameObject* go = nullptr;
    if (node.instanceOf) {
        go = BuildInstance(*node.instanceOf, parent, scene);
        go->SetName(node.name);
    } else if (parent || !scene) {
        go = world_.CreateGameObject(node.name, parent);
    } else {
        go = world_.CreateGameObject(node.name, *scene);
    }
    for (const ComponentSpec& c : node.components) {
        Component* component = go->AddComponent(c.type->makeComponent());
        if (!c.enabled) component->SetEnabled(false);
        fields_.push_back(PendingFields{component, &c, frame});
    }
    for (const NodeSpec& child : node.children) BuildNode(child, &go->transform(), nullptr, frame);
    // Runs after BuildInstance has applied the template root's values, so the instance's own
    // values win.
    ApplyObjectProperties(node, *go);
    // Nested instances have queued theirs by now, so outer overrides run later and win.
    for (const OverrideSpec& o : node.overrides)
        overrides_.push_back(PendingOverride{go, &o, frame});
    return go;
}

void TreeBuilder::Bind() {
    for (const PendingFields& p : fields_) {
        void* object = p.spec->type->fromObject(*p.component);
        for (const FieldBinder& bind : p.spec->fields) bind(object, frames_[p.frame]);
    }
    for (const PendingOverride& p : overrides_) {
        // The target is looked up inside the instance, while the field binders below use the frame
        // of the tree that wrote the override.
        GameObject* target = BindContext::ForTemplate(*p.instanceRoot).Resolve(p.spec->target);
        if (!target) continue;
        ApplyObjectProperties(*p.spec, *target);
        if (!p.spec->component) continue;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (!p.spec->component->isInstance(*c)) continue;
            void* object = p.spec->component->fromObject(*c);
            for (const FieldBinder& bind : p.spec->fields) bind(object, frames_[p.frame]);
            // Only the first matching component is written.
            break;
        }
    }
    fields_.clear();
    overrides_.clear();
    frames_.clear();
}

}  // namespace duel
