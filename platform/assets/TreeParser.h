#pragma once
// TreeParser: reads object trees (templates and scenes) in three passes, so that
// every file's structure is known before any value is decoded:
//   1. Parse: names, transforms, component types, children, template instances;
//   2. Link: instances to their templates (and their names), refusing cycles;
//   3. Decode: component fields and overrides, checking every path against the
//      tree it names.
// Internal to the assets module. Every fault goes to the report; a node or
// component that fails keeps its place (with no type) so that passes 1 and 3 walk
// the same shape.
//
// Node keys: name, tag, layer (by name), active, position, rotation (Euler
// degrees), scale, components [{type, enabled, ...fields}], children [...], and
// for an instance "template" (an id) and "overrides" [{target, active, tag,
// layer, position, rotation, scale, component, fields}].

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "platform/assets/DecodeSources.h"
#include "platform/assets/LoadError.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneSpec.h"
#include "platform/assets/TreeSpace.h"

namespace duel {

class Layers;

class TreeParser {
  public:
    TreeParser(DecodeSources& sources, const Layers& layers, LoadReport& report);

    // Pass 1 for one node and its subtree; `path` is the node's JSON pointer.
    void Parse(const nlohmann::json& node, const std::string& file, const std::string& path,
               NodeSpec& out);

    // Pass 2 over every template, then every scene.
    void Link(std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>& templates,
              std::map<std::string, SceneSpec, std::less<>>& scenes);

    // Pass 3 for one node (the same JSON as pass 1), decoding in `space`.
    void Decode(const nlohmann::json& node, const std::string& file, NodeSpec& spec,
                const TreeSpace& space);

  private:
    void ParseComponent(const nlohmann::json& j, const std::string& file, const std::string& path,
                        ComponentSpec& out);
    void ParseOverride(const nlohmann::json& j, const std::string& file, const std::string& path,
                       OverrideSpec& out);
    bool LinkTemplate(ObjectTemplate& t, std::vector<std::string>& stack);
    void LinkNode(NodeSpec& node, const std::string& file, std::vector<std::string>& stack);
    void DecodeOverride(const nlohmann::json& j, const std::string& file, const NodeSpec& instance,
                        OverrideSpec& spec, const TreeSpace& space);

    DecodeSources& sources_;
    const Layers& layers_;
    LoadReport& report_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>* templates_ = nullptr;
    std::map<const ObjectTemplate*, int> linkState_;  // 1 linking, 2 done
};

}  // namespace duel
