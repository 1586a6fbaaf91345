// The World's layer names: what a World without data has, and the names it refuses.

#include <gtest/gtest.h>

#include "platform/core/Layers.h"

namespace duel {
namespace {

TEST(Layers, AFreshTableNamesOnlyTheLayersTheEngineGivesAMeaning) {
    const Layers layers;
    // The two built-in names must lead back to their fixed numbers without any setup.
    EXPECT_EQ(layers.NameToLayer("Default"), Layers::kDefault);
    EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), Layers::kIgnoreRaycast);
    for (int i = 0; i < Layers::kCount; ++i) {
        if (!Layers::IsBuiltIn(i)) {
            EXPECT_EQ(layers.LayerToName(i), "") << i;
        }
    }
    // Every unnamed layer reads as an empty string, so a plain comparison would return the first
    // of them.
    EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(layers.NameToLayer("Ground"), -1) << "no game names";
    // The numbers just outside the range on either side read as unnamed.
    EXPECT_EQ(layers.LayerToName(-1), "");
    EXPECT_EQ(layers.LayerToName(Layers::kCount), "");
}

// `SetName` returns the reason for a refusal, so an empty string means the name was taken.
TEST(Layers, NamesAndMasks) {
    Layers layers;
    ASSERT_EQ(layers.SetName(8, "Ground"), "");
    ASSERT_EQ(layers.SetName(31, "Props"), "");
    EXPECT_EQ(layers.NameToLayer("Props"), 31);
    // Bits 0, 8 and 31 give 0x80000101; the unknown name adds no bit and does not spoil the rest.
    EXPECT_EQ(layers.GetMask({"Default", "Ground", "Props", "Missing"}),
              (1u << 0) | (1u << 8) | (1u << 31));
    EXPECT_EQ(layers.SetName(8, "Ground"), "") << "the name it has already";
    EXPECT_EQ(layers.SetName(2, "Ignore Raycast"), "") << "a built-in layer given its own name";
    // A rename frees the old name for another layer.
    ASSERT_EQ(layers.SetName(8, "Floor"), "");
    EXPECT_EQ(layers.NameToLayer("Ground"), -1);
    EXPECT_EQ(layers.SetName(9, "Ground"), "");
    EXPECT_EQ(layers.NameToLayer("Ground"), 9);
}

TEST(Layers, ARefusedNameSaysWhyAndLeavesTheTableAsItWas) {
    struct Case {
        int layer;
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {32, "Far", "layer numbers go from 0 to 31, got 32"},
        {-1, "Far", "layer numbers go from 0 to 31, got -1"},
        {9, "", "layer 9 is given an empty name"},
        {9, "Ground", "the name \"Ground\" is layer 8's already"},
        {9, "Default", "the name \"Default\" is layer 0's already"},
        {0, "Floor", "layer 0 is the engine's \"Default\"; it cannot be renamed \"Floor\""},
        {2, "Glass", "layer 2 is the engine's \"Ignore Raycast\"; it cannot be renamed \"Glass\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A new table for each case, so that no case can lean on what an earlier one left behind.
        Layers layers;
        ASSERT_EQ(layers.SetName(8, "Ground"), "");
        // A full copy, so a refusal that had already altered part of the table, such as taking
        // "Ground" from layer 8, would show in the comparison.
        const Layers before = layers;
        EXPECT_EQ(layers.SetName(c.layer, c.name), c.reason);
        EXPECT_EQ(layers, before);
    }
}

}  // namespace
}  // namespace duel
