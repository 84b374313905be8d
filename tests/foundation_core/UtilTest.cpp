/*
 * Checks small helpers for weighted random draws, text width, MD5 digests and deep copies, without
 * an engine. The random tests seed a shared generator first, so their draws repeat from run to
 * run. The copy tests use the small types defined just before them, which show where a copy stops:
 * at inherited members and at map values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Util/MD5Util.h"
#include "foundation/Util/RandomScript.h"
#include "foundation/Util/RichTextUtil.h"
#include "foundation/Util/TransExpV2.h"
#include "tests/support/TempFolder.h"

TEST(RandomScript, RandomByWeightDrawsOnlyPositiveWeights) {
    RandomScript::Seed(7);
    struct Case {
        std::vector<int> weights;
        int only;  // the one index every draw gives
    };
    // Weights of zero or below can never win, and -1 means that nothing could be drawn. In {-3, 4}
    // the negative weight leaves index 1 as the only choice.
    const Case cases[] = {{{0, 0, 5}, 2}, {{}, -1},       {{0, 0}, -1},
                          {{-3, 4}, 1},   {{-1, -1}, -1}, {{0, 1, 0}, 1}};
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(RandomScript::RandomByWeight(c.weights), c.only);
}

TEST(RandomScript, EqualWeightsAreDrawnAboutEquallyOften) {
    RandomScript::Seed(11);
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i)
        ++counts[RandomScript::RandomByWeight({1, 1})];
    // About 2000 draws each are expected, with a standard deviation of about 32, so 1800 leaves
    // wide room.
    EXPECT_GT(counts[0], 1800);
    EXPECT_GT(counts[1], 1800);
}

TEST(RandomScript, RandStaysInOneToN) {
    RandomScript::Seed(3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomScript::rand(1), 1);
        const int r = RandomScript::rand(6);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 6);
    }
    // Zero falls outside the 1..n rule and gives 0.
    EXPECT_EQ(RandomScript::rand(0), 0);
}

TEST(RandomScript, SeedRepeatsTheSequence) {
    RandomScript::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(RandomScript::RandomByWeight({3, 1, 4, 1, 5}));
    RandomScript::Seed(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RandomScript::RandomByWeight({3, 1, 4, 1, 5}), first[i]);
}

TEST(RichTextUtil, TextLengthCountsWideCharactersTwice) {
    const RichTextUtil& util = RichTextUtil::Instance();
    // The two letters count 1 each and the wide character 2, giving 4.
    EXPECT_EQ(util.TextLength("ab中"), 4);
    EXPECT_EQ(util.TextLength(""), 0);
    EXPECT_EQ(util.TextLength("é"), 2);
    EXPECT_EQ(util.TextLength("\xF0\x9F\x8E\xB9"), 4);  // outside the BMP: two UTF-16 units
}

TEST(RichTextUtil, SpacesBecomeNoBreakSpaces) {
    EXPECT_EQ(RichTextUtil::Instance().textToRich("小 星 星"), "小\u00A0星\u00A0星");
}

TEST(MD5Util, EncryptGivesFullOrMiddleDigits) {
    const std::string full = "900150983cd24fb0d6963f7d28e17f72";  // MD5 of "abc"
    EXPECT_EQ(MD5Util::Encrypt("abc", 32), full);
    EXPECT_EQ(MD5Util::Encrypt("abc", 0), full);
    // Digits 8 to 23 of the full digest, counted from 0: "3cd24fb0d6963f7d".
    EXPECT_EQ(MD5Util::Encrypt("abc", 16), full.substr(8, 16));
    // Empty text gives empty text, not the digest of empty input.
    EXPECT_EQ(MD5Util::Encrypt("", 32), "");
    EXPECT_EQ(MD5Util::Encrypt("", 16), "");
}

TEST(MD5Util, AbstractFileHashesTheContentAndFailsQuietly) {
    TempFolder folder;
    const auto file = folder.path() / "a.txt";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is hashed.
    std::ofstream(file, std::ios::binary) << "abc";
    EXPECT_EQ(MD5Util::AbstractFile(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Util::AbstractFile(folder.path() / "missing"), "");
}

namespace {
struct Base {
    int inherited = 1;
};
// Copies only what it declares itself, as its bases' members are not visited.
struct Derived : Base {
    int own = 0;
    std::vector<int> list;
    void CopyDeclaredMembers(const Derived& s) {
        own = s.own;
        // DeepCopy answers none for an empty list, so the fallback turns that back into an empty
        // list.
        list = TransExpV2::DeepCopy(s.list).value_or(std::vector<int>{});
    }
};
struct Shape {
    virtual ~Shape() = default;
    // Lets a copy made through a Shape pointer remain a Circle.
    virtual std::shared_ptr<Shape> Clone() const = 0;
    int id = 0;
};
struct Circle : Shape {
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Circle>(*this); }
};
}  // namespace

TEST(TransExpV2, EmptyContainersAndNullGiveNone) {
    EXPECT_FALSE(TransExpV2::DeepCopy(std::vector<int>{}).has_value());
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument.
    EXPECT_FALSE((TransExpV2::DeepCopy(std::map<int, int>{}).has_value()));
    EXPECT_FALSE(TransExpV2::DeepCopy(std::shared_ptr<Derived>{}).has_value());
    EXPECT_EQ(TransExpV2::DeepCopy(5).value(), 5);
}

TEST(TransExpV2, DerivedObjectCopiesOnlyItsOwnMembers) {
    Derived source;
    source.inherited = 9;
    source.own = 4;
    source.list = {1, 2};
    const Derived copy = TransExpV2::DeepCopy(source).value();
    EXPECT_EQ(copy.own, 4);
    EXPECT_EQ(copy.list, (std::vector<int>{1, 2}));
    // The source holds 9, but the copy keeps the default 1 of a newly made object.
    EXPECT_EQ(copy.inherited, 1);
}

TEST(TransExpV2, ListItemsAreNewObjectsAndMapValuesAreShared) {
    auto circle = std::make_shared<Circle>();
    circle->id = 3;
    const std::vector<std::shared_ptr<Shape>> shapes{circle};
    const auto copied = TransExpV2::DeepCopy(shapes).value();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_NE(copied[0], shapes[0]);
    EXPECT_EQ(copied[0]->id, 3);
    EXPECT_NE(dynamic_cast<Circle*>(copied[0].get()), nullptr);

    const std::map<std::string, std::shared_ptr<Shape>> named{{"c", circle}};
    // Compares pointers: the map is new, but its value is still the same object.
    EXPECT_EQ(TransExpV2::DeepCopy(named).value().at("c"), circle);
}
