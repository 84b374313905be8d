/*
 * Checks the command-line parser and its usage text. Options::parse either returns a filled result
 * or an empty one with the reason in the error string, so the good case reads the fields and the
 * bad cases read the message. All arguments are literals, and nothing is opened or run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
    std::string error;
    const auto o =
        Options::parse({"--headless", "--scene", "Gallery", "--seconds", "2.5", "--screenshot",
                        "out.png", "--mic", "notes:C4,E4+G4", "--data-dir", "/tmp/sr", "--server",
                        "http://127.0.0.1:8080", "--script", "run.txt", "--log-run"},
                       error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Gallery");
    // An absent value becomes 0 and fails the comparison, so the optional is not read while empty.
    EXPECT_FLOAT_EQ(o->seconds.value_or(0), 2.5f);
    EXPECT_EQ(o->screenshot, "out.png");
    ASSERT_TRUE(o->mic);
    EXPECT_EQ(o->mic->kind, audio::MicOption::Kind::Notes);
    // The kind ends at the colon, and the rest is kept as one string, with its commas and plus
    // signs not yet split.
    EXPECT_EQ(o->mic->argument, "C4,E4+G4");
    EXPECT_EQ(o->dataDir, "/tmp/sr");
    EXPECT_EQ(o->server, "http://127.0.0.1:8080");
    EXPECT_EQ(o->script, "run.txt");
    EXPECT_TRUE(o->logRun);
}

TEST(OptionsTest, BadCommandLinesSayWhatIsWrong) {
    // Each case holds a fragment and not the full message, so the wording can change as long as
    // the hint stays.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--screenshot", "out.png"}, "--headless"},
        {{"--headless", "--mic", "mp3:song.mp3"}, "wav:FILE"},
        {{"--headless", "--mic", "wav:"}, "file"},
        {{"--headless", "--seconds", "-1"}, "--seconds"},
        {{"--frames", "many"}, "--frames"},
        {{"--server"}, "needs a value"},
        {{"--script"}, "needs a value"},
        {{"--mic", "follow:"}, "soundfont"},
        {{"--server", "http://example.org/api/"}, "only to this machine"},
        {{"--window-size", "9"}, "unknown option"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so text from an earlier failure cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Options::parse(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(OptionsTest, UsageListsTheOptionsAndScenes) {
    // The scene names come from the caller, so finding Gallery in the text shows that the list is
    // printed.
    const std::string usage = Options::usage({"Gallery"});
    for (const char* option : {"--headless", "--scene", "--seconds", "--frames", "--screenshot",
                               "--mic", "follow[:SOUNDFONT]", "--script", "SECONDS tap",
                               "--log-run", "--data-dir", "--server", "Gallery"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app
