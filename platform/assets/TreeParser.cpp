/*
 * Turns scene and template JSON into linked NodeSpec trees. Parse builds the shape and reads what
 * needs no other file, Link points each instance at its template, and Decode walks the same JSON
 * again to turn component fields into binders. The passes must run in that order: Decode pairs
 * JSON elements with specs by index and checks override targets through the links. Faults go to
 * the report and the walk goes on, so one load can report many of them; a null type or null
 * instanceOf marks what later steps must skip.
 */
#include "platform/assets/TreeParser.h"

#include <fmt/format.h>

#include "platform/assets/FieldDecoding.h"
#include "platform/assets/MathCodecs.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/Layers.h"

namespace duel {
namespace {

// Extends a JSON pointer by an array element: "/children/0", "components" and 2 give
// "/children/0/components/2".
std::string Child(const std::string& path, std::string_view key, std::size_t index) {
    return fmt::format("{}/{}/{}", path, key, index);
}

// A node's or override's tag, layer, active flag and transform; false when `key` is none of them.
template <class Spec>
bool ParseObjectProperty(const std::string& key, const nlohmann::json& v, Spec& out,
                         const Layers& layers, DecodeContext& ctx) {
    // A known key returns true even when its value is faulty; otherwise the caller would report it
    // a second time as an unknown key. The faulty property stays unset, so building leaves it
    // alone.
    if (key == "tag") {
        if (auto s = FieldCodec<std::string>::Read(v, ctx)) out.tag = *s;
    } else if (key == "layer") {
        if (auto s = FieldCodec<std::string>::Read(v, ctx)) {
            const int layer = layers.NameToLayer(*s);
            if (layer < 0)
                ctx.Error("unknown layer " + JsonText(v));
            else
                out.layer = layer;
        }
    } else if (key == "active") {
        if (auto b = FieldCodec<bool>::Read(v, ctx)) out.active = *b;
    } else if (key == "position") {
        if (auto p = FieldCodec<glm::vec3>::Read(v, ctx)) out.position = *p;
    } else if (key == "rotation") {
        if (auto r = FieldCodec<glm::quat>::Read(v, ctx)) out.rotation = *r;
    } else if (key == "scale") {
        if (auto s = FieldCodec<glm::vec3>::Read(v, ctx)) out.scale = *s;
    } else {
        return false;
    }
    return true;
}

// Returns null only after reporting why. Abstract component types are let through, because an
// override may name a base type; ParseComponent refuses them itself.
const TypeInfo* ComponentType(const nlohmann::json& name, DecodeContext& ctx) {
    if (!name.is_string()) {
        ctx.Error("expected a component type name, got " + JsonText(name));
        return nullptr;
    }
    const TypeInfo* type = ctx.types().Find(name.get_ref<const std::string&>());
    if (!type) {
        std::vector<std::string> names;
        for (const std::string& n : ctx.types().Names()) {
            const TypeInfo* t = ctx.types().Find(n);
            // Suggest only types that can be made, so abstract ones are left out.
            if (t->kind == TypeKind::Component && t->makeComponent) names.push_back(n);
        }
        ctx.Error("unknown component type " + JsonText(name) +
                  codec_detail::DidYouMean(name.get<std::string>(), names));
        return nullptr;
    }
    if (type->kind != TypeKind::Component) {
        ctx.Error(type->name + " is not a component type");
        return nullptr;
    }
    return type;
}

// A spec holds just a type, while isInstance needs a live component, so the test runs on the
// type's prototype. That lets a base type match a component of a derived type, as Bind() does on
// built objects.
bool Holds(const NodeSpec& node, const TypeInfo& type, DecodeSources& sources) {
    for (const ComponentSpec* c : ComponentsOf(node)) {
        if (!c->type) continue;
        if (const Component* proto = sources.Prototype(*c->type); proto && type.isInstance(*proto))
            return true;
    }
    return false;
}

}  // namespace

TreeParser::TreeParser(DecodeSources& sources, const Layers& layers, LoadReport& report)
    : sources_(sources), layers_(layers), report_(report) {}

void TreeParser::Parse(const nlohmann::json& node, const std::string& file, const std::string& path,
                       NodeSpec& out) {
    // Set before any check, since Link builds its error paths from it.
    out.jsonPath = path;
    // No tree space yet: other trees may still be unread, so path references wait for Decode.
    DecodeContext ctx(sources_, report_, file, path, nullptr);
    if (!node.is_object()) {
        ctx.Error("expected an object (a scene object), got " + JsonText(node));
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = *it;
        DecodeContext::PathScope scope(ctx, key);
        if (ParseObjectProperty(key, v, out, layers_, ctx)) continue;
        if (key == "name") {
            if (auto s = FieldCodec<std::string>::Read(v, ctx)) {
                out.name = *s;
                out.nameGiven = true;
            }
        } else if (key == "template") {
            if (auto s = FieldCodec<std::string>::Read(v, ctx)) out.templateId = *s;
        } else if (key == "components" || key == "children" || key == "overrides") {
            if (!v.is_array()) {
                ctx.Error("expected an array, got " + JsonText(v));
                continue;
            }
            // Each element gets a spec before it is checked, even a faulty one. Spec i therefore
            // stays the partner of JSON element i, which Decode relies on when it indexes these
            // vectors.
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::string at = Child(path, key, i);
                if (key == "components") {
                    ParseComponent(v[i], file, at, out.components.emplace_back());
                } else if (key == "children") {
                    Parse(v[i], file, at, out.children.emplace_back());
                    // nameGiven stays false, so Link can still replace this default with the
                    // template's root name.
                    if (!out.children.back().nameGiven) out.children.back().name = "GameObject";
                } else {
                    ParseOverride(v[i], file, at, out.overrides.emplace_back());
                }
            }
        } else {
            ctx.Error("unknown key \"" + key +
                      "\" (an object has name, tag, layer, active, position, rotation, scale, "
                      "components, children, "
                      "template, overrides)");
        }
    }
    // Checked after the loop because "overrides" can be visited before "template"; inside the loop
    // templateId might not be set yet.
    if (!out.overrides.empty() && out.templateId.empty()) {
        ctx.Error("\"overrides\" change a template instance: this object has no \"template\"");
    }
}

// Reads only the type and the enabled flag. The other keys are fields, which Decode checks once
// the type is known.
void TreeParser::ParseComponent(const nlohmann::json& j, const std::string& file,
                                const std::string& path, ComponentSpec& out) {
    out.jsonPath = path;
    DecodeContext ctx(sources_, report_, file, path, nullptr);
    if (!j.is_object() || !j.contains("type")) {
        ctx.Error("expected a component {\"type\": ..., fields...}, got " + JsonText(j));
        return;
    }
    {
        DecodeContext::PathScope scope(ctx, "type");
        const TypeInfo* type = ComponentType(j["type"], ctx);
        // Without makeComponent there is nothing for the builder to create. The null type makes
        // Decode skip this entry, so its fields bring no further errors.
        if (type && !type->makeComponent) {
            ctx.Error(type->name + " is abstract: name one of its registered kinds");
            type = nullptr;
        }
        out.type = type;
    }
    if (j.contains("enabled")) {
        DecodeContext::PathScope scope(ctx, "enabled");
        if (auto b = FieldCodec<bool>::Read(j["enabled"], ctx)) out.enabled = *b;
    }
}

// Takes the object properties, target and component type now. Whether the target exists and holds
// that component can only be told after Link.
void TreeParser::ParseOverride(const nlohmann::json& j, const std::string& file,
                               const std::string& path, OverrideSpec& out) {
    out.jsonPath = path;
    DecodeContext ctx(sources_, report_, file, path, nullptr);
    if (!j.is_object() || !j.contains("target")) {
        ctx.Error("expected an override {\"target\": \"@...\", ...}, got " + JsonText(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        DecodeContext::PathScope scope(ctx, key);
        if (ParseObjectProperty(key, *it, out, layers_, ctx)) continue;
        if (key == "target") {
            auto target = it->is_string() ? ObjectPath::Parse(it->get_ref<const std::string&>())
                                          : std::nullopt;
            if (target)
                out.target = std::move(*target);
            else
                ctx.Error("expected a path \"@Name/...\" within the instance, got " +
                          JsonText(*it));
        } else if (key == "component") {
            out.component = ComponentType(*it, ctx);
        } else if (key == "fields") {
            // Only the shape is checked here; the values are decoded in DecodeOverride.
            if (!it->is_object())
                ctx.Error("expected an object of fields, got " + JsonText(*it));
            else if (!j.contains("component"))
                ctx.Error("\"fields\" need the \"component\" they belong to");
        } else {
            ctx.Error("unknown key \"" + key +
                      "\" (an override has target, active, tag, layer, position, rotation, scale, "
                      "component, fields)");
        }
    }
}

void TreeParser::Link(
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>& templates,
    std::map<std::string, SceneSpec, std::less<>>& scenes) {
    // Kept for LinkNode, which looks up template ids in it during the recursion.
    templates_ = &templates;
    for (auto& [id, t] : templates) {
        std::vector<std::string> stack;
        LinkTemplate(*t, stack);
    }
    for (auto& [id, scene] : scenes) {
        for (NodeSpec& root : scene.roots) {
            // Each root starts a new chain, so an error lists only the templates entered on the
            // way to it.
            std::vector<std::string> stack;
            LinkNode(root, scene.file, stack);
        }
    }
}

// Depth-first walk with a state per template: 0 not visited, 1 being linked, 2 done. Meeting state
// 1 means the walk has come back to a template it is still inside, and only then is the result
// false. A finished template is not walked again, so its faults are reported once.
bool TreeParser::LinkTemplate(ObjectTemplate& t, std::vector<std::string>& stack) {
    int& state = linkState_[&t];
    if (state == 2) return true;
    if (state == 1) return false;
    state = 1;
    stack.push_back(t.id());
    LinkNode(t.mutableRoot(), t.file(), stack);
    stack.pop_back();
    linkState_[&t] = 2;
    return true;
}

void TreeParser::LinkNode(NodeSpec& node, const std::string& file,
                          std::vector<std::string>& stack) {
    if (!node.templateId.empty()) {
        auto it = templates_->find(node.templateId);
        if (it == templates_->end()) {
            report_.Add(LoadError{file, node.jsonPath + "/template",
                                  fmt::format("no template \"{}\" (looked for templates/{}.json)",
                                              node.templateId, node.templateId)});
        } else if (!LinkTemplate(*it->second, stack)) {
            // If template a holds b and b holds a, the stack is [a, b] when b's node asks for a,
            // and the message reads "a -> b -> a". That node's instanceOf stays null, which breaks
            // the loop so that building can end.
            std::string chain;
            for (const std::string& s : stack) chain += s + " -> ";
            report_.Add(LoadError{file, node.jsonPath + "/template",
                                  fmt::format("the template \"{}\" contains itself ({}{})",
                                              node.templateId, chain, node.templateId)});
        } else {
            node.instanceOf = it->second.get();
            // The template is already linked here, so its root name is final even when that root
            // is itself an unnamed instance of another template.
            if (!node.nameGiven) node.name = node.instanceOf->root().name;
        }
    }
    for (NodeSpec& child : node.children) LinkNode(child, file, stack);
}

// Must get the same JSON that Parse saw for this spec. Values the first pass refused are skipped
// quietly, as they are already in the report.
void TreeParser::Decode(const nlohmann::json& node, const std::string& file, NodeSpec& spec,
                        const TreeSpace& space) {
    if (!node.is_object()) return;
    // Visits the elements of an array key with their index; a missing key or one that is not an
    // array counts as empty.
    auto each = [&](const char* key, auto&& visit) {
        auto it = node.find(key);
        if (it == node.end() || !it->is_array()) return;
        for (std::size_t i = 0; i < it->size(); ++i) visit((*it)[i], i);
    };
    each("components", [&](const nlohmann::json& j, std::size_t i) {
        ComponentSpec& c = spec.components[i];
        if (!c.type) return;
        DecodeContext ctx(sources_, report_, file, c.jsonPath, &space);
        // "type" and "enabled" were read by ParseComponent and are not fields of the component.
        if (auto bind = codec_detail::DecodeFields(*c.type, j, ctx, {"type", "enabled"}))
            c.fields.push_back(std::move(*bind));
    });
    each("children",
         [&](const nlohmann::json& j, std::size_t i) { Decode(j, file, spec.children[i], space); });
    each("overrides", [&](const nlohmann::json& j, std::size_t i) {
        // Without a linked template there is no tree to find the target in.
        if (spec.instanceOf && j.is_object())
            DecodeOverride(j, file, spec, spec.overrides[i], space);
    });
}

// Two trees are in play: the target is a path within the instance's template, while references
// inside the fields are checked against space, the tree the override is written in. Bind()
// resolves them the same way.
void TreeParser::DecodeOverride(const nlohmann::json& j, const std::string& file,
                                const NodeSpec& instance, OverrideSpec& spec,
                                const TreeSpace& space) {
    DecodeContext ctx(sources_, report_, file, spec.jsonPath, &space);
    if (spec.target.text.empty()) return;  // reported by the parse
    std::string why;
    const NodeSpec* target = TreeSpace::OfTemplate(instance).Find(spec.target, why);
    if (!target) {
        DecodeContext::PathScope scope(ctx, "target");
        ctx.Error(fmt::format("{}: {} in the instance of \"{}\"", spec.target.text, why,
                              instance.templateId));
        return;
    }
    // An override of object properties alone is complete once its target is found.
    if (!spec.component) return;
    // Bind() would find no component to write and pass over the override silently, so the mismatch
    // is reported here.
    if (!Holds(*target, *spec.component, sources_)) {
        DecodeContext::PathScope scope(ctx, "component");
        ctx.Error(fmt::format("the object \"{}\" of the instance has no {}", target->name,
                              spec.component->name));
        return;
    }
    if (auto it = j.find("fields"); it != j.end() && it->is_object()) {
        DecodeContext::PathScope scope(ctx, "fields");
        // An override gives only some of the fields. Bind() runs it after the template's own
        // binders, so it writes over their values.
        if (auto bind = codec_detail::DecodeFields(*spec.component, *it, ctx, {},
                                                   codec_detail::FieldsGiven::Some))
            spec.fields.push_back(std::move(*bind));
    }
}

}  // namespace duel
