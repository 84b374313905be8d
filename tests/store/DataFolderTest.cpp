/*
 * Checks how the data folder is chosen from an option and the environment, and how it is created.
 * The choice is tested with HOME and XDG_DATA_HOME replaced for a while, the creation in a
 * temporary folder.
 */
#include "platform/store/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ResolvesOptionThenXdgThenHome) {
    struct Case {
        std::string option;
        std::optional<std::string> xdg;
        std::string expected;
    };
    // The option is taken as it is, while the other two sources get the program's name appended. A
    // relative or empty XDG_DATA_HOME counts as unset, so HOME decides.
    const std::vector<Case> cases = {
        {"/tmp/given", "/xdg", "/tmp/given"},
        {"", "/xdg", "/xdg/prog"},
        {"", "relative/xdg", "/home/someone/.local/share/prog"},
        {"", "", "/home/someone/.local/share/prog"},
        {"", std::nullopt, "/home/someone/.local/share/prog"},
    };
    ScopedEnv home("HOME", "/home/someone");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(store::DataFolder::resolve(c.option, "prog"), c.expected)
            << c.option << " / " << c.xdg.value_or("(unset)");
    }
}

TEST(DataFolder, EnsureMakesAnOwnerOnlyFolderOrSaysWhyNot) {
    TempFolder temp;
    std::string error;
    const auto folder = temp.path() / "a" / "b";
    ASSERT_TRUE(store::DataFolder::ensure(folder, error)) << error;
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    // A regular file in the place of a parent folder makes the creation fail.
    std::ofstream(temp.path() / "file") << "x";
    EXPECT_FALSE(store::DataFolder::ensure(temp.path() / "file" / "sub", error));
    EXPECT_NE(error, "");
}

}  // namespace
