#pragma once
// DecodeContext: the state of decoding one JSON file into binders: where in the
// file we are (for messages), where faults go, what may be looked up, and the
// object tree whose paths references may name.
//
// Codecs report a fault with Error(reason) at the current JSON path and return
// nothing; decoding goes on with the next value so that one load reports every
// fault. Enter a nested value with a PathScope.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DecodeSources.h"
#include "platform/assets/LoadError.h"
#include "platform/assets/ObjectPath.h"

namespace duel {

class TreeSpace;

class DecodeContext {
  public:
    // `space` is the tree whose paths may be named, or null outside object trees;
    // `basePath` the JSON pointer of the value being decoded within the file.
    DecodeContext(DecodeSources& sources, LoadReport& report, std::string file,
                  std::string basePath, const TreeSpace* space);

    void Error(std::string reason);
    std::size_t errorCount() const { return errors_; }
    const std::string& file() const { return file_; }
    std::string CurrentPath() const;

    class PathScope {
      public:
        PathScope(DecodeContext& ctx, std::string_view key);
        PathScope(DecodeContext& ctx, std::size_t index);
        ~PathScope();
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

      private:
        DecodeContext& ctx_;
    };

    DecodeSources& sources() { return *sources_; }
    const TypeRegistry& types() const { return sources_->types(); }

    // Object trees. A test says whether a component is the kind wanted.
    using ComponentTest = bool (*)(const Component&);
    bool inTree() const { return space_ != nullptr; }
    // Parses `value` ("@A/B") and checks it names an object of the tree; with a
    // test, that the object holds a component passing it (`wanted` names the kind
    // for the message). Reports and returns nothing otherwise.
    std::optional<ObjectPath> CheckPath(const nlohmann::json& value, ComponentTest test = nullptr,
                                        std::string_view wanted = {});

  private:
    DecodeSources* sources_;
    LoadReport* report_;
    std::string file_;
    std::string basePath_;
    std::vector<std::string> path_;
    const TreeSpace* space_;
    std::size_t errors_ = 0;
};

// A short rendering of a JSON value for messages: `"fast"`, `12`, `an object`, `an array`.
std::string JsonText(const nlohmann::json& value);
// Escapes a key for a JSON pointer ("~" -> "~0", "/" -> "~1").
std::string JsonPointerKey(std::string_view key);

}  // namespace duel
