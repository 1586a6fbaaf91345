/*
 * Checks a registry that makes shared vars from a kind name, a C++ type or a JSON description, and
 * hands them out by name. Lookups compare the type as well as the name and give null on a
 * mismatch. Create and CreateFromJson answer a bad request with null and an error text and add
 * nothing, while Add and AddList throw on a taken name. A description with a "persistent" part
 * also binds the new var to a PrefsStore, so the stored value replaces the initial one.
 */
#include "platform/shared/SharedVarRegistry.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace duel {
namespace {

// A struct outside the scalar kinds. The registry can hold and find such a record, but it cannot
// be bound to a store.
struct Reward {
    std::string currency;
    float amount = 0;
};

TEST(SharedVarRegistry, CreatesEachScalarKindByName) {
    SharedVarRegistry registry;
    // The kind of the initial value is checked against the named kind, so the values are spelled
    // with their exact types.
    ASSERT_NE(registry.Create("int", "Level", std::int32_t{3}), nullptr);
    ASSERT_NE(registry.Create("float", "Coins", 2.5f), nullptr);
    ASSERT_NE(registry.Create("float", "Multiplier", std::int32_t{5}),
              nullptr);  // an exact integer is a float
    ASSERT_NE(registry.Create("bool", "Onboarding", true), nullptr);
    ASSERT_NE(registry.Create("string", "Event", std::string("LoadGame")), nullptr);

    EXPECT_EQ(registry.Find<std::int32_t>("Level")->Value(), 3);
    EXPECT_EQ(registry.Find<float>("Coins")->Value(), 2.5f);
    EXPECT_EQ(registry.Find<float>("Multiplier")->Value(), 5.0f);
    EXPECT_TRUE(registry.Find<bool>("Onboarding")->Value());
    EXPECT_EQ(registry.Find<std::string>("Event")->Value(), "LoadGame");
    EXPECT_EQ(registry.FindAny("Coins")->KindName(), "float");
    EXPECT_EQ(registry.VarCount(), 5u);
}

TEST(SharedVarRegistry, CreateRefusesBadRequestsAndSaysWhy) {
    // The last member is a part of the expected error, not the whole text, so the wording around
    // it may change.
    struct Case {
        const char* kind;
        const char* name;
        SharedScalar initial;
        const char* why;
    };
    // 16777217 is 2^24 + 1, the first positive whole number a float cannot hold. It is refused
    // rather than rounded to 16777216, whereas the 5 in the test above fits. "record" is refused
    // by name too; records come in through Add.
    const Case cases[] = {
        {"long", "A", std::int32_t{1}, "unknown shared var kind \"long\""},
        {"record", "A", std::int32_t{1}, "unknown shared var kind \"record\""},
        {"int", "", std::int32_t{1}, "needs a name"},
        {"int", "Taken", std::int32_t{1}, "'Taken' already exists"},
        {"int", "A", 1.5f, "cannot hold a value of kind float"},
        {"bool", "A", std::int32_t{1}, "cannot hold a value of kind int"},
        {"string", "A", true, "cannot hold a value of kind bool"},
        {"float", "A", std::int32_t{16777217},
         "cannot hold a value of kind int"},  // not exact as a float
    };
    for (const Case& c : cases) {
        SharedVarRegistry registry;
        // The var already there serves as a witness: a count of 1 shows that nothing was added,
        // and its value of 0 shows that the duplicate request for 1 did not overwrite it.
        registry.Add<std::int32_t>("Taken", 0);
        std::string error;
        EXPECT_EQ(registry.Create(c.kind, c.name, c.initial, &error), nullptr) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(registry.VarCount(), 1u);
        EXPECT_EQ(registry.Find<std::int32_t>("Taken")->Value(), 0);
    }
}

TEST(SharedVarRegistry, FindIsNullForAMissingNameOrAnotherKind) {
    SharedVarRegistry registry;
    registry.Create("int", "Level", std::int32_t{1});
    registry.Add("Reward", Reward{"coins", 10});
    // Add also takes types that have no kind name of their own, such as double.
    registry.Add<double>("Precise", 1.0);

    EXPECT_EQ(registry.Find<std::int32_t>("Missing"), nullptr);
    EXPECT_EQ(registry.FindAny("Missing"), nullptr);
    EXPECT_EQ(registry.Find<float>("Level"), nullptr);
    EXPECT_EQ(registry.Find<bool>("Level"), nullptr);
    EXPECT_EQ(registry.Find<std::int32_t>("Reward"), nullptr);
    // Lookup does not convert: 1.0 would fit a float exactly, but the var is a double, so the
    // answer is null.
    EXPECT_EQ(registry.Find<float>("Precise"), nullptr);
    ASSERT_NE(registry.Find<Reward>("Reward"), nullptr);
    EXPECT_EQ(registry.Find<Reward>("Reward")->Value().amount, 10.0f);
    EXPECT_EQ(registry.FindAny("Reward")->Kind(), SharedKind::Record);
    // Add reports a taken name by throwing, as it returns a reference and has no null to give;
    // Create returns null for the same fault.
    EXPECT_THROW(registry.Add<std::int32_t>("Level", 2), std::invalid_argument);
}

TEST(SharedVarRegistry, ResolvesVarReferences) {
    SharedVarRegistry registry;
    auto* level = registry.Find<std::int32_t>("x");
    EXPECT_EQ(level, nullptr);
    registry.Create("int", "CurrentLevel", std::int32_t{1});
    // Resolve takes off the "var:" prefix and looks the rest up by name and type. A bare name is
    // not a reference, and a reference asked for with the wrong type gives null, as Find does.
    EXPECT_EQ(registry.Resolve<std::int32_t>("var:CurrentLevel"),
              registry.Find<std::int32_t>("CurrentLevel"));
    EXPECT_NE(registry.Resolve<std::int32_t>("var:CurrentLevel"), nullptr);
    EXPECT_EQ(registry.Resolve<std::int32_t>("CurrentLevel"), nullptr);
    EXPECT_EQ(registry.Resolve<float>("var:CurrentLevel"), nullptr);
    // The prefix with no name after it is not a reference, and neither is text with another
    // prefix.
    EXPECT_EQ(SharedVarRegistry::VarReferenceName("var:"), std::nullopt);
    EXPECT_EQ(SharedVarRegistry::VarReferenceName("asset:weapons/revolver"), std::nullopt);
}

TEST(SharedVarRegistry, CreatesAPersistentVarFromItsAssetDescription) {
    // Declared before the registry, so the store outlives the vars bound to it.
    PrefsStore store;
    store.SetInt("level", 7);
    SharedVarRegistry registry;
    // "value" is what the var starts with and "default" is what an absent key reads as. Here the
    // key exists, so its 7 wins over both.
    const auto description = nlohmann::json::parse(
        R"({"name":"CurrentLevel","kind":"int","value":1,"persistent":{"key":"level","default":1}})");
    std::string error;
    SharedVarBase* var = registry.CreateFromJson(description, store, &error);
    ASSERT_NE(var, nullptr) << error;
    EXPECT_TRUE(var->IsPersistent());
    EXPECT_EQ(var->PersistentKey(), "level");
    SharedVar<std::int32_t>* level = registry.Resolve<std::int32_t>("var:CurrentLevel");
    // The typed pointer and the base pointer must name one object, so that a write through either
    // is seen by both.
    ASSERT_EQ(level, var);
    EXPECT_EQ(level->Value(), 7);  // the stored value, not the initial one
    level->SetValue(8);
    EXPECT_EQ(store.GetInt("level"), 8);

    // Without "persistent" it only holds its value.
    ASSERT_NE(registry.CreateFromJson(
                  nlohmann::json::parse(R"({"name":"Stage","kind":"int","value":0})"), store),
              nullptr);
    EXPECT_FALSE(registry.FindAny("Stage")->IsPersistent());
}

TEST(SharedVarRegistry, APersistentRangeFromTheDescriptionHoldsTheStoredValue) {
    PrefsStore store;
    store.SetInt("level", 2147483647);
    store.SetInt("power", 40);
    SharedVarRegistry registry;
    LogCapture log;
    // Both vars have the range 1 to 1000000. The stored 2147483647 lies outside it and gives way
    // to the default 1, while 40 is kept.
    for (const char* description : {
             R"({"name":"CurrentLevel","kind":"int","value":1,
                 "persistent":{"key":"level","default":1,"min":1,"max":1000000}})",
             R"({"name":"Power","kind":"int","value":1,
                 "persistent":{"key":"power","default":1,"min":1,"max":1000000}})",
         }) {
        std::string error;
        ASSERT_NE(registry.CreateFromJson(nlohmann::json::parse(description), store, &error),
                  nullptr)
            << error;
    }
    EXPECT_EQ(registry.Find<std::int32_t>("CurrentLevel")->Value(), 1);
    EXPECT_EQ(registry.Find<std::int32_t>("Power")->Value(), 40);
    EXPECT_EQ(registry.FindAny("CurrentLevel")->PersistentRange().max, 1000000.0);
    // The warning names the store key, "level", and not the var, "CurrentLevel", so it points at
    // the entry in the store.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 'level' holds the int 2147483647"));
}

TEST(SharedVarRegistry, CreateFromJsonNamesTheFaultyPart) {
    // The expected text begins with the path of the faulty field inside the description, except
    // for input that is not an object at all.
    struct Case {
        const char* json;
        const char* why;
    };
    // Numbers are refused rather than bent to fit: 1.5 is not rounded, and 4294967296, which is
    // 2^32, would become 0 if cut to 32 bits. With min 9, max 1 and default 1 both the range and
    // the default are wrong; the range is reported, so it must be checked first. The misspelt "mx"
    // is an error, since ignoring it would silently leave the var without its limit.
    const Case cases[] = {
        {R"([1])", "must be a JSON object"},
        {R"({"kind":"int","value":1})", "/name: missing"},
        {R"({"name":"A","value":1})", "/kind: missing"},
        {R"({"name":"A","kind":"int"})", "/value: missing"},
        {R"({"name":"A","kind":"vector","value":1})", "/kind: unknown shared var kind"},
        {R"({"name":"A","kind":"int","value":1.5})", "/value: expected a 32-bit integer"},
        {R"({"name":"A","kind":"int","value":4294967296})", "/value: expected a 32-bit integer"},
        {R"({"name":"A","kind":"float","value":"1"})", "/value: expected a float"},
        {R"({"name":"A","kind":"bool","value":1})", "/value: expected true or false"},
        {R"({"name":"A","kind":"string","value":null})", "/value: expected a string"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"default":1}})", "/persistent/key"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"key":"a"}})",
         "/persistent/default: missing"},
        {R"({"name":"A","kind":"bool","value":true,"persistent":{"key":"a","default":"yes"}})",
         "/persistent/default: expected true or false"},
        {R"({"name":"Taken","kind":"int","value":1})", "/name: shared var 'Taken' already exists"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"key":"a","default":0,"min":1,"max":9}})",
         "/persistent/default: 0 is outside the range 1 to 9"},
        {R"({"name":"A","kind":"float","value":1,"persistent":{"key":"a","default":1,"max":0.5}})",
         "/persistent/default: 1 is outside the range at most 0.5"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"key":"a","default":1,"min":9,"max":1}})",
         "/persistent/max: 1 is below the min 9"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"key":"a","default":1,"min":0.5}})",
         "/persistent/min: expected a 32-bit integer"},
        {R"({"name":"A","kind":"bool","value":true,"persistent":{"key":"a","default":true,"max":1}})",
         "/persistent/max: only an int or a float value has a range"},
        {R"({"name":"A","kind":"int","value":1,"persistent":{"key":"a","default":1,"mx":9}})",
         "/persistent/mx: unknown field"},
    };
    for (const Case& c : cases) {
        PrefsStore store;
        SharedVarRegistry registry;
        registry.Add<std::int32_t>("Taken", 0);
        std::string error;
        EXPECT_EQ(registry.CreateFromJson(nlohmann::json::parse(c.json), store, &error), nullptr)
            << c.json;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.json << " -> " << error;
        // Holds for faults in the "persistent" part as well: a description whose name, kind and
        // value are sound still leaves no var "A" behind when its binding is refused.
        EXPECT_EQ(registry.VarCount(), 1u) << c.json;
    }
}

TEST(SharedVarRegistry, BindPersistentChecksTheKindThroughTheBase) {
    PrefsStore store;
    store.SetFloat("coins", 120.0f);
    SharedVarRegistry registry;
    // The base type does not know the value's type at compile time, so BindPersistent has to check
    // the default's kind while running.
    SharedVarBase* coins = registry.Create("float", "Coins", 0.0f);
    SharedVarBase& reward = registry.Add("Reward", Reward{});
    std::string error;
    // Text is refused as a default for a float even when it spells a number.
    EXPECT_FALSE(coins->BindPersistent(store, "coins", std::string("0"), {}, &error));
    EXPECT_NE(error.find("cannot take a default of kind string"), std::string::npos) << error;
    EXPECT_FALSE(coins->IsPersistent());
    EXPECT_FALSE(reward.BindPersistent(store, "reward", std::int32_t{0}, {}, &error));
    EXPECT_NE(error.find("cannot persist"), std::string::npos) << error;

    // The earlier refusal left the var unbound, so this call may succeed. The int 0 is exact as a
    // float and is accepted as the default; the stored 120 is what the var then holds.
    ASSERT_TRUE(coins->BindPersistent(store, "coins", std::int32_t{0}, {}, &error)) << error;
    EXPECT_EQ(registry.Find<float>("Coins")->Value(), 120.0f);
    // any_cast throws unless the type matches exactly, so this also proves that a float is inside.
    EXPECT_EQ(std::any_cast<float>(coins->ValueAsAny()), 120.0f);
}

TEST(SharedVarRegistry, OwnsListsByNameAndType) {
    SharedVarRegistry registry;
    // The reference stays usable because the registry keeps the list itself; the lookup below must
    // return the same address, not a copy.
    SharedList<std::string>& powerups = registry.AddList<std::string>("Powerups");
    powerups.Add("fire");
    EXPECT_EQ(registry.FindList<std::string>("Powerups"), &powerups);
    EXPECT_EQ(registry.FindList<int>("Powerups"), nullptr);
    EXPECT_EQ(registry.FindList<std::string>("Missing"), nullptr);
    // A list name can be taken once, whatever the element type.
    EXPECT_THROW(registry.AddList<int>("Powerups"), std::invalid_argument);
    // Lists and vars do not share names.
    EXPECT_NE(registry.Create("int", "Powerups", std::int32_t{0}), nullptr);
}

}  // namespace
}  // namespace duel
