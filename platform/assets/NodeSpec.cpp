/*
 * Lists a node's parts together with those of the template it instantiates, as pointers into the
 * specs, which must outlive the lists.
 */
#include "platform/assets/NodeSpec.h"

#include "platform/assets/ObjectTemplate.h"

namespace duel {

std::vector<const NodeSpec*> ChildrenOf(const NodeSpec& node) {
    std::vector<const NodeSpec*> out;
    // The template's root may itself be an instance, so the recursion puts the innermost
    // template's children first.
    if (node.instanceOf) out = ChildrenOf(node.instanceOf->root());
    for (const NodeSpec& c : node.children) out.push_back(&c);
    return out;
}

std::vector<const ComponentSpec*> ComponentsOf(const NodeSpec& node) {
    std::vector<const ComponentSpec*> out;
    if (node.instanceOf) out = ComponentsOf(node.instanceOf->root());
    for (const ComponentSpec& c : node.components) out.push_back(&c);
    return out;
}

}  // namespace duel
