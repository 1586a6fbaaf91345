// The nesting check that lets a reader refuse a JSON text too deep for the library.

#include "platform/base/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace duel {
namespace {

TEST(JsonNesting, CountsArraysAndObjectsButNotWhatStringsAndCommentsHold) {
    struct Case {
        const char* name;
        std::string text;
        // The deepest nesting still accepted: a text that reaches exactly this depth is not
        // deeper.
        std::size_t limit;
        bool deeper;
    };
    // Depth counts the brackets open at once. {"a": [[1]]} has one object and two arrays, so 3
    // passes at limit 3; one more array makes 4 and is refused. Siblings close before the next
    // opens, so four of them still give 2.
    const Case cases[] = {
        {"flat", R"({"a": 1, "b": [2, 3]})", 2, false},
        {"at the limit", R"({"a": [[1]]})", 3, false},
        {"one beyond", R"({"a": [[[1]]]})", 3, true},
        {"siblings do not add up", R"([[1], [2], [3], {"a": 1}])", 2, false},
        {"brackets in a string", R"({"a": "[[[[{{{{"})", 1, false},
        {"an escaped quote does not end the string", R"({"a": "\"[[[["})", 1, false},
        {"brackets in comments", "{ // [[[[\n /* {{{{ */ \"a\": 1}", 1, false},
        {"sixty thousand deep", std::string(60000, '[') + std::string(60000, ']'), 256, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonNestsDeeperThan(c.text, c.limit), c.deeper);
    }
}

}  // namespace
}  // namespace duel
