/*
 * Checks how values of a server reply are read: as a whole int, a finite float, a text or the
 * result of an envelope. A value that does not fit exactly gives nullopt, or an empty text, rather
 * than a partial or rounded one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/ReplyFields.h"

namespace {

using nlohmann::json;

TEST(ReplyFields, NumbersAreReadWholeAndFiniteOrNotAtAll) {
    struct Case {
        json value;
        std::optional<int> integer;
        std::optional<float> decimal;
    };
    // 2.5 is a decimal but no integer, and "12MB" and "3 " fail because the whole text has to be a
    // number. 4294967296 is too large for an int but fits a float, while 1e40 is too large for
    // both.
    const Case cases[] = {
        {3, 3, 3.f},
        {"3", 3, 3.f},
        {-2, -2, -2.f},
        {"1234", 1234, 1234.f},
        {2.5, std::nullopt, 2.5f},
        {"2.5", std::nullopt, 2.5f},
        {"12MB", std::nullopt, std::nullopt},
        {"3 ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {1e40, std::nullopt, std::nullopt},
        {4294967296LL, std::nullopt, 4294967296.f},
        {true, std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt},
        {json::array({1}), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(ReplyFields::Integer(c.value), c.integer);
        EXPECT_EQ(ReplyFields::Decimal(c.value), c.decimal);
    }
}

TEST(ReplyFields, MembersOfAnythingButAnObjectReadAsMissing) {
    const json release = {{"enforced", 1}, {"version", "1.1.0"}, {"size", nullptr}};
    EXPECT_EQ(ReplyFields::Integer(release, "enforced"), 1);
    EXPECT_EQ(ReplyFields::Integer(release, "missing"), std::nullopt);
    EXPECT_EQ(ReplyFields::Text(release, "version"), "1.1.0");
    // Null reads as an empty text, the same as a missing member, whereas a number is turned into
    // its digits.
    EXPECT_EQ(ReplyFields::Text(release, "size"), "");
    EXPECT_EQ(ReplyFields::Text(release, "enforced"), "1");
    EXPECT_EQ(ReplyFields::Text(json::array({release}), "version"), "");
    EXPECT_EQ(ReplyFields::Integer(json("text"), "enforced"), std::nullopt);
}

TEST(ReplyFields, TheResultOfAnEnvelope) {
    EXPECT_EQ(ReplyFields::Result(R"({"success":true,"result":[1,2]})"), json::array({1, 2}));
    // An envelope without a result gives a json null, which differs from the nullopt for text that
    // is not JSON or not an object.
    EXPECT_EQ(ReplyFields::Result(R"({"success":true})"), json());
    EXPECT_EQ(ReplyFields::Result("<html>"), std::nullopt);
    EXPECT_EQ(ReplyFields::Result("[1]"), std::nullopt);
}

}  // namespace
