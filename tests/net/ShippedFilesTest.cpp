/*
 * Builds a small data folder in a temporary place, with a file and links beside and inside it, and
 * asks for names that should and should not be readable. One test reads by plain relative name,
 * the other by the app's form of name with a leading slash. SetUp makes the tree afresh for each
 * test, and both look at it through a reader rooted at the data folder.
 */
#include "platform/net/ShippedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

namespace {

class ShippedFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = temp_.path();
        std::filesystem::create_directories(root_ / "data" / "sub");
        std::ofstream(root_ / "data" / "STDemo.xml") << "<score/>";
        // The length is given because the bytes hold a zero: without it the string would end after
        // four characters, not six.
        std::ofstream(root_ / "data" / "sub" / "model.bin", std::ios::binary)
            << std::string("TFL3\0\1", 6);
        std::ofstream(root_ / "outside.txt") << "private";
        std::filesystem::create_symlink(root_ / "outside.txt", root_ / "data" / "link-out");
        // A relative link target is resolved from the link's own folder, so this one stays inside
        // the data folder.
        std::filesystem::create_symlink("STDemo.xml", root_ / "data" / "link-in");
    }
    TempFolder temp_;
    std::filesystem::path root_;
};

TEST_F(ShippedFilesTest, ReadsOnlyInsideTheDataFolder) {
    const net::ShippedFiles files(root_ / "data");
    struct Case {
        std::string name;
        bool ok;
        std::string bytes;
    };
    // A name with a parent step is refused even where it would end inside the folder, while a link
    // is judged by where it leads.
    const std::vector<Case> cases = {
        {"STDemo.xml", true, "<score/>"},
        {"sub/model.bin", true, std::string("TFL3\0\1", 6)},
        {"sub/../STDemo.xml", false, ""},
        {"link-in", true, "<score/>"},
        {"link-out", false, ""},
        {"../outside.txt", false, ""},
        {"sub/../../outside.txt", false, ""},
        {"/STDemo.xml", false, ""},
        {(root_ / "outside.txt").string(), false, ""},
        {"missing.xml", false, ""},
        {"sub", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        const Result<std::string> read = files.read(c.name);
        EXPECT_EQ(read.ok(), c.ok) << c.name << ": " << read.error();
        EXPECT_EQ(read.ok() ? *read : std::string(), c.bytes) << c.name;
        EXPECT_EQ(read.error().empty(), c.ok) << c.name;
    }
}

TEST_F(ShippedFilesTest, TheAppsNamesLoseExactlyOneLeadingSlash) {
    const net::ShippedFiles files(root_ / "data");
    // Losing one slash turns the first two names into relative ones; the doubled slash still
    // leaves an absolute name, and a lone slash leaves nothing.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/STDemo.xml", true},
        {"/sub/model.bin", true},
        {"STDemo.xml", true},
        {"//STDemo.xml", false},
        {"/", false},
        {"/../outside.txt", false},
        {(root_ / "outside.txt").string(), false},
    };
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(files.readFromDataPath(name).ok(), ok) << name;
}

}  // namespace
