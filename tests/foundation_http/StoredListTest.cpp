/*
 * Checks a list that is kept as JSON text under one save-data key and edited element by element.
 * The first test compares the splitting of an array's text with a full JSON parse. The fixture
 * then gives each later test its own database and compares the list's entries with the text stored
 * under "list". A write made past the list shows up in its entries only after a refresh, so the
 * tests refresh before they look.
 */
#include "foundation/CacheData/StoredList.h"
#include "platform/store/Database.h"
#include "platform/store/SaveData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// No value for the elements means the text must be refused, which differs from an empty vector,
// the right answer for "[]".
struct SplitCase {
    std::string text;
    std::optional<std::vector<std::string>> elements;
};

TEST(StoredList, SplitsAnArrayAtTheCommasOutsideStringsAndBrackets) {
    using Elements = std::vector<std::string>;
    const std::vector<SplitCase> cases{
        {"[]", Elements{}},
        {" [ \n ] ", Elements{}},
        {R"([1, "a,b" ,{"x":[1,2],"y":"}"},"q\"]"])",
         Elements{"1", R"("a,b")", R"({"x":[1,2],"y":"}"})", R"("q\"]")"}},
        {R"([{"a":"\\"},[[]],2])", Elements{R"({"a":"\\"})", "[[]]", "2"}},
        {"", std::nullopt},
        {"{}", std::nullopt},
        {"[", std::nullopt},
        {"[1", std::nullopt},
        {R"(["a])", std::nullopt},
        {"[1]]", std::nullopt},
        {"x[1]", std::nullopt},
        {"[{]", std::nullopt},
        {"[}{]", std::nullopt},
    };
    for (const SplitCase& c : cases) {
        const auto split = StoredList::splitArray(c.text);
        ASSERT_EQ(split.has_value(), c.elements.has_value()) << c.text;
        // Refused texts must not reach the parse below, which throws on malformed input such as
        // "[1".
        if (!split) {
            continue;
        }
        // Elements are compared as raw text: blanks around them are trimmed, while quotes, escapes
        // and inner commas stay, so "a,b" remains one element with its quotes.
        EXPECT_EQ(std::vector<std::string>(split->begin(), split->end()), *c.elements) << c.text;
        // The same elements as a full parse finds.
        const nlohmann::json parsed = nlohmann::json::parse(c.text);
        ASSERT_EQ(parsed.size(), split->size()) << c.text;
        for (std::size_t at = 0; at < split->size(); ++at) {
            EXPECT_EQ(nlohmann::json::parse((*split)[at]), parsed[at]) << c.text;
        }
    }
}

class StoredLists : public ::testing::Test {
  protected:
    // The fallback is not valid JSON, so a key that is absent can't pass for a stored list.
    std::string stored() const { return saves_.getJsonText("list").value_or("(missing)"); }

    // Declaration order matters: the database file lies in the folder and the save data refers to
    // the database, and destruction runs in reverse, so the folder goes after both of its users.
    TempFolder folder_;
    std::unique_ptr<store::Database> database_ =
        std::move(store::Database::open(folder_.path() / "store.db")).value();
    store::SaveData saves_{*database_};
    StoredList list_{"list"};
};

TEST_F(StoredLists, ChangesKeepTheOtherElementsAsTheyWereStored) {
    ASSERT_TRUE(saves_.setJsonText(
        "list", R"([ {"uuid":"a", "n":1.50},{"uuid":"b","memberId":"m"} ,"odd", {"uuid":7} ])"));
    ASSERT_TRUE(list_.refresh(saves_));
    const auto& entries = list_.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].uuid, "a");
    EXPECT_EQ(entries[1].member, "m");
    // A plain string and an object whose uuid is a number both stay in the list, with an empty
    // uuid; they are neither dropped nor an error.
    EXPECT_EQ(entries[2].uuid, "");
    EXPECT_EQ(entries[3].uuid, "");

    ASSERT_TRUE(list_.removeIf(saves_, [](const StoredList::Entry& e) { return e.uuid == "a"; }));
    // The blanks between elements are gone, but the odd elements survive a change to their
    // neighbours.
    EXPECT_EQ(stored(), R"([{"uuid":"b","memberId":"m"},"odd",{"uuid":7}])");
    ASSERT_TRUE(list_.append(saves_, nlohmann::json{{"uuid", "c"}}));
    EXPECT_EQ(stored(), R"([{"uuid":"b","memberId":"m"},"odd",{"uuid":7},{"uuid":"c"}])");
    ASSERT_NE(list_.find("c"), nullptr);
    EXPECT_EQ(list_.find("a"), nullptr);
}

TEST_F(StoredLists, AnotherWritersChangeIsReadAndAMissingKeyIsAnEmptyList) {
    EXPECT_FALSE(list_.refresh(saves_));
    EXPECT_TRUE(list_.entries().empty());
    ASSERT_TRUE(list_.append(saves_, nlohmann::json{{"uuid", "a"}}));
    // Written past the list, so its entry "a" is out of date until the refresh.
    ASSERT_TRUE(saves_.setJson("list", nlohmann::json::array({{{"uuid", "z"}}, {{"uuid", "y"}}})));
    ASSERT_TRUE(list_.refresh(saves_));
    // Read a slice at a time, or all at once when asked for.
    EXPECT_FALSE(list_.index(1));
    EXPECT_TRUE(list_.index(1));
    ASSERT_EQ(list_.entries().size(), 2u);
    EXPECT_EQ(list_.entries()[0].uuid, "z");
    EXPECT_EQ(list_.find("a"), nullptr);
    ASSERT_TRUE(saves_.setString("list", "not a list"));
    // A stored value that is not an array makes the refresh fail and also clears the two entries
    // read before it.
    EXPECT_FALSE(list_.refresh(saves_));
    EXPECT_TRUE(list_.entries().empty());
}

}  // namespace
