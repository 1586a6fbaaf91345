#pragma once
// AnimationLibrary: the clips, controllers and skeletons of a folder tree (by
// default assets/animations), found by name. Files are recognised by their suffix
// (".clip.json", ".controller.json", ".skeleton.json"; formats in AnimationClip.h,
// AnimatorController.h and Skeleton.h); names come from the file names and must be
// unique per kind across the whole tree. Controllers find their clips in the library.
//
// Loading never throws. Every problem is returned as "<file>: <what is wrong>"; a bad
// file adds nothing, the good ones are still loaded. The library owns what it loaded
// through shared pointers: a clip or controller handed out stays valid for as long as
// its holder keeps it, even after the library is gone.

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class AnimationLibrary {
  public:
    // Loads every recognised file under `folder` (recursively, in path order).
    // Returns false when anything failed; `errors` gets one message per problem.
    bool LoadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors);

    // Adds a clip made in code; refused (false) when its name is taken.
    bool AddClip(AnimationClipPtr clip);

    AnimationClipPtr FindClip(std::string_view name) const;
    AnimatorControllerPtr FindController(std::string_view name) const;
    std::shared_ptr<const Skeleton> FindSkeleton(std::string_view name) const;
    std::vector<std::string> ClipNames() const;

  private:
    std::map<std::string, AnimationClipPtr, std::less<>> clips_;
    std::map<std::string, AnimatorControllerPtr, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> skeletons_;
};

}  // namespace duel
