#pragma once
// TreeSpace: the parsed tree that path references of one template or scene are
// checked against at load (the same look-up BindContext does on built objects).

#include <string>
#include <vector>

#include "platform/assets/NodeSpec.h"
#include "platform/assets/ObjectPath.h"

namespace duel {

class TreeSpace {
  public:
    static TreeSpace OfTemplate(const NodeSpec& root);
    static TreeSpace OfScene(const std::vector<NodeSpec>& roots);

    // The node the path names, or null with `error` saying which step failed.
    const NodeSpec* Find(const ObjectPath& path, std::string& error) const;

  private:
    const NodeSpec* root_ = nullptr;
    const std::vector<NodeSpec>* roots_ = nullptr;
};

}  // namespace duel
