/*
 * Acts as a microphone in front of a player: play() renders the named notes into pending_, and
 * runRecord() returns the newest sound. Both go through catchUp(), which moves samples from
 * pending_ into the ring as far as the clock has come, with hiss added. audioRecordStart() sets
 * the ring's size and the zero time and clears pending_, so notes played before it are not heard.
 */
#include "platform/audio/FollowRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NoteNames.h"

namespace audio {

namespace {

// A key struck and held as a learner reading one note would, then left to ring out.
constexpr float kHeld = 0.5f;
// Leaves 0.4 s after the release at kHeld for the sound to fade.
constexpr float kRendered = 0.9f;
constexpr int kVelocity = 90;
// The standard deviation of the noise, about 80 dB below full scale.
constexpr float kHissLevel = 1e-4f;

}  // namespace

// The generator belongs to the caller and moves on with each sample, so successive blocks get
// different noise.
void addMicrophoneHiss(std::span<float> samples, std::mt19937& random) {
    std::normal_distribution<float> hiss(0.0f, kHissLevel);
    for (float& sample : samples) {
        sample += hiss(random);
    }
}

Result<std::unique_ptr<FollowRecorder>> FollowRecorder::create(
    const std::filesystem::path& soundFont, int sampleRate, RecorderClock clock) {
    Result<std::unique_ptr<FluidSynthRenderer>> synth =
        FluidSynthRenderer::create(soundFont, sampleRate);
    if (!synth) {
        return Failure{synth.error()};
    }
    return std::unique_ptr<FollowRecorder>(new FollowRecorder(std::move(*synth), std::move(clock)));
}

FollowRecorder::FollowRecorder(std::unique_ptr<FluidSynthRenderer> synth, RecorderClock clock)
    : synth_(std::move(synth)), clock_(std::move(clock)) {}

void FollowRecorder::audioRecordStart(int sampleRate, int bufferLength) {
    // Only the synth's own rate is accepted, as the samples in pending_ go into the ring
    // unconverted.
    recording_ = sampleRate == synth_->sampleRate() && bufferLength > 0;
    if (!recording_) {
        return;
    }
    ring_.reset(static_cast<std::size_t>(bufferLength));
    pending_.clear();
    // Reset together with startTime_, because catchUp() compares this count with the samples due
    // since that time.
    heard_ = 0;
    startTime_ = clock_();
}

std::optional<std::vector<float>> FollowRecorder::runRecord() {
    if (!recording_) {
        return std::nullopt;
    }
    catchUp();
    return ring_.newest();
}

void FollowRecorder::catchUp() {
    // A clock that adds up frame times in floating point lands a hair short of whole samples.
    constexpr double kSlack = 1e-6;
    const auto now =
        static_cast<long long>(std::floor((clock_() - startTime_) * synth_->sampleRate() + kSlack));
    // A second call at the same clock time adds nothing, so play() and runRecord() can follow each
    // other within a frame.
    if (now <= heard_) {
        return;
    }
    const auto count = static_cast<std::size_t>(now - heard_);
    std::vector<float> block(count, 0.f);
    // If 960 samples are due and pending_ holds 500, those 500 are used up and the other 460 are
    // hiss alone.
    const std::size_t sounded = std::min(count, pending_.size());
    std::copy_n(pending_.begin(), sounded, block.begin());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sounded));
    addMicrophoneHiss(block, hiss_);
    ring_.push(block.data(), block.size());
    heard_ = now;
}

bool FollowRecorder::play(const std::vector<std::string>& names, int program) {
    std::vector<SoundEvent> events;
    for (const std::string& name : names) {
        const std::optional<int> key = midiKeyOfNoteName(name);
        if (!key) {
            // Leaves before pending_ is touched, so an unknown name does not cut off what is
            // sounding.
            return false;
        }
        events.push_back({0.f, kHeld, *key, kVelocity, program, false});
    }
    if (events.empty()) {
        return false;
    }
    // The key struck before was let go long since; what still rang of it stops here.
    catchUp();
    // Had catchUp() not run first, the time since the last call would be filled from these notes,
    // and they would start too early.
    pending_ = synth_->render("learner", events, kRendered)->monoAt(synth_->sampleRate());
    // Counts notes, not calls: a chord of three adds 3.
    notesPlayed_ += static_cast<int>(events.size());
    return true;
}

}  // namespace audio
