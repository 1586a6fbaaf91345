/*
 * Gathers the files of a folder tree, sorts them and loads them in two passes into three maps
 * keyed by name. Controllers wait for the second pass because they resolve clip names through
 * FindClip while loading. Insertion never overwrites, so the first holder of a name keeps it, also
 * across several LoadFolder calls and clips added by AddClip.
 */
#include "platform/animation/AnimationLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace duel {

namespace {

bool EndsWith(const std::filesystem::path& p, std::string_view suffix) {
    return p.filename().string().ends_with(suffix);
}

}  // namespace

bool AnimationLibrary::LoadFolder(const std::filesystem::path& folder,
                                  std::vector<std::string>& errors) {
    // The list may already hold messages, so success is judged by whether this call added any.
    const std::size_t before = errors.size();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        errors.push_back(fmt::format("{}: not a folder", folder.string()));
        return false;
    }
    std::vector<std::filesystem::path> files;
    // The error_code overloads and increment(ec) stand in for ++, which would throw. An error ends
    // the walk, but the files found so far are still loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec)
        errors.push_back(fmt::format("{}: cannot be listed: {}", folder.string(), ec.message()));
    // Directory order is unspecified; sorting makes the message order and the winner among
    // duplicates repeatable. Of a/Walk.clip.json and b/Walk.clip.json, the first is kept and the
    // second reported.
    std::sort(files.begin(), files.end());

    auto duplicate = [&](const std::filesystem::path& file, const char* kind,
                         const std::string& name) {
        errors.push_back(
            fmt::format("{}: another {} is already named \"{}\"", file.string(), kind, name));
    };
    // Clips and skeletons first: controllers refer to clips.
    for (const auto& file : files) {
        if (EndsWith(file, AnimationClip::kFileSuffix)) {
            if (AnimationClipPtr clip = AnimationClip::LoadFile(file, errors)) {
                if (!clips_.emplace(clip->name(), clip).second)
                    duplicate(file, "clip", clip->name());
            }
        } else if (EndsWith(file, Skeleton::kFileSuffix)) {
            if (auto skeleton = Skeleton::LoadFile(file, errors)) {
                if (!skeletons_.emplace(skeleton->name(), skeleton).second)
                    duplicate(file, "skeleton", skeleton->name());
            }
        }
    }
    // Looks in the whole library, so a controller can also use clips from earlier folders or from
    // AddClip.
    const auto resolve = [this](std::string_view name) { return FindClip(name); };
    for (const auto& file : files) {
        if (!EndsWith(file, AnimatorController::kFileSuffix)) continue;
        if (auto controller = AnimatorController::LoadFile(file, resolve, errors)) {
            if (!controllers_.emplace(controller->name(), controller).second) {
                duplicate(file, "controller", controller->name());
            }
        }
    }
    return errors.size() == before;
}

bool AnimationLibrary::AddClip(AnimationClipPtr clip) {
    // A null clip gives the same false as a name already taken.
    if (!clip) return false;
    const std::string name = clip->name();
    return clips_.emplace(name, std::move(clip)).second;
}

AnimationClipPtr AnimationLibrary::FindClip(std::string_view name) const {
    // The map's std::less<> comparator allows a lookup by string_view without building a
    // std::string.
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AnimatorControllerPtr AnimationLibrary::FindController(std::string_view name) const {
    const auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

std::shared_ptr<const Skeleton> AnimationLibrary::FindSkeleton(std::string_view name) const {
    const auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, not in load order.
std::vector<std::string> AnimationLibrary::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

}  // namespace duel
