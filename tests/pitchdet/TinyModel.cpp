/*
 * Builds small TFLite models in memory and writes byte vectors to disk, so detector tests need no
 * trained model. The bands of each frame pass through an optional hidden layer and a dense layer
 * to a sigmoid, and the biases alone decide the scores.
 */
#include "tests/pitchdet/TinyModel.h"

#include <fstream>

#include "Pitch/LogMelFrontEnd.h"
#include "Pitch/ZoquenMultiFFT.h"
#include "tools/tflite/ModelWriter.h"

std::vector<std::uint8_t> TinyModelBytes(const std::vector<float>& keyBiases, int hiddenUnits) {
    constexpr int kBands = LogMelFrontEnd::kBandCount;
    constexpr int kFrames = LogMelFrontEnd::kFrameCount;
    constexpr int kKeys = ZoquenMultiFFT::kKeyCount;
    tflite_writer::ModelWriter writer;
    const auto input = writer.AddInput({1, kBands, kFrames, 1});
    // Makes each frame a row, so the dense layers score the frames independently. Reshape moves no
    // data: the input must already hold all bands of frame 0, then those of frame 1.
    auto frames = writer.Reshape(input, {kFrames, kBands});
    int width = kBands;
    if (hiddenUnits > 0) {
        std::vector<float> hidden(static_cast<std::size_t>(hiddenUnits * kBands));
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            // Weights cycle through -0.003 to 0.003 in steps of 0.001.
            hidden[i] = static_cast<float>(static_cast<int>(i % 7) - 3) * 1e-3f;
        }
        frames = writer.FullyConnected(
            frames, writer.AddConstant({hiddenUnits, kBands}, hidden),
            writer.AddConstant({hiddenUnits}, std::vector<float>(hiddenUnits, 0.0f)),
            tflite_writer::Activation::Relu);
        width = hiddenUnits;
    }
    const auto weights = writer.AddConstant({kKeys, width}, std::vector<float>(kKeys * width));
    const auto bias = writer.AddConstant({kKeys}, keyBiases);
    const auto scores =
        writer.FullyConnected(frames, weights, bias, tflite_writer::Activation::None);
    writer.AddOutput(writer.Logistic(scores));
    return writer.Finish("tiny transcription model").bytes;
}

std::vector<std::uint8_t> TinyModelHearing(int key) {
    // The sigmoid of -6 is about 0.0025 and that of 6 about 0.9975, well to either side of the
    // detector's 0.35 threshold.
    std::vector<float> biases(ZoquenMultiFFT::kKeyCount, -6.0f);
    biases[static_cast<std::size_t>(key)] = 6.0f;
    return TinyModelBytes(biases);
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}
