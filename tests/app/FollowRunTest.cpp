#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The program run from the command line as the README shows: a headless run started (and a
// Stave run taken through its exam) by the committed script, the learner following the score
// through the real detector, until its result popup opens.
class FollowRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sr-follow-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The lines the program printed until one starts with `last` (then it is stopped) or it
    // ended; false when `limit` passed first.
    bool runUntil(const std::vector<std::string>& arguments, const std::string& last,
                  std::chrono::seconds limit) {
        int out[2];
        if (::pipe(out) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> words{SIGHTREADER_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, SIGHTREADER_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string pending;
        bool reached = false;
        while (!reached && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{out[0], POLLIN, 0};
            if (::poll(&ready, 1, 1000) <= 0) {
                continue;
            }
            char chunk[512];
            const ssize_t got = ::read(out[0], chunk, sizeof chunk);
            if (got <= 0) {
                break;
            }
            pending.append(chunk, static_cast<std::size_t>(got));
            for (auto end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                lines.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
                reached = reached || lines.back().rfind(last, 0) == 0;
            }
        }
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        ::close(out[0]);
        return reached;
    }

    // The program on `scene` with the learner following and the committed script
    // tests/app/runs/`script`, for `seconds` of its own time, until it prints its result or
    // `limit` passes.
    bool runScripted(const std::string& scene, const std::string& script, int seconds,
                     std::chrono::seconds limit) {
        return runUntil(
            {"--headless", "--scene", scene, "--mic", "follow", "--log-run", "--script",
             SR_SOURCE_DIR "/tests/app/runs/" + script, "--seconds", std::to_string(seconds),
             "--data-dir", (folder / "data").string(), "--server", "http://127.0.0.1:9"},
            "result", limit);
    }

    int count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines) {
            n += line.find(part) != std::string::npos;
        }
        return n;
    }

    std::string printed() const {
        std::ostringstream all;
        for (const std::string& line : lines) {
            all << line << "\n";
        }
        return all.str();
    }

    std::filesystem::path folder;
    std::vector<std::string> lines;
};

TEST_F(FollowRunTest, AScriptedStaveRunFollowedByTheLearnerReachesItsResult) {
    const bool reached = runScripted("Stave", "stave.txt", 400, std::chrono::seconds(450));
    ASSERT_TRUE(reached) << printed();
    const int study = count(" study ");
    const int exam = count(" exam ");
    EXPECT_GE(study, 20) << printed();
    EXPECT_GE(exam, 10) << printed();
    // The learner plays each note as it halts: nearly every one is heard in time.
    EXPECT_GE(count(" right "), (study + exam) * 9 / 10) << printed();
    EXPECT_NE(lines.back().find("exam accuracy"), std::string::npos) << printed();
}

TEST_F(FollowRunTest, AScriptedCourseFollowedByTheLearnerReachesItsEnd) {
    // No course with a score is chosen on a new device: the scene's own exercise is played.
    const bool reached = runScripted("Course", "course.txt", 200, std::chrono::seconds(240));
    ASSERT_TRUE(reached) << printed();
    const int judged = count(" course ");
    // Every note of the exercise but the tied one is judged, most of them in time.
    EXPECT_EQ(judged, 25) << printed();
    EXPECT_GE(count(" right "), judged / 2) << printed();
    EXPECT_NE(lines.back().find("\"C大调音阶练习\", accuracy"), std::string::npos) << printed();
}

TEST_F(FollowRunTest, AScriptedSingleLevelFollowedByTheLearnerReachesItsResult) {
    // Level 1 on a new device: twenty seconds of C4 bubbles, played on the real piano.
    const bool reached = runScripted("Single", "single.txt", 60, std::chrono::seconds(90));
    ASSERT_TRUE(reached) << printed();
    const int right = count(" single right C4*");
    // The learner plays each bubble as it falls: enough are heard for the level's three stars.
    EXPECT_GE(right, 8) << printed();
    EXPECT_EQ(count(" single wrong"), 0) << printed();
    EXPECT_NE(lines.back().find(", " + std::to_string(right) + " right, 0 wrong"),
              std::string::npos)
        << printed();
}

}  // namespace
