#pragma once
// ObjectPath: a reference by path inside an object tree, written "@Body/Spine/Head".
//
// In a template the path starts at the template's root object: "@" is the root,
// "@Body" its child named Body. In a scene the first name is a root object of the
// scene: "@Player/Gun". Each step takes the first child of that name in sibling
// order (as Transform::Find does), so names holding '/' cannot be reached.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

struct ObjectPath {
    std::vector<std::string> names;  // empty: the template root
    std::string text;                // as written, for messages

    // Parses "@A/B/C"; nothing when the text does not start with '@' or has an
    // empty step ("@A//B", "@A/").
    static std::optional<ObjectPath> Parse(std::string_view text);
    static constexpr std::string_view kPrefix = "@";
};

}  // namespace duel
