/*
 * Runs two JSON readers over the same texts and demands the same outcome: whether the text is
 * accepted, which values result and how many were unread. The document reader is the yardstick, so
 * these tests state agreement and not which answer is right for a text. Records are compared as
 * the JSON they write, which covers the registered fields without an equality operator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/JsonFlatListReader.h"
#include "platform/data/JsonRecord.h"

namespace {

// The int8_t base limits which numbers fit; the -200 among the texts does not.
enum class Rank : int8_t { Low = 0, High = 5 };

// Holds one field for each kind of value the texts exercise. Several defaults differ from zero or
// empty, so a field that was left alone can be told from one that was read as zero.
struct Flat {
    RS_RECORD(Flat)
    std::string name = "none";
    int level = 7;
    // 200 fits this type, while 300 and -1 fall outside it.
    uint8_t small = 3;
    float power = 1.5f;
    double exact = 0.25;
    bool online = true;
    Rank rank = Rank::Low;
    // Starts with an element, which shows whether reading replaces the list, empties it or leaves
    // it alone.
    std::vector<std::string> items{"kept"};
    std::vector<int> scores;
    std::vector<bool> flags;
    RS_FIELDS(RS_F(name), RS_F(level), RS_F(small), RS_F(power), RS_F(exact), RS_F(online), RS_F(rank),
              RS_F(items), RS_F(scores), RS_F(flags))
};

// The direct reader answers exactly what the document reader answers for the same text.
TEST(JsonFlatListReaderTest, ReadsWhatTheDocumentReaderReads) {
    // The first texts vary the root, the next ones the members: unknown, repeated, of another kind
    // or out of range. Then come number grammar, escapes, raw bytes and nesting.
    // 9223372036854775808 is one more than a signed 64-bit integer holds, and 18446744073709551616
    // one more than an unsigned one. The zero character is written as a JSON escape, because a
    // real zero byte would end the C string early.
    const char* const texts[] = {
        "[]",
        "",
        "not json",
        "{}",
        "5",
        "[{}] trailing",
        "[{\"name\":\"a\",\"level\":4,\"small\":200,\"power\":2.75,\"exact\":1e-3,\"online\":false,\"rank\":"
        "5,"
        "\"items\":[\"x\",\"y\"],\"scores\":[1,2,3],\"flags\":[true,false]}]",
        "[{\"level\":2}, {\"name\":\"only a name\"}, {}]",
        "[{\"unknown\":{\"deep\":[1,{\"a\":[]}]},\"other\":[[],{}],\"name\":\"after unknowns\"}]",
        "[{\"level\":\"four\",\"name\":4,\"online\":1,\"power\":\"x\",\"rank\":null,\"items\":\"one\"}]",
        "[{\"level\":2.5,\"small\":300,\"rank\":-200,\"power\":1e300,\"exact\":true}]",
        "[{\"level\":3.0,\"small\":-1,\"power\":3.5e38,\"scores\":[1,\"two\",3.0,{\"a\":1},[4]]}]",
        "[{\"level\":9223372036854775808,\"small\":18446744073709551615,\"power\":-7}]",
        "[{\"level\":{\"a\":1},\"name\":[\"a\"],\"items\":{\"a\":\"b\"},\"flags\":[1,true,null]}]",
        "[1, \"text\", null, [2, 3], {\"name\":\"the fourth\"}]",
        "[{\"name\":\"\\u00e9t\\u00e9 \\\"quoted\\\"\",\"items\":[]}]",
        "[{\"name\":\"twice\",\"name\":\"again\",\"scores\":[1],\"scores\":[2,3]}]",
        // Text the document reader refuses, or takes, at the edges of the grammar.
        "[1,]",
        "[,1]",
        "[{\"name\":1,}]",
        "[{\"name\" 1}]",
        "[{name:1}]",
        "[01]",
        "[-]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[1e+]",
        "[-0, 0.0, -0.0, 1E+2, 2e-3]",
        "[1e400]",
        "[1e-400]",
        "[-9223372036854775808]",
        "[-9223372036854775809]",
        "[18446744073709551615]",
        "[18446744073709551616]",
        "[tru]",
        "[nul]",
        "[true false]",
        "\xEF\xBB\xBF[{\"name\":\"after a mark\"}]",
        " \t\r\n[ { \"level\" : 3 } ] \n",
        "[{\"name\":\"tab\there\"}]",
        "[{\"name\":\"bad \\q escape\"}]",
        "[{\"name\":\"\\ud83d\\ude00\"}]",
        "[{\"name\":\"\\ud83d alone\"}]",
        "[{\"name\":\"\\ude00 alone\"}]",
        "[{\"name\":\"\\u12\"}]",
        "[{\"name\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"}]",
        "[{\"name\":\"\xC0\xAF\"}]",
        "[{\"name\":\"\xED\xA0\x80\"}]",
        "[{\"name\":\"\xF4\x90\x80\x80\"}]",
        "[{\"name\":\"\xE2\x82\"}]",
        "[{\"name\":\"unterminated]",
        "[[[[[[[[[[]]]]]]]]]]",
        "[{\"items\":[[[\"deep\"]]],\"level\":1}]",
        "[{\"level\":1}",
        "[{\"level\":1}]]",
        "[{\"level\":1}]{}",
        "[{\"name\":\"\\u0000nul\"}]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        int directUnread = 0;
        int documentUnread = 0;
        const std::optional<std::vector<Flat>> direct =
            rs::JsonFlatListReader::Read<Flat>(text, &directUnread);
        const std::optional<std::vector<Flat>> document =
            rs::JsonRecord::FromJson<std::vector<Flat>>(text, &documentUnread);
        // Once both agree on acceptance, testing direct alone is enough before both are
        // dereferenced. A disagreement here ends the test, so later texts are not tried.
        ASSERT_EQ(direct.has_value(), document.has_value());
        if (direct) {
            EXPECT_EQ(rs::JsonRecord::ToJson(*direct), rs::JsonRecord::ToJson(*document));
            // The counts are compared only for texts that were accepted.
            EXPECT_EQ(directUnread, documentUnread);
        }
    }
}

TEST(JsonFlatListReaderTest, AWrittenListReadsBackWhole) {
    // The first record keeps all its defaults, and the other two change different fields, so a
    // value that slipped into a neighbouring record would show.
    std::vector<Flat> list(3);
    list[1].name = "second";
    list[1].scores = {4, 5};
    list[2].flags = {true};
    // -0.125 has an exact binary form, so no rounding enters the comparison.
    list[2].power = -0.125f;
    const std::optional<std::vector<Flat>> read =
        rs::JsonFlatListReader::Read<Flat>(rs::JsonRecord::ToJson(list));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(rs::JsonRecord::ToJson(*read), rs::JsonRecord::ToJson(list));
}

}  // namespace
