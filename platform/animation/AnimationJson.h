#pragma once
// Internal to the animation module: reading its JSON files with errors that name
// the file, the place in it and what is wrong ("<file>: <path>: <what>").
//
// Not part of the module's surface; the public loaders (AnimationClip::Parse,
// Skeleton::Parse, AnimatorController::Parse) are built on it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace duel::animation_json {

using Json = nlohmann::ordered_json;

class Reader {
  public:
    Reader(std::string_view label, std::vector<std::string>& errors);

    // Parses `text`; on failure records why and returns false. Keys written twice in
    // one object are errors (the parsed value would silently keep only the last).
    bool Parse(std::string_view text, Json& out);

    void Fail(std::string_view path, std::string_view what);
    bool failed() const { return errors_.size() > errorsBefore_; }

    // Type checks that record an error naming `path` when they do not hold.
    bool ExpectObject(const Json& value, std::string_view path);
    bool ExpectArray(const Json& value, std::string_view path);
    // Every key of `object` is one of `allowed`.
    void CheckKeys(const Json& object, std::string_view path,
                   std::initializer_list<std::string_view> allowed);
    // A finite number, a bool or a non-empty string, else an error and `fallback`.
    float Number(const Json& value, std::string_view path, float fallback = 0.f);
    bool Bool(const Json& value, std::string_view path, bool fallback = false);
    std::string Text(const Json& value, std::string_view path);

  private:
    std::string label_;
    std::vector<std::string>& errors_;
    std::size_t errorsBefore_;
};

// The file's text, or false with "<file>: cannot be read" in `errors`.
bool ReadTextFile(const std::filesystem::path& file, std::string& text,
                  std::vector<std::string>& errors);

// A data file named "<name><suffix>": its name without the suffix and its text, or
// false with the fault in `errors` ("a <kind> file's name must end in ..." or
// "cannot be read").
bool ReadNamedFile(const std::filesystem::path& file, std::string_view suffix,
                   std::string_view kind, std::string& name, std::string& text,
                   std::vector<std::string>& errors);

// "a.b" / "a[3]" path building for error messages.
std::string Key(std::string_view path, std::string_view key);
std::string Index(std::string_view path, std::size_t index);

}  // namespace duel::animation_json
