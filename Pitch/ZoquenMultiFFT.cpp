/*
 * Names the notes in a block with a TensorFlow Lite model. Create loads the model bytes, builds an
 * interpreter and shapes its input; GetPitch then turns samples into features, runs the model and
 * hands its score grid to ResultOf, which collects the keys over the cut. The model bytes are
 * shared by all detectors, while each detector owns its interpreter and output grid and reuses
 * them from block to block.
 */
#include "Pitch/ZoquenMultiFFT.h"

#include <array>
#include <string_view>
#include <utility>

#include "Pitch/PitchDsp.h"
#include "platform/net/ShippedFiles.h"

namespace {

// Input 0 as the detector feeds it: batch, bands, frames, channel. The values go in frame by
// frame (the bytes of float[32, 229]), the order the model was trained on.
constexpr std::array<int, 4> kInputShape{1, LogMelFrontEnd::kBandCount, LogMelFrontEnd::kFrameCount,
                                         1};
// A TensorFlow Lite file names its format in bytes 4 to 7.
constexpr std::string_view kFileIdentifier = "TFL3";
constexpr std::size_t kIdentifierOffset = 4;

}  // namespace

std::vector<std::uint8_t>& ZoquenMultiFFT::modelData() {
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

// Fills the store once and then leaves it alone. A failed read leaves it empty, so the next Create
// tries again.
bool ZoquenMultiFFT::ReadFileMD5(const net::ShippedFiles& files) {
    if (!modelData().empty()) {
        return true;
    }
    const Result<std::string> read = files.read(kModelFileName);
    // The length is tested first, as compare throws when its start lies past the end of the
    // string. The shortest file accepted has 4 + 4 = 8 bytes.
    if (!read || read->size() < kIdentifierOffset + kFileIdentifier.size() ||
        read->compare(kIdentifierOffset, kFileIdentifier.size(), kFileIdentifier) != 0) {
        return false;
    }
    modelData().assign(read->begin(), read->end());
    return true;
}

ZoquenMultiFFT::Created ZoquenMultiFFT::Create(const nn::InferenceRuntime& runtime,
                                               const net::ShippedFiles& files, int audioSampleRate,
                                               float threshold,
                                               LogMelFrontEnd::ParallelFor parallelFor) {
    if (!ReadFileMD5(files)) {
        return {nullptr, std::string("no usable model file ") + kModelFileName};
    }
    nn::InterpreterOptions options;
    options.numThreads = 2;
    nn::CreatedInterpreter created = runtime.CreateInterpreter(modelData(), options);
    if (!created.interpreter) {
        return {nullptr, created.status.message()};
    }
    // The shape is set before the tensors are allocated, since it decides their size; a failed
    // resize skips the allocation and its own message is returned.
    nn::Status status = created.interpreter->ResizeInput(kInputShape);
    if (status.ok()) {
        status = created.interpreter->AllocateTensors();
    }
    if (!status.ok()) {
        return {nullptr, status.message()};
    }
    return {
        std::unique_ptr<ZoquenMultiFFT>(new ZoquenMultiFFT(
            audioSampleRate, threshold, std::move(created.interpreter), std::move(parallelFor))),
        ""};
}

ZoquenMultiFFT::ZoquenMultiFFT(int audioSampleRate, float threshold,
                               std::unique_ptr<nn::Interpreter> interpreter,
                               LogMelFrontEnd::ParallelFor parallelFor)
    : sampleRate(audioSampleRate),
      threshold(threshold),
      interpreter(std::move(interpreter)),
      frontEnd_(std::move(parallelFor)),
      modelOutput(LogMelFrontEnd::kFrameCount, kKeyCount) {}

std::optional<PitchDetectionResult> ZoquenMultiFFT::GetPitch(std::span<const float> inputBuffer) {
    if (!interpreter) {
        return std::nullopt;
    }
    const std::optional<Common::FloatGrid> modelInput = frontEnd_.Features(inputBuffer);
    // Each step runs only if the one before it succeeded, so ResultOf does not see a grid left
    // from an earlier block.
    if (!modelInput || !interpreter->CopyToInput(modelInput->Data()).ok() ||
        !interpreter->Invoke().ok() || !interpreter->CopyFromOutput(modelOutput.Data()).ok()) {
        return std::nullopt;
    }
    return ResultOf(modelOutput);
}

// Goes through the grid frame by frame, so the list is ordered by frame and then key. The best
// score names the result: of 0.7, 0.9 and 0.9, if all are over the cut, the second does, as a tie
// does not replace it.
PitchDetectionResult ZoquenMultiFFT::ResultOf(const Common::FloatGrid& scores) const {
    PitchDetectionResult result;
    float best = 0.0f;
    for (int k = 0; k < scores.Rows(); ++k) {
        for (int l = 0; l < scores.Cols(); ++l) {
            const float p = scores.At(k, l);
            // The detection compares with the fixed threshold, whatever the detector was built
            // with: that is the cut the model was tuned for.
            if (!(p > DEFAULT_THRESHOLD)) {
                continue;
            }
            PitchBean bean{PitchDsp::GetNoteName(l + kLowestKey, true, true).value_or(""), p, k};
            if (p > best) {
                result.SetPitched(true);
                result.SetPitchName(bean.pitchName);
                result.SetProbability(p);
                best = p;
            }
            // Moved last, as the name was still needed above.
            result.GetPitchs().push_back(std::move(bean));
        }
    }
    // Entries are counted per frame, so one key over the cut in two frames sets it as well.
    result.SetMultied(result.GetPitchs().size() > 1);
    return result;
}

std::optional<std::vector<PitchDetectionResult>> ZoquenMultiFFT::GetPitchMany(
    std::span<const float> /*inputBuffer*/) {
    return std::nullopt;
}

void ZoquenMultiFFT::Dispose() {
    // GetPitch returns nothing from here on; the shared model bytes stay for other detectors.
    interpreter.reset();
}
