#include "tests/pitchdet/TinyModel.h"

#include <fstream>

#include "Pitch/LogMelFrontEnd.h"
#include "Pitch/ZoquenMultiFFT.h"
#include "tools/tflite/ModelWriter.h"

std::vector<std::uint8_t> TinyModelBytes(const std::vector<float>& keyBiases) {
    constexpr int kBands = LogMelFrontEnd::kBandCount;
    constexpr int kFrames = LogMelFrontEnd::kFrameCount;
    constexpr int kKeys = ZoquenMultiFFT::kKeyCount;
    tflite_writer::ModelWriter writer;
    const auto input = writer.AddInput({1, kBands, kFrames, 1});
    const auto frames = writer.Reshape(input, {kFrames, kBands});
    const auto weights = writer.AddConstant({kKeys, kBands}, std::vector<float>(kKeys * kBands));
    const auto bias = writer.AddConstant({kKeys}, keyBiases);
    const auto scores =
        writer.FullyConnected(frames, weights, bias, tflite_writer::Activation::None);
    writer.AddOutput(writer.Logistic(scores));
    return writer.Finish("tiny transcription model").bytes;
}

std::vector<std::uint8_t> TinyModelHearing(int key) {
    std::vector<float> biases(ZoquenMultiFFT::kKeyCount, -6.0f);
    biases[static_cast<std::size_t>(key)] = 6.0f;
    return TinyModelBytes(biases);
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}
