/*
 * Tests the detector from model file to result list. The fixture puts a tiny valid model in a
 * temporary folder and clears the model bytes that ZoquenMultiFFT keeps for the whole process.
 * Most tests then create a detector on a fake runtime whose scores, failures and last input they
 * control, and check how GetPitch turns scores into beans. Two tests use the real TFLite runtime,
 * one with a truncated model and one with a working one. Tests that replace or remove the file
 * rely on the clearing in SetUp, since bytes once loaded are used without the file.
 */
#include "Pitch/ZoquenMultiFFT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/net/ShippedFiles.h"
#include "platform/nn/FakeRuntime.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tests/pitchdet/TinyModel.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kFrames = LogMelFrontEnd::kFrameCount;
constexpr int kKeys = ZoquenMultiFFT::kKeyCount;

// A half-amplitude sine at 16000 Hz, the rate the detectors here are created with, as long as the
// front end's input.
std::vector<float> Sine(double hz) {
    std::vector<float> x(LogMelFrontEnd::kSampleCount);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 0.5f * static_cast<float>(
                          std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / 16000.0));
    }
    return x;
}

// Scores with the given [frame, key] entries set and every other one at zero.
struct Score {
    int frame;
    int key;
    float p;
};
// The scores lie frame after frame with 88 keys each, so frame 5, key 39 is entry 5 * 88 + 39 =
// 479. This is the layout in which the detector reads the runtime's output.
std::vector<float> Scores(std::initializer_list<Score> entries) {
    std::vector<float> out(kFrames * kKeys, 0.0f);
    for (const Score& s : entries) {
        out[static_cast<std::size_t>(s.frame * kKeys + s.key)] = s.p;
    }
    return out;
}

class ZoquenMultiFFTTest : public testing::Test {
  protected:
    void SetUp() override {
        // The model bytes are static and outlive a detector. Without this a test could pass on the
        // model loaded by an earlier one and never touch its own folder.
        ZoquenMultiFFT::ResetModelDataForTests();
        WriteFile(folder_.path() / ZoquenMultiFFT::kModelFileName, TinyModelHearing(39));
    }
    void TearDown() override { ZoquenMultiFFT::ResetModelDataForTests(); }

    // Creates a detector on the fake runtime. A failure is recorded but does not stop the test, so
    // callers assert that the pointer is not null before using it.
    std::unique_ptr<ZoquenMultiFFT> Detector() {
        ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(fake_, files_, 16000);
        EXPECT_EQ(created.error, "");
        return std::move(created.detector);
    }

    TempFolder folder_;
    net::ShippedFiles files_{folder_.path()};
    // Declared with the shape of the real input, 1 x 229 bands x 32 frames x 1, and silent until a
    // test sets other scores.
    nn::FakeRuntime fake_{{1, 229, 32, 1}, std::vector<float>(kFrames* kKeys, 0.0f)};
};

struct BadModelFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const BadModelFile& file, std::ostream* out) {
    *out << file.name;
}

class ReadFileMD5Test : public ZoquenMultiFFTTest,
                        public testing::WithParamInterface<BadModelFile> {};

TEST_P(ReadFileMD5Test, FailsAndLeavesNoModelAndNoDetector) {
    const auto path = folder_.path() / ZoquenMultiFFT::kModelFileName;
    // SetUp has written a valid model under this name. It must go first, or the Missing case would
    // find it and the AFolder case could not create its directory.
    std::filesystem::remove(path);
    GetParam().write(path);
    EXPECT_FALSE(ZoquenMultiFFT::ReadFileMD5(files_));
    EXPECT_TRUE(ZoquenMultiFFT::ModelData().empty());
    // Create must fail by itself too and say why, not hand out a detector without a model.
    const ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(fake_, files_, 16000);
    EXPECT_EQ(created.detector, nullptr);
    EXPECT_NE(created.error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFileMD5Test,
    testing::Values(BadModelFile{"Missing", [](const std::filesystem::path&) {}},
                    BadModelFile{"Empty", [](const std::filesystem::path& p) { WriteFile(p, {}); }},
                    BadModelFile{"ShorterThanTheIdentifier",
                                 [](const std::filesystem::path& p) {
                                     // A TFLite file carries the identifier TFL3 in bytes 4 to 7.
                                     // These six bytes end in the middle of it, so a check that
                                     // reads all four characters must test the length first.
                                     WriteFile(p, {0, 0, 0, 0, 'T', 'F'});
                                 }},
                    BadModelFile{"WithoutTheIdentifier",
                                 [](const std::filesystem::path& p) {
                                     // Long enough to hold the identifier, so only its content can
                                     // be the ground for refusal.
                                     WriteFile(p, std::vector<std::uint8_t>(64, 'x'));
                                 }},
                    BadModelFile{"IdentifierAtTheWrongPlace",
                                 [](const std::filesystem::path& p) {
                                     // The right letters, but at byte 0 instead of byte 4.
                                     WriteFile(p, {'T', 'F', 'L', '3', 0, 0, 0, 0});
                                 }},
                    BadModelFile{"AFolder",
                                 [](const std::filesystem::path& p) {
                                     std::filesystem::create_directory(p);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoquenMultiFFTTest, ReadsTheModelOncePerProcess) {
    ASSERT_TRUE(ZoquenMultiFFT::ReadFileMD5(files_));
    const std::size_t size = ZoquenMultiFFT::ModelData().size();
    EXPECT_GT(size, 8u);
    // A later detector (after a scene reload) must not need the file again.
    std::filesystem::remove(folder_.path() / ZoquenMultiFFT::kModelFileName);
    // Succeeds with the file gone because the bytes from the first read are still held.
    EXPECT_TRUE(ZoquenMultiFFT::ReadFileMD5(files_));
    EXPECT_EQ(ZoquenMultiFFT::ModelData().size(), size);
    EXPECT_NE(Detector(), nullptr);
}

TEST_F(ZoquenMultiFFTTest, CorruptModelLeavesTheRealRuntimeWithoutADetector) {
    std::vector<std::uint8_t> corrupt = TinyModelHearing(39);
    // Cutting the tail leaves the first bytes with the identifier in place, so the file passes
    // that check and the failure has to come from the runtime.
    corrupt.resize(corrupt.size() / 3);
    WriteFile(folder_.path() / ZoquenMultiFFT::kModelFileName, corrupt);
    const nn::TfLiteRuntime runtime;
    const ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(runtime, files_, 16000);
    EXPECT_EQ(created.detector, nullptr);
    EXPECT_NE(created.error, "");
}

TEST_F(ZoquenMultiFFTTest, RuntimeThatCannotLoadTheModelLeavesNoDetector) {
    fake_.FailCreation("bad model");
    const ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(fake_, files_, 16000);
    EXPECT_EQ(created.detector, nullptr);
    // The runtime's own message must reach the caller unchanged.
    EXPECT_EQ(created.error, "bad model");
}

TEST_F(ZoquenMultiFFTTest, RunsOnTwoThreadsWithTheInputResizedToBandsByFrames) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(fake_.LastOptions().numThreads, 2);
    EXPECT_THAT(fake_.LastInputShape(), testing::ElementsAre(1, 229, 32, 1));
    EXPECT_EQ(detector->Threshold(), 0.35f);
    EXPECT_EQ(detector->SampleRate(), 16000);
}

TEST_F(ZoquenMultiFFTTest, FeedsTheFeaturesFrameByFrame) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    const std::vector<float> tone = Sine(440.0);
    ASSERT_TRUE(detector->GetPitch(tone).has_value());
    // The expected values come from a separate front end fed the same tone, so this test checks
    // only how features are laid out for the model, not whether they are right.
    const auto features = LogMelFrontEnd().Features(tone);
    ASSERT_TRUE(features.has_value());
    const std::vector<float> input = fake_.LastInput();
    ASSERT_EQ(input.size(), 32u * 229u);
    // Frame 0's 229 bands first, then frame 1's.
    EXPECT_EQ(input[0], features->At(0, 0));
    EXPECT_EQ(input[228], features->At(0, 228));
    // Entry 229 is the first band of frame 1. If the data were ordered band by band, entry 1 would
    // hold frame 1 and this entry would belong to another band.
    EXPECT_EQ(input[229], features->At(1, 0));
    EXPECT_TRUE(std::equal(input.begin(), input.end(), features->Data().begin()));
}

TEST_F(ZoquenMultiFFTTest, SilenceGivesAnEmptyResult) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    // The threshold is exclusive: a score has to be greater than 0.35 to count.
    fake_.SetOutput(Scores({{3, 40, 0.35f}, {7, 10, 0.2f}}));  // exactly 0.35 is no detection
    const auto result = detector->GetPitch(std::vector<float>(16000, 0.0f));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->IsPitched());
    EXPECT_FALSE(result->GetPitchName().has_value());
    // Without a detection the probability stays at -1, not 0, and the name is absent instead of
    // empty.
    EXPECT_EQ(result->GetProbability(), -1.0f);
    EXPECT_EQ(result->GetPitch(), -1.0f);
    EXPECT_TRUE(result->GetPitchs().empty());
    EXPECT_FALSE(result->IsMultied());
}

TEST_F(ZoquenMultiFFTTest, ListsEveryKeyAboveTheThresholdFrameByFrame) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    // Two keys tie for the top score: the one met first, frame then key, names the result.
    fake_.SetOutput(Scores({{0, 87, 0.9f}, {0, 0, 0.36f}, {5, 39, 0.9f}, {31, 39, 0.5f}}));
    // The samples only have to fill one second; the scores come from the fake's output set above.
    const auto result = detector->GetPitch(std::vector<float>(16000, 0.1f));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->IsPitched());
    EXPECT_TRUE(result->IsMultied());
    // Key 0 is A0, so key 87 is C8 and key 39 is C4. Both score 0.9, but C8 is in frame 0 and C4
    // in frame 5. A0 comes earlier still with 0.36, which shows that the score goes before the
    // position.
    EXPECT_EQ(result->GetPitchName(), "C8");
    EXPECT_EQ(result->GetProbability(), 0.9f);
    // GetPitch stays at -1 even for a pitched result; this detector reports names and frames, not
    // a frequency.
    EXPECT_EQ(result->GetPitch(), -1.0f);
    std::vector<std::tuple<std::string, int, float>> beans;
    for (const PitchBean& bean : result->GetPitchs()) {
        beans.emplace_back(bean.pitchName, bean.frameNum, bean.probability);
    }
    EXPECT_THAT(beans, testing::ElementsAre(std::tuple("A0", 0, 0.36f), std::tuple("C8", 0, 0.9f),
                                            std::tuple("C4", 5, 0.9f), std::tuple("C4", 31, 0.5f)));
}

TEST_F(ZoquenMultiFFTTest, OneKeyInOneFrameIsNotMultied) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    fake_.SetOutput(Scores({{12, 48, 0.7f}}));
    const auto result = detector->GetPitch(std::vector<float>(16000, 0.1f));
    ASSERT_TRUE(result.has_value());
    // Key 48 counted from A0 (MIDI 21) is MIDI 69, A4.
    EXPECT_EQ(result->GetPitchName(), "A4");
    EXPECT_FALSE(result->IsMultied());
    ASSERT_EQ(result->GetPitchs().size(), 1u);
    EXPECT_EQ(result->GetPitchs()[0].frameNum, 12);
}

TEST_F(ZoquenMultiFFTTest, FailsWithoutASecondOfSoundOrWhenTheRuntimeFails) {
    const auto detector = Detector();
    ASSERT_NE(detector, nullptr);
    // One sample short of a second at 16000 Hz.
    EXPECT_FALSE(detector->GetPitch(std::vector<float>(15999, 0.0f)).has_value());
    EXPECT_FALSE(detector->GetPitchMany(std::vector<float>(16000, 0.0f)).has_value());
    fake_.FailInvoke("invoke broke");
    EXPECT_FALSE(detector->GetPitch(std::vector<float>(16000, 0.0f)).has_value());
    detector->Dispose();
    // An empty message takes the fake's failure away, so the next call can only fail because the
    // detector was disposed.
    fake_.FailInvoke("");
    EXPECT_FALSE(detector->GetPitch(std::vector<float>(16000, 0.0f)).has_value());
}

TEST_F(ZoquenMultiFFTTest, TinyModelOnTheRealRuntimeHearsItsKeyInEveryFrame) {
    nn::TfLiteRuntime runtime;
    ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(runtime, files_, 16000);
    ASSERT_NE(created.detector, nullptr) << created.error;
    // The tone does not decide the answer: the last layer's weights are zero, so key 39 scores
    // high in each of the 32 frames whatever is played.
    const auto result = created.detector->GetPitch(Sine(261.63));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->GetPitchName(), "C4");
    ASSERT_EQ(result->GetPitchs().size(), 32u);
    for (int k = 0; k < kFrames; ++k) {
        EXPECT_EQ(result->GetPitchs()[static_cast<std::size_t>(k)].frameNum, k);
        EXPECT_EQ(result->GetPitchs()[static_cast<std::size_t>(k)].pitchName, "C4");
    }
}

}  // namespace
