/*
 * Tracks where decoding stands within one file and turns faults into report entries. Path scopes
 * push and pop segments as codecs descend, and Error joins them into the location it reports.
 * CheckPath uses the same reporting while it checks an object path against the tree being decoded.
 */
#include "platform/assets/DecodeContext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/TreeSpace.h"
#include "platform/assets/TypeInfo.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/Component.h"

namespace duel {

// Sources, report and space are kept as pointers, not owned, so they must outlive the context. A
// null space means there is no object tree, and CheckPath then refuses every path.
DecodeContext::DecodeContext(DecodeSources& sources, LoadReport& report, std::string file,
                             std::string basePath, const TreeSpace* space)
    : sources_(&sources),
      report_(&report),
      file_(std::move(file)),
      basePath_(std::move(basePath)),
      space_(space) {}

void DecodeContext::Error(std::string reason) {
    ++errors_;
    report_->Add(LoadError{file_, CurrentPath(), std::move(reason)});
}

// With base "/a" and segments "b~1c" and "2", the result is "/a/b~1c/2". Segments were escaped
// when pushed, so they are joined as they are.
std::string DecodeContext::CurrentPath() const {
    std::string out = basePath_;
    for (const std::string& p : path_) out += "/" + p;
    return out;
}

DecodeContext::PathScope::PathScope(DecodeContext& ctx, std::string_view key) : ctx_(ctx) {
    ctx_.path_.push_back(JsonPointerKey(key));
}

DecodeContext::PathScope::PathScope(DecodeContext& ctx, std::size_t index) : ctx_(ctx) {
    ctx_.path_.push_back(std::to_string(index));
}

// Removes the last segment, whichever it is, so scopes must end in the reverse order of their
// creation.
DecodeContext::PathScope::~PathScope() {
    ctx_.path_.pop_back();
}

// Null is refused here like any other non-string, so a caller that allows it must handle it first.
std::optional<ObjectPath> DecodeContext::CheckPath(const nlohmann::json& value, ComponentTest test,
                                                   std::string_view wanted) {
    if (!value.is_string()) {
        Error("expected a path \"@Name/...\" or null, got " + JsonText(value));
        return std::nullopt;
    }
    auto path = ObjectPath::Parse(value.get_ref<const std::string&>());
    if (!path) {
        Error("expected a path \"@Name/...\" (names joined by '/'), got " + JsonText(value));
        return std::nullopt;
    }
    if (!space_) {
        Error(fmt::format("{}: paths name objects of a template or a scene, and this is neither",
                          path->text));
        return std::nullopt;
    }
    std::string why;
    const NodeSpec* node = space_->Find(*path, why);
    if (!node) {
        Error(fmt::format("{}: {}", path->text, why));
        return std::nullopt;
    }
    // Without a test any existing object will do. Otherwise one component whose prototype passes
    // is enough; types that can't make a component are skipped.
    if (test) {
        for (const ComponentSpec* c : ComponentsOf(*node)) {
            if (!c->type || !c->type->makeComponent) continue;
            if (const Component* proto = sources_->Prototype(*c->type); proto && test(*proto))
                return path;
        }
        Error(fmt::format("{}: the object \"{}\" has no {}", path->text, node->name, wanted));
        return std::nullopt;
    }
    return path;
}

std::string JsonText(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    std::string text = value.dump();
    // Long text is cut to 37 characters plus three dots, 40 in all.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Escaping in a single pass keeps the added '~' from being escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string JsonPointerKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace duel
