/*
 * Pins down the JSON that host::ToJson writes and what FromJson and FromJsonOverwrite make of
 * complete, partial, mistyped and unreadable text. A record lists its members in a Fields
 * template, and the same list serves writing and reading, with optional hooks that run before a
 * write and after a read. The records have no equality operator, so most tests compare them by
 * their JSON. References to data assets go through the shared AssetRegistry, which
 * SerializerRefTest fills before each of its tests and empties afterwards.
 */
#include "host/serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/data_asset.h"

namespace {

// The values have a gap, so writing Busy by its position (1) instead of its value (2) would be
// noticed.
enum class Mood { Calm = 0, Busy = 2 };

struct Action {
    int action = 0;
    std::string data;

    // v receives each member by reference, so a writer can read it and a reader can assign to it.
    // The string is the key in the JSON.
    template <class V>
    void Fields(V& v) {
        v("action", action);
        v("data", data);
    }
};

// Members deliberately out of alphabetical order.
struct Sample {
    std::string zed = "z";
    int count = 3;
    bool on = false;
    // 0.1f has no exact binary form: widened to double it is about 0.100000001490116. The expected
    // text is plain 0.1, so floats must be written in a form that suits their own precision.
    float ratio = 0.1f;
    double exact = 0.25;
    Mood mood = Mood::Busy;
    // An 8-bit integer is usually a character type in C++, so this guards against it being written
    // as a character instead of -5.
    std::int8_t tiny = -5;
    std::uint16_t small = 7;
    std::int64_t big = 1;
    std::vector<std::string> flags;
    std::vector<Action> actions;
    Action first;

    template <class V>
    void Fields(V& v) {
        // The writer sees just this sequence of calls, so their order sets the order of the keys.
        // Sorted output would begin with "actions".
        v("zed", zed);
        v("count", count);
        v("on", on);
        v("ratio", ratio);
        v("exact", exact);
        v("mood", mood);
        v("tiny", tiny);
        v("small", small);
        v("big", big);
        v("flags", flags);
        v("actions", actions);
        v("first", first);
    }
};

// Returns a fresh record on each call, so a test can change one copy and build its expectation
// from another. The changed members differ from their defaults, which makes a lost one visible.
Sample Filled() {
    Sample s;
    s.zed = "zz";
    s.count = 12;
    s.on = true;
    // Too large for 32 bits, signed or unsigned, so a narrowing step on the way would change it.
    s.big = 5000000000;
    s.flags = {"a", "b"};
    s.actions = {{3, "x"}, {0, ""}};
    s.first = {8, "f"};
    return s;
}

TEST(SerializerTest, WritesFieldsInDeclarationOrderCompactly) {
    Sample s = Filled();
    EXPECT_EQ(
        host::ToJson(s),
        R"({"zed":"zz","count":12,"on":true,"ratio":0.1,"exact":0.25,"mood":2,"tiny":-5,"small":7,)"
        R"("big":5000000000,"flags":["a","b"],"actions":[{"action":3,"data":"x"},{"action":0,"data":""}],)"
        R"("first":{"action":8,"data":"f"}})");
}

// Holds the shapes that differ when indented: an empty array, a filled one and a nested record.
struct Small {
    int a = 1;
    std::vector<int> none;
    std::vector<int> two{4, 5};
    Action inner{2, "d"};

    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("none", none);
        v("two", two);
        v("inner", inner);
    }
};

// An empty array stays on one line as [] even in the indented form.
TEST(SerializerTest, PrettyIndentsByFourSpaces) {
    Small s;
    EXPECT_EQ(host::ToJson(s, true), R"({
    "a": 1,
    "none": [],
    "two": [
        4,
        5
    ],
    "inner": {
        "action": 2,
        "data": "d"
    }
})");
    EXPECT_EQ(host::ToJson(s, false), R"({"a":1,"none":[],"two":[4,5],"inner":{"action":2,"data":"d"}})");
}

TEST(SerializerTest, RoundTripsEveryFieldKind) {
    Sample written = Filled();
    std::string error;
    auto read = host::FromJson<Sample>(host::ToJson(written, true), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(host::ToJson(*read), host::ToJson(written));
    // The short text 0.1 has to read back as the very same float.
    EXPECT_EQ(read->ratio, 0.1f);
    EXPECT_EQ(read->big, 5000000000);
    ASSERT_EQ(read->actions.size(), 2u);
    EXPECT_EQ(read->actions[0].data, "x");
}

// Keys the record does not know are skipped and the call still succeeds, unlike in scene files,
// where an unknown field is an error.
TEST(SerializerTest, ReadingOverARecordChangesOnlyTheMembersPresent) {
    Sample s = Filled();
    ASSERT_TRUE(host::FromJsonOverwrite(R"({"count": 40, "first": {"data": "g"}, "unknown": 1})", s));
    Sample expected = Filled();
    expected.count = 40;
    expected.first.data = "g";  // nested records are read over too: first.action stays 8
    EXPECT_EQ(host::ToJson(s), host::ToJson(expected));
}

// json is a single member without the braces around it; the test adds them.
struct WrongTypeCase {
    const char* json;
    const char* message;
};
// GoogleTest finds this by argument lookup and uses it to show a failing case as its JSON instead
// of as raw bytes.
void PrintTo(const WrongTypeCase& c, std::ostream* out) { *out << c.json; }

class SerializerWrongTypeTest : public testing::TestWithParam<WrongTypeCase> {};

// A member of the wrong type makes the call return false but does not stop it: zed is still taken
// over, and the refused member keeps the value from Filled().
TEST_P(SerializerWrongTypeTest, RefusesTheMemberAndReadsTheRest) {
    Sample s = Filled();
    // For the tiny case this gives {"zed": "read", "tiny": 300}.
    std::string json = std::string(R"({"zed": "read", )") + GetParam().json + "}";
    std::string error;
    EXPECT_FALSE(host::FromJsonOverwrite(json, s, &error));
    EXPECT_EQ(error, GetParam().message);
    Sample expected = Filled();
    expected.zed = "read";
    EXPECT_EQ(host::ToJson(s), host::ToJson(expected));
}

// The limits in a message come from the member's own type, so tiny reports -128 to 127. 1e300 is a
// valid double but far above the largest float, about 3.4e38. An array with one bad element is
// refused as a whole: flags stays {"a", "b"} and does not take the "c". Several faults are joined
// with "; ".
INSTANTIATE_TEST_SUITE_P(
    Members, SerializerWrongTypeTest,
    testing::Values(
        WrongTypeCase{R"("count": "3")", "count: expected an integer from -2147483648 to 2147483647"},
        WrongTypeCase{R"("count": 1.5)", "count: expected an integer from -2147483648 to 2147483647"},
        WrongTypeCase{R"("count": 3000000000)", "count: expected an integer from -2147483648 to 2147483647"},
        WrongTypeCase{R"("tiny": 300)", "tiny: expected an integer from -128 to 127"},
        WrongTypeCase{R"("small": -1)", "small: expected an integer from 0 to 65535"},
        WrongTypeCase{R"("on": 1)", "on: expected true or false"},
        WrongTypeCase{R"("ratio": "0.5")", "ratio: expected a number within float range"},
        WrongTypeCase{R"("ratio": 1e300)", "ratio: expected a number within float range"},
        WrongTypeCase{R"("exact": false)", "exact: expected a number"},
        WrongTypeCase{R"("mood": "Busy")", "mood: expected an integer from -2147483648 to 2147483647"},
        WrongTypeCase{R"("first": null)", "first: expected an object"},
        WrongTypeCase{R"("flags": "a")", "flags: expected an array"},
        WrongTypeCase{R"("flags": ["c", 2, "d"])", "flags[1]: expected a string"},
        WrongTypeCase{R"("actions": [{"action": 1}, {"action": true, "data": 4}])",
                      "actions[1].action: expected an integer from -2147483648 to 2147483647; "
                      "actions[1].data: expected a string"}));

// A nested record is treated like the outer one, not like an array: action becomes 9 although data
// beside it is refused.
TEST(SerializerTest, NestedRecordKeepsTheMembersItCouldRead) {
    Sample s = Filled();
    std::string error;
    EXPECT_FALSE(host::FromJsonOverwrite(R"({"first": {"action": 9, "data": []}})", s, &error));
    EXPECT_EQ(error, "first.data: expected a string");
    EXPECT_EQ(s.first.action, 9);
    EXPECT_EQ(s.first.data, "f");
}

class SerializerGarbageTest : public testing::TestWithParam<std::string> {};

// Text that does not parse, or whose top level is no object, changes nothing at all, in contrast
// to a single member of the wrong type.
TEST_P(SerializerGarbageTest, LeavesTheRecordAsItWas) {
    Sample s = Filled();
    std::string error;
    EXPECT_FALSE(host::FromJsonOverwrite(GetParam(), s, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host::ToJson(s), host::ToJson(Filled()));
    EXPECT_FALSE(host::FromJson<Sample>(GetParam()));
}

// Some inputs are valid JSON but no object, such as 42; others are cut short or hold bytes that
// are not UTF-8. In the one with trailing text, count must not become 1, so the whole text is
// parsed before any member is set. The inputs with 100000 brackets would exhaust the stack of a
// reader that recursed without a limit.
INSTANTIATE_TEST_SUITE_P(Inputs, SerializerGarbageTest,
                         testing::Values("", "{", "nul", "[1, 2]", "\"text\"", "42", R"({"count": })",
                                         R"({"count": 1} trailing)", "\xff\xfe{}", "{\"zed\": \"\xc3\"}",
                                         std::string(100000, '[') + std::string(100000, ']'),
                                         std::string(100000, '{')));

TEST(SerializerTest, GarbageMessagesSayWhatIsWrong) {
    Sample s;
    std::string error;
    EXPECT_FALSE(host::FromJsonOverwrite("[1]", s, &error));
    EXPECT_EQ(error, "expected an object");
    EXPECT_FALSE(host::FromJsonOverwrite("{", s, &error));
    // rfind with position 0 can match just at the start, so this tests for a prefix; what follows
    // is the parser's own text.
    EXPECT_EQ(error.rfind("not JSON: ", 0), 0u) << error;
}

// A map kept as two arrays in its JSON, the way a dictionary asset keeps its pairs.
struct Pairs {
    std::map<std::string, std::string> pairs;
    std::vector<std::string> _keys, _values;

    // The map itself is not listed, so it reaches the JSON just through the two vectors that the
    // hooks fill and empty.
    template <class V>
    void Fields(V& v) {
        v("_keys", _keys);
        v("_values", _values);
    }
    void OnBeforeSerialize() {
        // Clearing first keeps pairs from an earlier write out of this one.
        _keys.clear();
        _values.clear();
        // std::map iterates in key order, so the two arrays line up and the output does not depend
        // on insertion order.
        for (auto& [key, value] : pairs) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        pairs.clear();
        // The arrays may differ in length: two keys and one value give the second key an empty
        // string, and surplus values are ignored. If a key occurs twice, the later value wins.
        for (size_t i = 0; i < _keys.size(); ++i) pairs[_keys[i]] = i < _values.size() ? _values[i] : "";
        _keys.clear();
        _values.clear();
    }
};

TEST(SerializerTest, HooksPrepareAndRebuildWhatIsWritten) {
    Pairs written;
    written.pairs = {{"door", "open"}, {"lamp", "off"}};
    std::string json = host::ToJson(written);
    EXPECT_EQ(json, R"({"_keys":["door","lamp"],"_values":["open","off"]})");

    Pairs read;
    ASSERT_TRUE(host::FromJsonOverwrite(json, read));
    EXPECT_EQ(read.pairs, written.pairs);
    EXPECT_TRUE(read._keys.empty());
}

// Shared by the hooks of Child and Parent, so the test clears it before each step it checks.
std::vector<std::string> hookCalls;

struct Child {
    int value = 0;
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
    void OnBeforeSerialize() { hookCalls.push_back("child before"); }
    // Logging the value shows that the member was already read when the hook ran.
    void OnAfterDeserialize() { hookCalls.push_back("child after " + std::to_string(value)); }
};

struct Parent {
    int value = 0;
    // Here 1 is a count, not a value: an int does not convert to Child, so the vector starts with
    // one default child.
    std::vector<Child> children{1};
    template <class V>
    void Fields(V& v) {
        // children is listed before value, so a parent hook run straight after the children would
        // still log the old value.
        v("children", children);
        v("value", value);
    }
    void OnBeforeSerialize() { hookCalls.push_back("parent before"); }
    void OnAfterDeserialize() {
        hookCalls.push_back("parent after " + std::to_string(value) + " " + std::to_string(children.size()));
    }
};

// Going outer first on writing lets a record's hook fill the members that are about to be visited;
// going inner first on reading lets it rely on finished children.
TEST(SerializerTest, HooksRunOuterFirstBeforeWritingAndInnerFirstAfterReading) {
    hookCalls.clear();
    Parent parent;
    std::string json = host::ToJson(parent);
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"parent before", "child before"}));

    hookCalls.clear();
    ASSERT_TRUE(host::FromJsonOverwrite(R"({"children": [{"value": 4}, {"value": 5}], "value": 6})", parent));
    // The two children in the JSON replace the single default one, hence the size 2 after the
    // value 6.
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"child after 4", "child after 5", "parent after 6 2"}));
}

// The asset type that the references below are declared for; its own Fields makes it readable and
// writable like any record.
struct Channel : host::DataAssetFields<Channel> {
    std::string note;
    template <class V>
    void Fields(V& v) {
        v("note", note);
    }
};

// Has no fields; it exists as a registered asset that a Ref<Channel> must refuse.
struct Other : host::DataAssetFields<Other> {
    template <class V>
    void Fields(V&) {}
};

struct Links {
    host::Ref<Channel> one;
    host::Ref<Channel> none;
    std::vector<host::Ref<Channel>> many;
    template <class V>
    void Fields(V& v) {
        v("one", one);
        v("none", none);
        v("many", many);
    }
};

// References bind through the process-wide registry; each test leaves it empty.
class SerializerRefTest : public testing::Test {
  protected:
    void SetUp() override {
        alpha = Add<Channel>("Alpha", 41);
        beta = Add<Channel>("Beta", 42);
        other = Add<Other>("Gamma", 50);
    }
    void TearDown() override { host::AssetRegistry::Instance().UnloadAll(); }

    // Name and id are set before the asset is moved into the registry. The registry owns it from
    // then on, so the returned pointer is valid just until UnloadAll().
    template <class T>
    T* Add(const char* name, int id) {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        asset->SetInstanceID(id);
        return host::AssetRegistry::Instance().Add(std::move(asset));
    }

    Channel* alpha = nullptr;
    Channel* beta = nullptr;
    Other* other = nullptr;
};

// An empty reference is written as instanceID 0.
TEST_F(SerializerRefTest, WritesInstanceIdsAndBindsThemAgain) {
    Links links{alpha, nullptr, {beta, alpha}};
    std::string json = host::ToJson(links);
    EXPECT_EQ(
        json,
        R"({"one":{"instanceID":41},"none":{"instanceID":0},"many":[{"instanceID":42},{"instanceID":41}]})");

    // Starts with beta in both members, so the test sees one being rebound to alpha and none being
    // cleared by the 0.
    Links read{beta, beta, {}};
    ASSERT_TRUE(host::FromJsonOverwrite(json, read));
    EXPECT_EQ(read.one.get(), alpha);
    EXPECT_FALSE(read.none);
    ASSERT_EQ(read.many.size(), 2u);
    EXPECT_EQ(read.many[0].get(), beta);
    EXPECT_EQ(read.many[1].get(), alpha);
}

TEST_F(SerializerRefTest, BindsAnAssetByName) {
    Links read;
    ASSERT_TRUE(host::FromJsonOverwrite(R"({"one": {"asset": "Beta"}})", read));
    EXPECT_EQ(read.one.get(), beta);
}

// A refused reference leaves the old one in place, and a list with one bad entry is left as it
// was: 42 is valid, yet many still holds just alpha. Id 50 exists but belongs to an Other.
TEST_F(SerializerRefTest, RefusesReferencesThatBindToNothingOfTheFieldsType) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"one": {"instanceID": 99}})", "one: no data asset has instanceID 99"},
        {R"({"one": {"asset": "Nobody"}})", "one: no data asset is named \"Nobody\""},
        {R"({"one": {"instanceID": 50}})",
         "one: data asset \"Gamma\" (instanceID 50) is not of the field's type"},
        {R"({"one": 41})", R"(one: expected a reference, {"instanceID": n} or {"asset": "Name"})"},
        {R"({"many": [{"instanceID": 42}, {"instanceID": "41"}]})",
         R"(many[1]: expected a reference, {"instanceID": n} or {"asset": "Name"})"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no case sees the effects of the one before.
        Links read{alpha, nullptr, {alpha}};
        std::string error;
        EXPECT_FALSE(host::FromJsonOverwrite(c.json, read, &error)) << c.json;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(read.one.get(), alpha) << c.json;
        ASSERT_EQ(read.many.size(), 1u) << c.json;
        EXPECT_EQ(read.many[0].get(), alpha) << c.json;
    }
}

// The reference is made before the unload, so it must notice that its asset is gone; the record
// holding it is not told.
TEST_F(SerializerRefTest, AReferenceToAnUnloadedAssetIsWrittenAsNone) {
    Links links{alpha, nullptr, {}};
    host::AssetRegistry::Instance().UnloadAll();
    EXPECT_EQ(host::ToJson(links), R"({"one":{"instanceID":0},"none":{"instanceID":0},"many":[]})");
}

TEST_F(SerializerRefTest, AnAssetReadsAndWritesItsFieldsThroughTheBase) {
    // Calls through the base type must still reach Channel's own field list.
    host::DataAsset& asset = *alpha;
    host::JsonReader reader;
    EXPECT_TRUE(asset.ReadFields(host::Json::parse(R"({"note": "hello"})"), reader));
    EXPECT_EQ(alpha->note, "hello");
    EXPECT_EQ(host::DumpJson(asset.WriteFields(), false), R"({"note":"hello"})");
    // The same reader is used again; its message speaks of this failed read alone because the
    // first one succeeded.
    EXPECT_FALSE(asset.ReadFields(host::Json::parse(R"({"note": 5})"), reader));
    EXPECT_EQ(reader.Message(), "note: expected a string");
}

}  // namespace
