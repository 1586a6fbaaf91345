/*
 * Resolves an object path to a node of a parsed tree, one name per level. In a template the walk
 * starts at the root, which the path does not name; in a scene the first name picks a root object.
 * The specs are only pointed to, so they must outlive the TreeSpace.
 */
#include "platform/assets/TreeSpace.h"

#include <fmt/format.h>

namespace duel {

TreeSpace TreeSpace::OfTemplate(const NodeSpec& root) {
    TreeSpace s;
    s.root_ = &root;
    return s;
}

TreeSpace TreeSpace::OfScene(const std::vector<NodeSpec>& roots) {
    TreeSpace s;
    s.roots_ = &roots;
    return s;
}

const NodeSpec* TreeSpace::Find(const ObjectPath& path, std::string& error) const {
    const NodeSpec* at = root_;
    std::size_t step = 0;
    std::string walked = "@";
    // No single root means a scene, where an empty path names nothing.
    if (!root_) {
        if (path.names.empty()) {
            error = "a path in a scene starts with the name of a root object (\"@Name/...\")";
            return nullptr;
        }
        for (const NodeSpec& r : *roots_) {
            // Among siblings with the same name the first one wins, here and below.
            if (r.name == path.names[0]) {
                at = &r;
                break;
            }
        }
        if (!at) {
            error = fmt::format("the scene has no root object \"{}\"", path.names[0]);
            return nullptr;
        }
        walked += path.names[0];
        step = 1;
    }
    for (; step < path.names.size(); ++step) {
        const NodeSpec* next = nullptr;
        for (const NodeSpec* c : ChildrenOf(*at)) {
            if (c->name == path.names[step]) {
                next = c;
                break;
            }
        }
        if (!next) {
            error = fmt::format("no object \"{}\" under {}", path.names[step], walked);
            return nullptr;
        }
        // Keeps the separator out right after "@": the text grows from "@" to "@A" to "@A/B".
        if (walked.size() > 1) walked += "/";
        walked += path.names[step];
        at = next;
    }
    return at;
}

}  // namespace duel
