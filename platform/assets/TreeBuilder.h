#pragma once
// TreeBuilder: builds objects from parsed trees, then binds their values.
//
// Build every tree first, then Bind() once: by then every object of the trees
// exists, so path references resolve. The caller holds a World::ConstructionScope
// over both, so that Awake and OnEnable run only after the values are in place.
// Internal to the assets module.

#include <glm/glm.hpp>

#include <vector>

#include "platform/assets/BindContext.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneSpec.h"

namespace duel {

class Component;
class GameObject;
class Scene;
class Transform;
class World;

class TreeBuilder {
  public:
    explicit TreeBuilder(World& world) : world_(world) {}

    // A template's objects under `parent` (null: the active scene); returns the root.
    GameObject* BuildTemplate(const ObjectTemplate& t, Transform* parent);
    // A scene's root objects into `scene`.
    void BuildScene(const SceneSpec& spec, Scene& scene);
    // Writes every decoded value into what was built: component fields, then the
    // overrides of template instances, innermost first.
    void Bind();

  private:
    GameObject* BuildNode(const NodeSpec& node, Transform* parent, Scene* scene, std::size_t frame);
    GameObject* BuildInstance(const ObjectTemplate& t, Transform* parent, Scene* scene);

    struct PendingFields {
        Component* component;
        const ComponentSpec* spec;
        std::size_t frame;
    };
    struct PendingOverride {
        GameObject* instanceRoot;
        const OverrideSpec* spec;
        std::size_t frame;
    };

    World& world_;
    std::vector<BindContext> frames_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverride> overrides_;
};

}  // namespace duel
