/*
 * Reads an assets root into an AssetStore and gathers every fault it meets in one report instead
 * of stopping at the first bad file. Load works in phases, each relying on the ones before:
 * project settings, raw JSON of the four folders, empty asset objects, the structure of object
 * trees, shared vars, then the values of assets and trees. Decoders reach back into the loader
 * through DecodeContext to look up assets, templates and names, so what a phase can refer to
 * depends on which phases have run. All phases share store_ and report_.
 */
#include "platform/assets/AssetLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/assets/FieldDecoding.h"
#include "platform/assets/TreeParser.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/base/JsonNesting.h"
#include "platform/core/Layers.h"
#include "platform/prefs/PrefsStore.h"

namespace duel {
namespace {

constexpr const char* kProjectFile = "project.json";

// nlohmann's messages start with "[json.exception.parse_error.101] ": keep what a person needs.
std::string ParseMessage(const std::exception& e) {
    std::string what = e.what();
    if (what.starts_with("[json.exception.")) {
        const std::size_t close = what.find("] ");
        if (close != std::string::npos) what = what.substr(close + 2);
    }
    return what;
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path, const std::string& rel,
                                       LoadReport& report) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Add(LoadError{rel, "", "cannot be read"});
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string whole = text.str();
    // Checked on the raw text, before parsing, so that a document nested too deeply is refused
    // without a tree being built for it.
    if (JsonNestsDeeperThan(whole, kMaxJsonNesting)) {
        report.Add(
            LoadError{rel, "", "nests deeper than " + std::to_string(kMaxJsonNesting) + " levels"});
        return std::nullopt;
    }
    try {
        // Exceptions are switched on, so a failed parse ends in the catch and not in a discarded
        // value. ReadFolder relies on this when it uses discarded as its own mark.
        return nlohmann::json::parse(whole, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        report.Add(LoadError{rel, "", "malformed JSON: " + ParseMessage(e)});
        return std::nullopt;
    }
}

}  // namespace

AssetLoader::AssetLoader(const TypeRegistry& types, Layers& layers, SharedVarRegistry& vars,
                         PrefsStore& prefs, NameSets names)
    : types_(types), layers_(layers), vars_(vars), prefs_(prefs), names_(std::move(names)) {}

AssetLoader::~AssetLoader() = default;

// Needs store_, which Load sets first. Until DecodeAssets has reached it, the asset found is an
// object of the right type that does not hold its file's values yet.
const AssetHandle* AssetLoader::FindAsset(std::string_view id) const {
    auto it = store_->assets.find(id);
    return it == store_->assets.end() ? nullptr : &it->second;
}

const ObjectTemplate* AssetLoader::FindTemplate(std::string_view id) const {
    auto it = store_->templates.find(id);
    return it == store_->templates.end() ? nullptr : it->second.get();
}

const Component* AssetLoader::Prototype(const TypeInfo& type) {
    if (!type.makeComponent) return nullptr;
    // One instance per component type, made at the first request and shared by later ones. `slot`
    // is a reference into the map, so filling it stores the prototype. The pointer is good only
    // until Load clears the map.
    auto& slot = prototypes_[&type];
    if (!slot) slot = type.makeComponent();
    return slot.get();
}

// An empty result means the name is accepted, and that is also the answer for a set nobody has
// supplied. "scene" and "asset:<type>" are answered from the store, so they need the scene entries
// and asset shells in place; other sets go to the functions given to the constructor. For
// "asset:WeaponAsset" the type looked up is "WeaponAsset".
std::string AssetLoader::NameFault(std::string_view set, std::string_view name) const {
    constexpr std::string_view kAssetPrefix = "asset:";
    if (set == "scene") {
        if (store_->scenes.count(name)) return "";
        return fmt::format("no scene \"{}\" (looked for scenes/{}.json)", name, name);
    }
    if (set.starts_with(kAssetPrefix)) {
        // A registry without the type (a module's own tests) cannot tell.
        const TypeInfo* want = types_.Find(set.substr(kAssetPrefix.size()));
        if (!want) return "";
        const AssetHandle* asset = FindAsset(name);
        if (!asset)
            return fmt::format("no data asset \"{}\" (looked for data/{}.json)", name, name);
        if (!asset->type->IsA(*want))
            return fmt::format("the asset \"{}\" is a {}, not a {}", name, asset->type->name,
                               want->name);
        return "";
    }
    auto it = names_.find(set);
    return it == names_.end() ? "" : it->second(name);
}

std::vector<AssetLoader::File> AssetLoader::ReadFolder(const std::filesystem::path& root,
                                                       const std::string& folder) {
    std::vector<File> files;
    const std::filesystem::path dir = root / folder;
    std::error_code ec;
    // A folder that does not exist counts as empty and is no fault, so a project may do without
    // vars, for example.
    if (!std::filesystem::is_directory(dir, ec)) return files;
    // The error_code forms keep the walk from throwing. A failure while opening or advancing ends
    // the loop with ec set, and the check after the loop reports it once for the folder.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::end(it); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        const std::filesystem::path rel = std::filesystem::relative(it->path(), dir);
        if (!it->is_regular_file()) {
            // A data file turned into a folder (or a device) would drop its asset unseen.
            report_.Add(LoadError{
                folder + "/" + rel.generic_string(), "",
                it->is_directory() ? "is a folder, not a JSON file" : "is not a regular file"});
            continue;
        }
        File f;
        // For data/weapons/revolver.json, rel is "weapons/revolver.json", the id
        // "weapons/revolver" and f.rel "data/weapons/revolver.json". generic_string() gives
        // forward slashes on every platform, so ids match the ones written in the data. Only the
        // last extension is dropped: "a.b.json" has the id "a.b".
        f.id = (rel.parent_path() / rel.stem()).generic_string();
        f.rel = folder + "/" + rel.generic_string();
        files.push_back(std::move(f));
    }
    if (ec) report_.Add(LoadError{folder, "", "cannot be listed: " + ec.message()});
    // Directory iteration has no defined order. Sorting makes the order of faults, and of the vars
    // and lists created, the same on every machine.
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.rel < b.rel; });
    for (File& f : files) {
        // Strips the folder name and its slash to get back the path under dir: for "data/" that is
        // 4 + 1 = 5 characters.
        if (auto json = ReadJson(dir / std::filesystem::path(f.rel.substr(folder.size() + 1)),
                                 f.rel, report_)) {
            f.json = std::move(*json);
        } else {
            f.json = nlohmann::json(nlohmann::json::value_t::discarded);
        }
    }
    // Files that failed to read or parse are already in the report. Dropping them here means the
    // later phases see parsed JSON only, though its shape is still unchecked.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const File& f) { return f.json.is_discarded(); }),
                files.end());
    return files;
}

LoadReport AssetLoader::Load(const std::filesystem::path& root, AssetStore& out, bool needsAScene) {
    store_ = &out;
    report_ = LoadReport{};
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        report_.Add(LoadError{root.string(), "", "the assets folder does not exist"});
        return report_;
    }
    // Comes first because object trees give their layer by name, and the names are set here.
    ReadProject(root);
    const std::vector<File> data = ReadFolder(root, "data");
    const std::vector<File> vars = ReadFolder(root, "vars");
    const std::vector<File> templates = ReadFolder(root, "templates");
    const std::vector<File> scenes = ReadFolder(root, "scenes");

    // Creates every asset object before any value is decoded. A reference can then resolve to the
    // final address whatever the order of the files, even when two assets refer to each other.
    MakeAssetShells(data);

    // Object trees: structure of every file first, so that instances and paths can see each other.
    TreeParser trees(*this, layers_, report_);
    for (const File& f : templates) {
        auto t = std::make_unique<ObjectTemplate>(f.id, f.rel);
        trees.Parse(f.json, f.rel, "", t->mutableRoot());
        NodeSpec& top = t->mutableRoot();
        // A template root without a name takes the last part of its id: "props/gun" becomes "gun".
        // A root that is itself an instance of another template is not named here.
        if (!top.nameGiven && top.templateId.empty())
            top.name = std::filesystem::path(f.id).filename().string();
        out.templates.emplace(f.id, std::move(t));
    }
    for (const File& f : scenes) {
        // The entry is made before the shape is checked, so a malformed scene still exists under
        // its id. References to it raise no second fault, and the at() in the decoding loop below
        // finds it.
        SceneSpec& scene = out.scenes[f.id];
        scene.id = f.id;
        scene.file = f.rel;
        DecodeContext ctx(*this, report_, f.rel, "", nullptr);
        if (!f.json.is_object() || !f.json.contains("objects") || !f.json["objects"].is_array()) {
            ctx.Error("expected a scene {\"objects\": [...]}");
            continue;
        }
        for (auto it = f.json.begin(); it != f.json.end(); ++it) {
            if (it.key() != "objects") {
                DecodeContext::PathScope scope(ctx, it.key());
                ctx.Error("unknown key \"" + it.key() + "\" (a scene has objects)");
            }
        }
        const auto& objects = f.json["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // One root is added per entry of "objects", even a faulty one, so roots[i] and
            // objects[i] stay paired for the decoding loop.
            NodeSpec& node = scene.roots.emplace_back();
            trees.Parse(objects[i], f.rel, fmt::format("/objects/{}", i), node);
            if (!node.nameGiven) node.name = "GameObject";
        }
    }
    // Runs once all templates and scenes have their structure, so a tree may use a template whose
    // file sorts after its own.
    trees.Link(out.templates, out.scenes);

    // Vars come before asset and tree values, so that fields referring to a var by name can find
    // it. A var that points to an asset gets the address of its shell, which DecodeAssets then
    // fills in place.
    MakeVars(vars);
    DecodeAssets(data);

    for (const File& f : templates) {
        ObjectTemplate& t = *out.templates.at(f.id);
        trees.Decode(f.json, f.rel, t.mutableRoot(), TreeSpace::OfTemplate(t.root()));
    }
    for (const File& f : scenes) {
        SceneSpec& scene = out.scenes.at(f.id);
        // This also skips scenes whose "objects" is missing or is no array: they have no roots,
        // and operator[] on a const JSON object must not be asked for a missing key.
        if (scene.roots.empty()) continue;
        const TreeSpace space = TreeSpace::OfScene(scene.roots);
        const auto& objects = f.json["objects"];
        for (std::size_t i = 0; i < scene.roots.size(); ++i)
            trees.Decode(objects[i], f.rel, scene.roots[i], space);
    }
    CheckBuildList(needsAScene);
    // Prototypes serve decoding only. Pointers handed out by Prototype end here and must not be
    // kept in the store.
    prototypes_.clear();
    return report_;
}

void AssetLoader::ReadProject(const std::filesystem::path& root) {
    std::error_code ec;
    // The project file is optional: without it the build list stays empty and no layer is named
    // from data.
    if (!std::filesystem::exists(root / kProjectFile, ec)) return;
    auto json = ReadJson(root / kProjectFile, kProjectFile, report_);
    if (!json) return;
    DecodeContext ctx(*this, report_, kProjectFile, "", nullptr);
    if (!json->is_object()) {
        ctx.Error("expected an object {\"scenes\": [...], \"layers\": {...}}");
        return;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        DecodeContext::PathScope scope(ctx, it.key());
        if (it.key() == "scenes") {
            // The names are stored without asking whether the scenes exist, since no scene file
            // has been read yet; CheckBuildList compares them at the end of Load.
            if (auto names = FieldCodec<std::vector<std::string>>::Decode(*it, ctx))
                (*names)(store_->buildList, BindContext{});
        } else if (it.key() == "layers") {
            if (!it->is_object()) {
                ctx.Error("expected an object {\"<layer number>\": \"<name>\"}, got " +
                          JsonText(*it));
                continue;
            }
            for (auto l = it->begin(); l != it->end(); ++l) {
                DecodeContext::PathScope layerScope(ctx, l.key());
                int index = -1;
                try {
                    // stoi stops at the first character that is no digit, so the count of
                    // characters used is compared with the key's length. "10" uses 2 of 2 and
                    // gives 10; "7x" uses 1 of 2 and becomes -1. Text without a number, or a
                    // number too large for int, throws and ends as -1 too, so one range check
                    // covers all these cases.
                    std::size_t used = 0;
                    index = std::stoi(l.key(), &used);
                    if (used != l.key().size()) index = -1;
                } catch (const std::exception&) {
                    index = -1;
                }
                if (index < 0 || index >= Layers::kCount) {
                    ctx.Error(fmt::format("layer numbers go from 0 to {}, got \"{}\"",
                                          Layers::kCount - 1, l.key()));
                    continue;
                }
                if (auto name = FieldCodec<std::string>::Read(*l, ctx)) {
                    // SetName answers with the reason for a refusal, and with an empty string when
                    // the name was taken.
                    if (std::string refused = layers_.SetName(index, *name); !refused.empty())
                        ctx.Error(refused);
                }
            }
        } else {
            ctx.Error("unknown key \"" + it.key() + "\" (the project has scenes, layers)");
        }
    }
}

void AssetLoader::MakeAssetShells(const std::vector<File>& files) {
    for (const File& f : files) {
        DecodeContext ctx(*this, report_, f.rel, "", nullptr);
        if (!f.json.is_object() || !f.json.contains("type")) {
            ctx.Error("expected a data asset {\"type\": \"<record type>\", fields...}");
            continue;
        }
        DecodeContext::PathScope scope(ctx, "type");
        const auto& typeName = f.json["type"];
        const TypeInfo* type =
            typeName.is_string() ? types_.Find(typeName.get_ref<const std::string&>()) : nullptr;
        // Registered types of another kind, such as components, are refused like unknown ones, and
        // the suggestions are drawn from record types alone.
        if (!type || type->kind != TypeKind::Record) {
            std::vector<std::string> records;
            for (const std::string& n : types_.Names()) {
                if (types_.Find(n)->kind == TypeKind::Record) records.push_back(n);
            }
            ctx.Error("unknown data asset type " + JsonText(typeName) +
                      (typeName.is_string()
                           ? codec_detail::DidYouMean(typeName.get<std::string>(), records)
                           : ""));
            continue;
        }
        AssetHandle handle{f.id, type, type->makeRecord()};
        // The address must be read before the handle is moved into the map on the next line. It is
        // the key by which AssetDatabase::IdOf finds the id again.
        store_->assetIds.emplace(handle.object.get(), f.id);
        store_->assets.emplace(f.id, std::move(handle));
    }
}

void AssetLoader::DecodeAssets(const std::vector<File>& files) {
    for (const File& f : files) {
        auto it = store_->assets.find(f.id);
        // No shell means MakeAssetShells has already reported this file, so it is passed over
        // without a second fault.
        if (it == store_->assets.end()) continue;
        DecodeContext ctx(*this, report_, f.rel, "", nullptr);
        // DecodeFields gives a step that writes the values into the existing object, so pointers
        // already taken to it stay valid. "type" is passed as an extra key because it names the
        // record and is not one of its fields.
        if (auto bind = codec_detail::DecodeFields(*it->second.type, f.json, ctx, {"type"})) {
            (*bind)(it->second.object.get(), BindContext{});
        }
    }
}

// Walks all files twice. Pass 0 creates the scalar vars and reports entries that are not usable at
// all; pass 1 creates record vars, asset vars and lists. Faults of the file's or entry's shape are
// raised in pass 0 only, otherwise each would appear twice.
void AssetLoader::MakeVars(const std::vector<File>& files) {
    // Scalars first: record values may refer to them.
    for (int pass = 0; pass < 2; ++pass) {
        for (const File& f : files) {
            DecodeContext ctx(*this, report_, f.rel, "", nullptr);
            if (!f.json.is_array()) {
                if (pass == 0)
                    ctx.Error(
                        "expected an array of shared vars [{\"name\", \"kind\", \"value\"}, ...]");
                continue;
            }
            for (std::size_t i = 0; i < f.json.size(); ++i) {
                const nlohmann::json& d = f.json[i];
                DecodeContext::PathScope scope(ctx, i);
                if (d.is_object() && d.contains("list")) {
                    if (pass == 1) MakeList(d, ctx);
                    continue;
                }
                const bool scalar = d.is_object() && d.contains("kind") && d["kind"].is_string() &&
                                    ParseSharedScalarKind(d["kind"].get_ref<const std::string&>());
                // Any other string counts as a record kind here, misspelt ones included;
                // MakeRecordVar looks the type up in pass 1 and reports an unknown one.
                const bool record =
                    d.is_object() && d.contains("kind") && d["kind"].is_string() && !scalar;
                if (pass == 1) {
                    if (record) MakeRecordVar(d, ctx);
                    continue;
                }
                if (!scalar && !record) {
                    if (!d.is_object() || !d.contains("kind"))
                        ctx.Error("a shared var needs \"kind\"");
                    else
                        ctx.Error("expected \"kind\" to be a string, got " + JsonText(d["kind"]));
                    continue;
                }
                if (!scalar) continue;
                std::string error;
                if (vars_.CreateFromJson(d, prefs_, &error)) continue;
                // The registry's messages start with the path inside the description.
                if (error.starts_with("/")) {
                    // Splits "/value: expected a number" into "/value", which is appended to the
                    // path of this entry, and "expected a number", which becomes the reason.
                    // Without a ": " the whole message serves as both.
                    const std::size_t colon = error.find(": ");
                    const std::string sub = error.substr(0, colon);
                    const std::string reason =
                        colon == std::string::npos ? error : error.substr(colon + 2);
                    report_.Add(LoadError{f.rel, ctx.CurrentPath() + sub, reason});
                } else {
                    ctx.Error(error);
                }
            }
        }
    }
}

void AssetLoader::MakeRecordVar(const nlohmann::json& d, DecodeContext& ctx) {
    // An unknown key does not return at once: the kind and the name are checked too, so that one
    // load shows all of these faults. The var is not created in that case.
    bool ok = true;
    for (auto it = d.begin(); it != d.end(); ++it) {
        if (it.key() != "name" && it.key() != "kind" && it.key() != "value") {
            DecodeContext::PathScope scope(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() +
                      "\" (a shared var of a record or asset has name, kind, value)");
            ok = false;
        }
    }
    const auto& kindName = d["kind"].get_ref<const std::string&>();
    const bool pointer = kindName.starts_with("asset:");
    // "asset:" is 6 characters long, so "asset:WeaponAsset" looks up "WeaponAsset". The flag
    // `pointer` then tells makeVar whether the var refers to an asset or holds a record of its
    // own.
    const TypeInfo* type =
        types_.Find(pointer ? std::string_view(kindName).substr(6) : std::string_view(kindName));
    if (!type || type->kind != TypeKind::Record) {
        DecodeContext::PathScope scope(ctx, "kind");
        ctx.Error("unknown shared var kind " + JsonText(d["kind"]) +
                  " (int, float, bool, string, a record type, or asset:<record type>)");
        return;
    }
    if (!d.contains("name") || !d["name"].is_string() ||
        d["name"].get_ref<const std::string&>().empty()) {
        DecodeContext::PathScope scope(ctx, "name");
        ctx.Error("expected a non-empty string");
        return;
    }
    const std::string name = d["name"].get<std::string>();
    if (vars_.FindAny(name)) {
        DecodeContext::PathScope scope(ctx, "name");
        ctx.Error("shared var '" + name + "' already exists");
        return;
    }
    if (!ok) return;
    // Defaults for a missing "value": null for a var that refers to an asset, an empty object for
    // a record. They are static so that `value` can be a plain reference in every case, without a
    // copy.
    static const nlohmann::json kEmptyRecord = nlohmann::json::object();
    static const nlohmann::json kNull;
    const nlohmann::json& value =
        d.contains("value") ? d["value"] : (pointer ? kNull : kEmptyRecord);
    DecodeContext::PathScope scope(ctx, "value");
    type->makeVar(value, name, pointer, ctx);
}

void AssetLoader::MakeList(const nlohmann::json& d, DecodeContext& ctx) {
    for (auto it = d.begin(); it != d.end(); ++it) {
        if (it.key() != "list" && it.key() != "kind" && it.key() != "items" &&
            it.key() != "itemsFrom") {
            DecodeContext::PathScope scope(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() +
                      "\" (a shared list has list, kind, items or itemsFrom)");
            return;
        }
    }
    const auto& name = d["list"];
    if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
        DecodeContext::PathScope scope(ctx, "list");
        ctx.Error("expected the list's name (a non-empty string), got " + JsonText(name));
        return;
    }
    const std::string kindName =
        d.contains("kind") && d["kind"].is_string() ? d["kind"].get<std::string>() : "";
    const bool pointer = kindName.starts_with("asset:");
    const TypeInfo* type =
        types_.Find(pointer ? std::string_view(kindName).substr(6) : std::string_view(kindName));
    const std::optional<SharedKind> scalar = ParseSharedScalarKind(kindName);
    // A missing or non-string kind has become an empty name above and is reported here as "(none)"
    // or with its JSON text. Past this check, a list that is not scalar has a record type.
    if (!scalar && (!type || type->kind != TypeKind::Record)) {
        DecodeContext::PathScope scope(ctx, "kind");
        ctx.Error("unknown shared list kind " +
                  (d.contains("kind") ? JsonText(d["kind"]) : std::string("(none)")) +
                  " (int, float, bool, string, a record type, or asset:<record type>)");
        return;
    }
    static const nlohmann::json kNoItems = nlohmann::json::array();
    nlohmann::json folderItems;
    if (d.contains("itemsFrom")) {
        DecodeContext::PathScope scope(ctx, "itemsFrom");
        // Only asset kinds can be gathered from a folder, and giving "items" as well would leave
        // two sources for one list.
        if (!pointer || d.contains("items")) {
            ctx.Error(
                "itemsFrom lists the assets of a folder: give it instead of items, with a "
                "kind of asset:<record type>");
            return;
        }
        if (!d["itemsFrom"].is_string() || d["itemsFrom"].get_ref<const std::string&>().empty()) {
            ctx.Error("expected a folder under data/ (a non-empty string), got " +
                      JsonText(d["itemsFrom"]));
            return;
        }
        // Every asset of the kind in the folder and below it, in id order, so that an
        // asset added there joins the list without the list being edited (none: empty).
        const std::string folder = d["itemsFrom"].get<std::string>() + "/";
        folderItems = nlohmann::json::array();
        // The slash at the end of `folder` keeps the match to whole path parts: "powerups/" takes
        // "powerups/shield" but not "powerups2/shield". Assets of another type in the folder are
        // passed over without a fault. The matches are written as "asset:" texts, so they take the
        // same decoding path as items written by hand.
        for (const auto& [id, handle] : store_->assets) {
            if (id.starts_with(folder) && handle.type && handle.type->IsA(*type))
                folderItems.push_back("asset:" + id);
        }
    }
    // folderItems is declared outside the block above because this reference may point to it until
    // the list is made.
    const nlohmann::json& items =
        d.contains("itemsFrom") ? folderItems : (d.contains("items") ? d["items"] : kNoItems);
    DecodeContext::PathScope scope(ctx, d.contains("itemsFrom") ? "itemsFrom" : "items");
    // A std::invalid_argument coming out of these calls is reported as a name already taken, so a
    // decoder should not let one escape for another reason. The message reads the name from the
    // JSON again, as listName has been moved from.
    try {
        std::string listName = name.get<std::string>();
        if (!scalar)
            type->makeList(items, std::move(listName), pointer, ctx);
        else if (*scalar == SharedKind::Int)
            TypeRegistry::MakeList<int>(items, std::move(listName), ctx);
        else if (*scalar == SharedKind::Float)
            TypeRegistry::MakeList<float>(items, std::move(listName), ctx);
        else if (*scalar == SharedKind::Bool)
            TypeRegistry::MakeList<bool>(items, std::move(listName), ctx);
        else
            TypeRegistry::MakeList<std::string>(items, std::move(listName), ctx);
    } catch (const std::invalid_argument&) {
        ctx.Error("shared list '" + name.get<std::string>() + "' already exists");
    }
}

// Runs last, when the store has an entry for each scene file that could be parsed. An empty list
// is a fault only for a program that starts with its first scene.
void AssetLoader::CheckBuildList(bool needsAScene) {
    if (needsAScene && store_->buildList.empty()) {
        report_.Add(LoadError{kProjectFile, "/scenes",
                              "the build list names no scene, and the program starts with its "
                              "first"});
    }
    // Each missing scene is reported at its own position: the second name of the list has the path
    // "/scenes/1", the same number as its build index.
    for (std::size_t i = 0; i < store_->buildList.size(); ++i) {
        const std::string& name = store_->buildList[i];
        if (store_->scenes.count(name)) continue;
        report_.Add(
            LoadError{kProjectFile, fmt::format("/scenes/{}", i),
                      fmt::format("no scene \"{}\" (looked for scenes/{}.json)", name, name)});
    }
}

}  // namespace duel
