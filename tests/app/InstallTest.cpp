/*
 * Installs the build into a temporary prefix, checks the files placed there, then runs the
 * installed program headless and expects a screenshot. The later steps all work on the result of
 * that one install, so a failure there ends the test and prints the install log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/ImageCodec.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    // Binary mode keeps the PNG bytes unchanged. A file that cannot be opened reads as an empty
    // string, so the checks on its content fail.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Shell(const std::string& command) {
    // std::system returns a wait status, not an exit code, so the code has to be extracted. The -1
    // for a shell that did not exit normally cannot be confused with a real code, which lies
    // between 0 and 255.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `cmake --install` puts a desktop program under a prefix, and that program runs from there
// without the source tree's data.
TEST(Install, ThePrefixHoldsARunnableDesktopProgram) {
    TempFolder folder;
    const fs::path prefix = folder.path() / "prefix";
    // The quotes keep paths with spaces in one piece, and both output streams go to the log that
    // is printed on failure.
    ASSERT_EQ(Shell(std::string("'") + SR_CMAKE_COMMAND + "' --install '" + SR_BINARY_DIR +
                    "' --prefix '" + prefix.string() + "' >'" +
                    (folder.path() / "install.log").string() + "' 2>&1"),
              0)
        << Read(folder.path() / "install.log");

    const fs::path program = prefix / "bin" / "sightreader";
    struct stat info {};
    ASSERT_EQ(::stat(program.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_TRUE(fs::exists(prefix / "lib" / "sightreader" / "libtensorflowlite_c.so"));
    EXPECT_TRUE(fs::exists(prefix / "share" / "sightreader" / "data" / "staveDemo.xml"));
    EXPECT_TRUE(fs::exists(prefix / "share" / "sightreader" / "data" / "transcription.tflite"));

    const std::string entry = Read(prefix / "share" / "applications" / "sightreader.desktop");
    // The newline is part of the search, so a command with extra arguments after the name would
    // not match.
    EXPECT_NE(entry.find("Exec=sightreader\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=sightreader\n"), std::string::npos) << entry;
    const std::string icon =
        Read(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "sightreader.png");
    const render::DecodedImage image =
        render::decodeImage(std::vector<std::uint8_t>(icon.begin(), icon.end()));
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_EQ(image.texture.width(), 256);
    EXPECT_NE(image.texture.at(128, 128), image.texture.at(1, 1));  // a tile, not blank

    // From another folder, with no data folder named: the Stave scene reads its template and
    // the detector's model from the installed data.
    const fs::path shot = folder.path() / "stave.png";
    // Unsetting SR_DATA_DIR keeps a value from the test's own environment from pointing the
    // program at other data. The --data-dir folder is separate: it takes the user's files and
    // starts out absent.
    const std::string run = "cd '" + folder.path().string() + "' && env -u SR_DATA_DIR '" +
                            program.string() + "' --headless --scene Stave --seconds 1.5" +
                            " --data-dir '" + (folder.path() / "user").string() +
                            "' --screenshot '" + shot.string() + "' 2>'" +
                            (folder.path() / "stderr").string() + "'";
    EXPECT_EQ(Shell(run), 0) << Read(folder.path() / "stderr");
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
