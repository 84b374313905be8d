#include "tests/support/LearnerRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NoteNames.h"

namespace testing_support {

namespace {

// A key struck and held as a learner reading one note would, then left to ring out.
constexpr float kHeld = 0.5f;
constexpr float kRendered = 0.9f;
constexpr int kVelocity = 90;

}  // namespace

std::unique_ptr<LearnerRecorder> LearnerRecorder::create(int sampleRate, audio::RecorderClock clock,
                                                         std::string& error) {
    auto synth = audio::FluidSynthRenderer::create({}, sampleRate, error);
    if (!synth)
        return nullptr;
    return std::unique_ptr<LearnerRecorder>(
        new LearnerRecorder(std::move(synth), std::move(clock)));
}

LearnerRecorder::LearnerRecorder(std::unique_ptr<audio::FluidSynthRenderer> synth,
                                 audio::RecorderClock clock)
    : synth_(std::move(synth)), clock_(std::move(clock)) {}

void LearnerRecorder::audioRecordStart(int sampleRate, int bufferLength) {
    recording_ = sampleRate == synth_->sampleRate() && bufferLength > 0;
    if (!recording_)
        return;
    ring_.reset(static_cast<std::size_t>(bufferLength));
    pending_.clear();
    heard_ = 0;
    startTime_ = clock_();
}

std::optional<std::vector<float>> LearnerRecorder::runRecord() {
    if (!recording_)
        return std::nullopt;
    catchUp();
    return ring_.newest();
}

void LearnerRecorder::catchUp() {
    // A clock that adds up frame times in floating point lands a hair short of whole samples.
    constexpr double kSlack = 1e-6;
    const auto now =
        static_cast<long long>(std::floor((clock_() - startTime_) * synth_->sampleRate() + kSlack));
    if (now <= heard_)
        return;
    const auto count = static_cast<std::size_t>(now - heard_);
    std::vector<float> block(count, 0.f);
    const std::size_t sounded = std::min(count, pending_.size());
    std::copy_n(pending_.begin(), sounded, block.begin());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sounded));
    ring_.push(block.data(), block.size());
    heard_ = now;
}

bool LearnerRecorder::play(const std::vector<std::string>& names, int program) {
    std::vector<audio::SoundEvent> events;
    for (const std::string& name : names) {
        const std::optional<int> key = audio::midiKeyOfNoteName(name);
        if (!key)
            return false;
        events.push_back({0.f, kHeld, *key, kVelocity, program, false});
    }
    if (events.empty())
        return false;
    // The key struck before was let go long since; what still rang of it stops here.
    catchUp();
    pending_ = synth_->render("learner", events, kRendered)->monoAt(synth_->sampleRate());
    notesPlayed_ += static_cast<int>(events.size());
    return true;
}

}  // namespace testing_support
