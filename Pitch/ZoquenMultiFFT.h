#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pitch/Common/FloatGrid.h"
#include "Pitch/Common/IPitch.h"
#include "Pitch/LogMelFrontEnd.h"
#include "foundation/Bean/PitchDetectionResult.h"
#include "platform/nn/InferenceRuntime.h"
#include "platform/nn/Interpreter.h"

namespace net {
class ShippedFiles;
}

// The live detector: one second of sound (16 000 samples at 16 000 Hz) through the log-mel
// front end and the piano-transcription model, giving every key that scores above the
// threshold in any of the 32 frames. Used from one thread at a time.
class ZoquenMultiFFT final : public Common::IPitch {
  public:
    static constexpr int DEFAULT_OVERLAP = LogMelFrontEnd::DEFAULT_OVERLAP;
    static constexpr int DEFAULT_BUFFER_SIZE = LogMelFrontEnd::DEFAULT_BUFFER_SIZE;
    static constexpr float DEFAULT_THRESHOLD = 0.35f;
    static constexpr int kKeyCount = 88;
    static constexpr int kLowestKey = 21;  // MIDI number of output column 0, A0
    // The model file in the shipped data folder.
    static constexpr const char* kModelFileName = "transcription.tflite";

    // A detector, or the reason there is none (then detector is null).
    struct Created {
        std::unique_ptr<ZoquenMultiFFT> detector;
        std::string error;
    };

    // Loads the model bytes if this process has not yet (see ReadFileMD5) and prepares the
    // interpreter, the tables and the filter bank. parallelFor is handed to the front end.
    static Created Create(const nn::InferenceRuntime& runtime, const net::ShippedFiles& files,
                          int audioSampleRate, float threshold = DEFAULT_THRESHOLD,
                          LogMelFrontEnd::ParallelFor parallelFor = {});

    // Makes sure ModelData holds the model file's bytes; read once per process. False, with
    // ModelData left empty, when the file is missing, empty or not a TensorFlow Lite model.
    static bool ReadFileMD5(const net::ShippedFiles& files);
    static std::span<const std::uint8_t> ModelData() { return modelData(); }
    // Tests start from a process that has read no model.
    static void ResetModelDataForTests() { modelData().clear(); }

    // The detection of one second; nothing when the buffer is not 16 000 samples long or the
    // runtime failed.
    std::optional<PitchDetectionResult> GetPitch(std::span<const float> inputBuffer) override;
    // Not supported by this detector: always nothing.
    std::optional<std::vector<PitchDetectionResult>> GetPitchMany(
        std::span<const float> inputBuffer) override;
    // Releases the interpreter; the detector is not used afterwards.
    void Dispose() override;

    int SampleRate() const { return sampleRate; }
    float Threshold() const { return threshold; }

  private:
    ZoquenMultiFFT(int audioSampleRate, float threshold,
                   std::unique_ptr<nn::Interpreter> interpreter,
                   LogMelFrontEnd::ParallelFor parallelFor);

    // Shared by every detector of the process; the interpreters read it in place, so it is
    // written only before the first one exists.
    static std::vector<std::uint8_t>& modelData();

    PitchDetectionResult ResultOf(const Common::FloatGrid& scores) const;

    int sampleRate = 16000;  // informational: the pipeline assumes 16 000 Hz
    float threshold;
    std::unique_ptr<nn::Interpreter> interpreter;
    LogMelFrontEnd frontEnd_;
    Common::FloatGrid modelOutput;  // [32, 88]: row frame, column key
};
