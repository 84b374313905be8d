/*
 * Starts the program as a child process through the shell and judges it from outside, by its exit
 * code, the PNG it leaves and the text on its two output streams. SetUp makes a temporary folder
 * for each test; run() sends the program's data and both streams there, and errors() and printed()
 * read the streams back. Runs within one test share the data folder, and each run overwrites the
 * streams of the one before, so a test has to read them before it calls run() again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/ImageCodec.h"
#include "tests/backend/TestBackend.h"

namespace {

// The program itself, run headless as the README shows.
class ProgramTest : public ::testing::Test {
  protected:
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string. The folder is
    // set only once that worked: after a failed ASSERT the test body is skipped but TearDown still
    // runs, and it then has an empty path with nothing to remove.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sr-app-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Runs the program; what it prints goes into printed().
    int run(const std::string& arguments) const {
        // The paths added here are in single quotes, but the arguments go to the shell as they
        // are, so a caller quotes any path of its own.
        const std::string command = std::string("'") + SIGHTREADER_PATH + "' " + arguments +
                                    " --data-dir '" + (folder / "data").string() + "' >'" +
                                    (folder / "stdout").string() + "' 2>'" +
                                    (folder / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        // system() gives a wait status, not the exit code, so it has to be unpacked. -1 stands for
        // a command that did not exit normally and matches no code a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string errors() const {
        std::ifstream in(folder / "stderr");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string printed() const {
        std::ifstream in(folder / "stdout");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
};

TEST_F(ProgramTest, HeadlessScreenshotIsThePortraitWindowsPicture) {
    const auto png = folder / "out.png";
    ASSERT_EQ(run("--headless --scene Gallery --frames 2 --screenshot '" + png.string() + "'"), 0)
        << errors();
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const render::DecodedImage image = render::decodeImage(bytes);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_EQ(image.texture.width(), 540);
    EXPECT_EQ(image.texture.height(), 960);
    // (270, 480) is the middle of the 540 by 960 picture and (5, 5) is near a corner; a blank
    // picture would have the right size and still fail here.
    EXPECT_NE(image.texture.at(270, 480), image.texture.at(5, 5));  // not one flat colour
}

TEST_F(ProgramTest, MicrophoneTestScenesRunHeadlessOnTheMicOption) {
    struct Case {
        const char* scene;
        int width;
        int height;
    };
    for (const Case& c : {Case{"MicTest", 960, 540}, Case{"MicTest2", 540, 960}}) {
        // The picture is named after its scene, so the second pass cannot succeed on the file the
        // first one left.
        const auto png = folder / (std::string(c.scene) + ".png");
        ASSERT_EQ(run(std::string("--headless --scene ") + c.scene +
                      " --mic notes:A4:2 --seconds 3 --screenshot '" + png.string() + "'"),
                  0)
            << errors();
        std::ifstream in(png, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const render::DecodedImage image = render::decodeImage(bytes);
        ASSERT_TRUE(image.ok()) << image.error;
        EXPECT_EQ(image.texture.width(), c.width) << c.scene;
        EXPECT_EQ(image.texture.height(), c.height) << c.scene;
    }
}

// The portrait home scene after the Stave scene (landscape) was left with the back key.
TEST_F(ProgramTest, AScriptGoesFromTheFirstSceneHomeIntoStaveAndBackHome) {
    const auto png = folder / "home.png";
    ASSERT_EQ(run("--headless --seconds 14 --script '" SR_SOURCE_DIR "/tests/app/runs/home.txt' "
                  "--screenshot '" +
                  png.string() + "'"),
              0)
        << errors();
    // A script's tap on a missing object is skipped and the rest still runs, so exit code 0 alone
    // does not show that the taps landed. The word must be absent from stderr as well.
    EXPECT_EQ(errors().find("tap"), std::string::npos) << errors();
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const render::DecodedImage image = render::decodeImage(bytes);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_EQ(image.texture.width(), 540);
    EXPECT_EQ(image.texture.height(), 960);
}

// A Rhythm level tapped on the beat by the committed script, against the test backend for the
// level's cell weights, reaches its judged result.
TEST_F(ProgramTest, AScriptedRhythmLevelTappedOnTheBeatReachesItsResult) {
    backend::TestBackend server;
    // The server has to be up before the program starts, because its address goes on the command
    // line, and it is stopped only after run() has waited for the program to end.
    ASSERT_TRUE(server.start());
    ASSERT_EQ(run("--headless --scene Rhythm --seconds 36 --log-run --script '" SR_SOURCE_DIR
                  "/tests/app/runs/rhythm.txt' --server " +
                  server.baseUrl()),
              0)
        << errors();
    server.stop();
    EXPECT_EQ(errors().find("tap"), std::string::npos) << errors();
    const std::string out = printed();
    // The score text is searched for from the first result onwards, and the last check starts one
    // character further on so that it does not find the same result again.
    const auto result = out.find("result ");
    ASSERT_NE(result, std::string::npos) << out << errors();
    EXPECT_NE(out.find(": rhythm score ", result), std::string::npos) << out;
    EXPECT_EQ(out.find("result ", result + 1), std::string::npos) << out;  // judged once
}

TEST_F(ProgramTest, BadInputEndsWithAReason) {
    // The exit code tells the cases apart: 2 for an unknown scene or a script that cannot be read
    // or parsed, 1 for a microphone source that cannot be opened.
    EXPECT_EQ(run("--headless --scene Nowhere"), 2);
    EXPECT_NE(errors().find("no scene \"Nowhere\""), std::string::npos) << errors();
    EXPECT_EQ(run("--headless --frames 1 --mic wav:/nonexistent/take.wav"), 1);
    EXPECT_NE(errors().find("/nonexistent/take.wav"), std::string::npos) << errors();
    EXPECT_EQ(run("--headless --frames 1 --script /nonexistent/run.txt"), 2);
    EXPECT_NE(errors().find("cannot read the script /nonexistent/run.txt"), std::string::npos)
        << errors();
    const auto script = folder / "bad.txt";
    std::ofstream(script) << "1 tap Canvas/PlayButton\n2 press Canvas/PlayButton\n";
    EXPECT_EQ(run("--headless --frames 1 --script '" + script.string() + "'"), 2);
    EXPECT_NE(errors().find("bad.txt: line 2"), std::string::npos) << errors();
    EXPECT_EQ(run("--headless --frames 1 --mic follow:/nonexistent/piano.sf2"), 1);
    EXPECT_NE(errors().find("/nonexistent/piano.sf2"), std::string::npos) << errors();
}

}  // namespace
