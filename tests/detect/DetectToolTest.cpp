#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/audio/WavWriter.h"
#include "tools/modeltrain/NoteRenderer.h"

namespace {

using modeltrain::NoteEvent;
using modeltrain::NoteRenderer;

const char* const kSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Line {
    double seconds = 0.0;
    std::string names;
};

struct ToolRun {
    int status = -1;
    std::vector<Line> lines;
    std::string output;
};

// The tool's path is the build's own and the arguments the test's, never outside input.
ToolRun RunDetectWith(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(DETECT_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) {
        run.output += chunk;
    }
    run.status = pclose(pipe);
    std::istringstream text(run.output);
    std::string line;
    while (std::getline(text, line)) {
        Line parsed;
        std::istringstream fields(line);
        fields >> parsed.seconds;
        std::getline(fields >> std::ws, parsed.names);
        run.lines.push_back(parsed);
    }
    return run;
}

ToolRun RunDetect(const std::filesystem::path& wav) {
    return RunDetectWith("'" + wav.string() + "'");
}

// The line of the run that starts with `start`, or "".
std::string LineStarting(const ToolRun& run, const std::string& start) {
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return {};
}

// The median of "median N ms" in a latency line, or -1.
int MedianMs(const std::string& line) {
    const auto at = line.find("median ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 7));
}

std::filesystem::path WriteWav(const std::string& name, std::vector<float> samples, int channels,
                               int rate) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    const auto clip = audio::AudioClip::fromSamples(name, std::move(samples), channels, rate);
    const std::vector<std::uint8_t> bytes = audio::writeWav16(*clip);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// C4 at 0.6 s (the onset detector needs some blocks of history first, of a microphone's
// hiss), then E4 and G4 together at 2.4 s, when C4 has left the detector's second: the
// first line after each onset names exactly what was struck, soon after it.
TEST(DetectToolTest, NamesEachRenderedOnsetSoonAfterIt) {
    std::string error;
    const auto renderer = NoteRenderer::Open(kSoundfont, error);
    ASSERT_NE(renderer, nullptr) << error;
    const std::vector<NoteEvent> notes{
        {.key = 60, .velocity = 90, .onset = 0.6, .duration = 0.5},
        {.key = 64, .velocity = 90, .onset = 2.4, .duration = 0.5},
        {.key = 67, .velocity = 90, .onset = 2.4, .duration = 0.5},
    };
    std::vector<float> heard = renderer->Render(notes, 0, 0.0f, 7 * NoteRenderer::kSampleRate / 2);
    std::mt19937 hiss;
    audio::addMicrophoneHiss(heard, hiss);
    const auto wav =
        WriteWav("detect_tool_c4_e4g4.wav", std::move(heard), 1, NoteRenderer::kSampleRate);
    const ToolRun run = RunDetect(wav);
    std::filesystem::remove(wav);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_FALSE(run.lines.empty()) << run.output;

    EXPECT_GT(run.lines.front().seconds, 0.6) << run.output;
    EXPECT_LT(run.lines.front().seconds, 1.1) << run.output;
    EXPECT_EQ(run.lines.front().names, "C4") << run.output;
    const auto chord = std::find_if(run.lines.begin(), run.lines.end(),
                                    [](const Line& line) { return line.seconds > 2.4; });
    ASSERT_NE(chord, run.lines.end()) << run.output;
    EXPECT_LT(chord->seconds, 2.9) << run.output;
    EXPECT_EQ(chord->names, "E4 G4") << run.output;
}

// Three strokes rendered as --mic notes: plays them, replayed at the program's own timing:
// each is named whole within 100 ms at the median; the same strokes heard through a device
// that hands over 32 ms at a time (every other frame finds nothing new), or at 30 frames a
// second, are named later.
TEST(DetectToolTest, LatencyFollowsTheCaptureChunkAndTheFrameClock) {
    struct Case {
        const char* options;
        int fastestMs;
        int slowestMs;
    };
    const Case cases[] = {
        {"", 20, 99},
        {"--chunk 512", 90, 300},
        {"--fps 30", 90, 300},
    };
    int programMs = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const ToolRun run = RunDetectWith(std::string("--latency --detection-ms 5 ") + c.options +
                                          " notes:C4:0.8,E4+G4:0.8,A3:0.8");
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string latency = LineStarting(run, "latency:");
        EXPECT_NE(latency.find("3 strokes, 3 heard, 3 named whole"), std::string::npos)
            << run.output;
        const int median = MedianMs(latency);
        EXPECT_GE(median, c.fastestMs) << run.output;
        EXPECT_LE(median, c.slowestMs) << run.output;
        if (programMs < 0) {
            programMs = median;
        } else {
            EXPECT_GT(median, programMs) << run.output;
        }
    }
}

TEST(DetectToolTest, BadCommandLinesSayWhatIsMissing) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"", "usage: detect"},
        {"--fps 0 notes:C4", "--fps needs a positive count"},
        {"--chunk x notes:C4", "--chunk needs"},
        {"--detection-ms -2 notes:C4", "--detection-ms needs"},
        {"notes:C4+Q9", "notes:"},
        {"--latency /nonexistent/take.wav", "cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = RunDetectWith(c.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    const auto wav = WriteWav("detect_tool_silence.wav", std::vector<float>(16000, 0.0f), 1,
                              NoteRenderer::kSampleRate);
    const ToolRun unknown = RunDetectWith("--latency '" + wav.string() + "'");
    std::filesystem::remove(wav);
    EXPECT_NE(unknown.status, 0);
    EXPECT_NE(unknown.output.find("--played"), std::string::npos) << unknown.output;
}

TEST(DetectToolTest, RefusesWhatIsNotSixteenKilohertzMono) {
    struct Case {
        const char* name;
        int channels;
        int rate;
    };
    for (const Case& c :
         {Case{"detect_tool_44k.wav", 1, 44100}, Case{"detect_tool_stereo.wav", 2, 16000}}) {
        SCOPED_TRACE(c.name);
        const auto wav = WriteWav(c.name, std::vector<float>(3200, 0.0f), c.channels, c.rate);
        const ToolRun run = RunDetect(wav);
        std::filesystem::remove(wav);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find("a 16000 Hz mono WAV is needed"), std::string::npos)
            << run.output;
    }
}

}  // namespace
