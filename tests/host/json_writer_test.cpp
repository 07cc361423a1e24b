/*
 * Holds the JSON writer to the exact bytes that the document type's own dump produces, in pretty
 * and compact form. One test passes ready-made documents to DumpJson; the other passes a record
 * with a Fields method to ToJson and compares it with a document built by hand from the same
 * values. Both draw on kAwkwardTexts for strings that are hard to escape or are not valid UTF-8.
 */
#include "host/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/serializer.h"

namespace {

using host::Json;

// What files were written with before the streaming writer: the document type's own dump.
std::string DocumentDump(const Json& node, bool pretty) {
    // An indent of -1 gives the compact form. The replace handler turns invalid UTF-8 into U+FFFD,
    // where the default handler would throw on the broken texts.
    return node.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

// The text with a NUL inside needs its length, 3 + 1 + 6 = 10, because construction from a plain
// literal would stop at the NUL.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "café ñandú ✓ 日本 \xf0\x9f\x90\x88",
    std::string("nul\0inside", 10),
    "\x01\x02\x07\x08\t\n\x0b\x0c\r\x1b\x1f\x7f",
    "quote \" backslash \\ slash /",
    "broken \xc3 lead, lone \x80, overlong \xc0\xaf, surrogate \xed\xa0\x80, past \xf4\x90\x80\x80",
    "cut short at the end \xe2\x82",
};

Json AwkwardDocument() {
    Json node = Json::object();
    Json texts = Json::array();
    for (const std::string& text : kAwkwardTexts) texts.push_back(text);
    node["texts"] = texts;
    node["keys"] = Json::object();
    // Member names go through escaping and replacement too, so the same texts serve as keys.
    for (const std::string& text : kAwkwardTexts) node["keys"][text] = 1;
    node["integers"] = {0,
                        -1,
                        1,
                        std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(),
                        std::numeric_limits<std::uint64_t>::max()};
    // JSON has no NaN or infinity; the dump writes both as null, and the writer has to follow.
    node["floats"] = {0.0,   -0.0,   1.0,  0.1,  -2.5,   1e21, 1e-7, 123456789012345678.0,
                      1e300, 5e-324, 1e15, 1e16, 0.0001, 1e-5, NAN,  INFINITY};
    node["empty"] = {
        {"array", Json::array()}, {"object", Json::object()}, {"nested", {Json::array(), Json::object()}}};
    node["leaves"] = {true, false, nullptr};
    // Builds objects a, b and c inside each other, then the arrays [1,[2,[3,{}]]], so that
    // indentation is checked across both kinds of nesting.
    node["deep"] = {{"a", {{"b", {{"c", {1, {2, {3, Json::object()}}}}}}}}};
    return node;
}

TEST(JsonWriterTest, WritesEveryDocumentExactlyAsTheDocumentTypeDumpsIt) {
    const Json documents[] = {AwkwardDocument(), Json::array(), Json::object(),
                              Json("top"),       Json(7),       Json(nullptr)};
    for (const Json& document : documents)
        for (bool pretty : {true, false})
            EXPECT_EQ(host::DumpJson(document, pretty), DocumentDump(document, pretty))
                << (pretty ? "pretty " : "compact ") << DocumentDump(document, false);
}

// 200 does not fit a signed byte, so reading the value with the wrong signedness would give -56.
enum class Kind : std::uint8_t { None = 0, Many = 200 };

struct Inner {
    std::string text;
    std::vector<int> numbers;

    // Hands each name and member to the visitor; the order of the calls is the order of the
    // members in the output.
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("numbers", numbers);
    }
};

struct Awkward {
    std::vector<std::string> texts = kAwkwardTexts;
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::uint64_t highest = std::numeric_limits<std::uint64_t>::max();
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not be
    // an int expression.
    int negative = -2147483647 - 1;
    std::int8_t tiny = -128;
    char letter = 'A';
    float tenth = 0.1f;
    float whole = 3.0f;
    float huge = 3.4e38f;
    double precise = 1.0 / 3.0;
    bool on = true;
    Kind kind = Kind::Many;
    std::vector<Inner> none;
    std::vector<Inner> inners = {{"", {}}, {"ü\n", {1, -2, 3}}};
    Inner single;

    template <class V>
    void Fields(V& v) {
        v("texts", texts);
        v("lowest", lowest);
        v("highest", highest);
        v("negative", negative);
        v("tiny", tiny);
        v("letter", letter);
        v("tenth", tenth);
        v("whole", whole);
        v("huge", huge);
        v("precise", precise);
        v("on", on);
        v("kind", kind);
        v("none", none);
        v("inners", inners);
        v("single", single);
    }
};

// The record as the document the serialiser used to build, member by member.
Json AwkwardAsDocument(const Awkward& a) {
    auto inner = [](const Inner& i) { return Json{{"text", i.text}, {"numbers", i.numbers}}; };
    Json inners = Json::array();
    for (const Inner& i : a.inners) inners.push_back(inner(i));
    Json node = Json::object();
    node["texts"] = a.texts;
    node["lowest"] = a.lowest;
    node["highest"] = a.highest;
    node["negative"] = a.negative;
    node["tiny"] = a.tiny;
    // A char counts as an integer for the document type, so 'A' is expected as 65 and not as text.
    node["letter"] = a.letter;
    node["tenth"] = 0.1;  // a float is written as its shortest text
    // A double, so that the text is 3.0; an integer here would dump as 3.
    node["whole"] = 3.0;
    node["huge"] = 3.4e38;
    node["precise"] = a.precise;
    node["on"] = a.on;
    node["kind"] = 200;
    // An explicit array, since a default document would dump as null and not as [].
    node["none"] = Json::array();
    node["inners"] = inners;
    node["single"] = inner(a.single);
    return node;
}

TEST(JsonWriterTest, WritesARecordExactlyAsItsDocumentWasWritten) {
    Awkward record;
    const Json expected = AwkwardAsDocument(record);
    for (bool pretty : {true, false}) EXPECT_EQ(host::ToJson(record, pretty), DocumentDump(expected, pretty));
    // Compared with the re-read dump because the expected document still holds the raw broken
    // bytes, which dumping replaces with U+FFFD.
    EXPECT_EQ(host::ToJsonValue(record), Json::parse(DocumentDump(expected, false)));
}

}  // namespace
