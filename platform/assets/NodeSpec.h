#pragma once
// The parsed form of object trees (templates and scenes), made once at load and
// built from any number of times without reading files again.
//
// A node is either a plain object or an instance of another template; an instance
// node may rename and move the instance's root, add components and children to
// it, and override values inside it (OverrideSpec).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Binder.h"
#include "platform/assets/ObjectPath.h"

namespace duel {

class ObjectTemplate;
struct TypeInfo;

struct ComponentSpec {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldBinder> fields;
    std::string jsonPath;  // of the component's object, for messages
};

// A change to an object inside a template instance. `target` is relative to the
// instance's root; the values (fields) are decoded in the tree that holds the
// instance, so they may name its objects.
struct OverrideSpec {
    ObjectPath target;
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    const TypeInfo* component = nullptr;  // with `fields`
    std::vector<FieldBinder> fields;
    std::string jsonPath;
};

struct NodeSpec {
    std::string name;  // the object's name (for an instance: given, or the template root's)
    bool nameGiven = false;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;  // from Euler degrees
    std::optional<glm::vec3> scale;
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;

    std::string templateId;  // an instance node: the template's id
    const ObjectTemplate* instanceOf = nullptr;
    std::vector<OverrideSpec> overrides;
    std::string jsonPath;
};

// The children of a node as built: for an instance node, the template root's
// children, then the node's own.
std::vector<const NodeSpec*> ChildrenOf(const NodeSpec& node);
// The components of a node as built, in the same order.
std::vector<const ComponentSpec*> ComponentsOf(const NodeSpec& node);

}  // namespace duel
