#include "HeldOutSet.h"

#include <array>

#include "tools/modeltrain/DrillInstruments.h"
#include "tools/modeltrain/HeldOutChords.h"

namespace {

constexpr int kNoiseWindows = 20;
// The quick set takes every n-th chord: C2, C4 and C6; three triads of different roots and
// positions.
constexpr std::size_t kQuickSingleStride = 24;
constexpr std::size_t kQuickTriadStride = 50;

// How a phone on a music stand spoils a piano: hiss 20 dB below the music, little bass, an
// instrument a little out of tune (sharp or flat by turns).
constexpr float kNoiseBelowDb = 20.0f;
constexpr float kLowCutHz = 200.0f;
constexpr float kDetuneCents = 25.0f;
// Noise with nothing played: about that hiss under the held-out piano's middle C, and ten
// times louder.
constexpr float kQuietNoise = 0.0005f;
constexpr float kLoudNoise = 0.005f;
// Every played case is heard; its keys are named in the queue within 100 ms of the stroke at
// the median (about 70 ms for single notes and 85 ms for triads: the onset detector's peak
// test waits two frames after the flux peaks).
constexpr float kHeardGoal = 0.98f;
constexpr float kMedianMsGoal = 100.0f;

// Shares named exactly: what the shipped detector achieves in every spoiling, less a case, so
// that a model or pipeline that hears worse fails, and never below the 98% and 96% a learner
// needs. Single notes: all 49 (the goal allows 48, 97.96%); triads: at least 144 of 150 (the
// goal allows 144, 96%).
constexpr float kSinglesGoal = 0.979f;
constexpr float kTriadsGoal = 0.959f;
// A melody note over a triad: at least 15 of 36 are named whole in every spoiling (the goal
// allows 14). Their median time is not held: the melody's name often comes a few detections
// after the chord's.
constexpr float kHandsGoal = 0.388f;
// The drill's other instruments (violin, nylon and steel guitar, harmonica), likewise: 37 of
// 37, 37 of 37, 37 of 37 and 37 of 38 are named now.
constexpr std::array<float, 4> kDrillGoals{0.972f, 0.972f, 0.972f, 0.947f};
// A blown note may swell again as it stops, and that swell is told as an onset: two of the
// harmonica's 38 notes do.
constexpr float kDrillFalseOnsetGoal = 0.06f;

// Speech-like noise and door knocks: cases of each, their levels (RMS while they sound: about
// the held-out piano's middle C at mezzo forte, and four times that), and the onsets each may
// set off (a knock or a syllable is an onset; what matters is that nothing is named).
constexpr int kUnpitchedWindows = 10;
// Cases that must name nothing: the shipped model names nothing on any of them; the goals allow
// a case.
constexpr float kSpeechLikeNoiseGoal = 0.9f;
constexpr float kDoorKnocksGoal = 0.9f;
constexpr float kMezzoLevel = 0.05f;
constexpr float kLoudLevel = 0.2f;
constexpr float kUnpitchedOnsetsPerCase = 10.0f;

// A microphone on a stand in a small room, thin in the bass, with pink room noise.
constexpr float kThinLowCutHz = 150.0f;
constexpr float kRoomSeconds = 0.6f;

// One way to spoil a recording: the phone's three together, each alone to tell which one
// hurts, and a room with and without a thin microphone in pink noise.
struct Spoiling {
    const char* name;
    bool noise;
    float lowCutHz;
    bool detune;
    modeltrain::NoiseColour colour = modeltrain::NoiseColour::White;
    float roomSeconds = 0.0f;
};

HeldOutCase Spoiled(const Spoiling& spoiling, const std::vector<int>& keys, std::size_t index) {
    HeldOutCase heldOut{modeltrain::StruckTogether(keys), spoiling.noise ? kNoiseBelowDb : 0.0f};
    modeltrain::WindowCase& windowCase = heldOut.played;
    windowCase.lowCutHz = spoiling.lowCutHz;
    const float detune = index % 2 == 0 ? kDetuneCents : -kDetuneCents;
    windowCase.detuneCents = spoiling.detune ? detune : 0.0f;
    windowCase.noiseColour = spoiling.colour;
    windowCase.roomSeconds = spoiling.roomSeconds;
    return heldOut;
}

// Both hands: a major or minor triad low (roots F2 to E3, root position or first inversion)
// and one melody note an octave and a half to two and a half octaves above its root, as the
// Song and Course modes ask for them.
std::vector<std::vector<int>> HandsTogether() {
    constexpr int kF2 = 41;
    const std::vector<std::vector<int>> shapes{{0, 4, 7}, {0, 3, 7}, {4, 7, 12}};
    std::vector<std::vector<int>> chords;
    for (int root = kF2; root < kF2 + 12; ++root) {
        for (const std::vector<int>& shape : shapes) {
            std::vector<int> keys;
            for (int step : shape) {
                keys.push_back(root + step);
            }
            keys.push_back(root + 19 + static_cast<int>(chords.size() * 5 % 12));
            chords.push_back(std::move(keys));
        }
    }
    return chords;
}

std::vector<std::vector<int>> EveryNth(const std::vector<std::vector<int>>& chords,
                                       std::size_t stride) {
    std::vector<std::vector<int>> kept;
    for (std::size_t i = 0; i < chords.size(); i += stride) {
        kept.push_back(chords[i]);
    }
    return kept;
}

}  // namespace

std::vector<HeldOutGroup> HeldOutSet(bool quick) {
    struct Chords {
        const char* name;
        std::vector<std::vector<int>> keys;
        float goal;
        float medianMsGoal = kMedianMsGoal;
    };
    const std::vector<Chords> chords{
        {"single notes C2-C6",
         EveryNth(modeltrain::HeldOutSingles(), quick ? kQuickSingleStride : 1), kSinglesGoal},
        {"triads C3-C5", EveryNth(modeltrain::HeldOutTriads(), quick ? kQuickTriadStride : 1),
         kTriadsGoal},
        {"both hands", EveryNth(HandsTogether(), quick ? kQuickTriadStride : 1), kHandsGoal, 0.0f},
    };
    using modeltrain::NoiseColour;
    const std::vector<Spoiling> spoilings{
        {"plain", false, 0.0f, false},
        {"noise+low-cut+detuned", true, kLowCutHz, true},
        {"noise only", true, 0.0f, false},
        {"low-cut only", false, kLowCutHz, false},
        {"detuned only", false, 0.0f, true},
        {"pink noise+150 Hz low-cut", true, kThinLowCutHz, false, NoiseColour::Pink},
        {"0.6 s room", false, 0.0f, false, NoiseColour::White, kRoomSeconds},
        {"0.6 s room+pink noise+150 Hz low-cut", true, kThinLowCutHz, false, NoiseColour::Pink,
         kRoomSeconds},
    };
    std::vector<HeldOutGroup> groups;
    for (const Spoiling& spoiling : spoilings) {
        for (const Chords& c : chords) {
            HeldOutGroup group{
                std::string(c.name) + ", " + spoiling.name, {}, c.goal, kHeardGoal, c.medianMsGoal};
            for (const std::vector<int>& keys : c.keys) {
                group.cases.push_back(Spoiled(spoiling, keys, group.cases.size()));
            }
            groups.push_back(std::move(group));
        }
    }
    // The drill's other instruments, each key of their range alone, played plainly.
    for (std::size_t i = 0; i < modeltrain::kDrillInstruments.size(); ++i) {
        const modeltrain::DrillInstrument& drill = modeltrain::kDrillInstruments[i];
        HeldOutGroup group{std::string(drill.name) + " single notes, plain", {}, kDrillGoals[i]};
        group.falseOnsetGoal = kDrillFalseOnsetGoal;
        for (int key = drill.lowestKey; key <= drill.highestKey;
             key += quick ? kQuickSingleStride : 1) {
            group.cases.push_back({modeltrain::StruckTogether({key})});
            group.cases.back().played.instrument.program = drill.program;
        }
        groups.push_back(std::move(group));
    }
    groups.push_back({"silence", {{modeltrain::StruckTogether({})}}, 1.0f});
    HeldOutGroup noise{"noise alone", {}, 1.0f};
    for (int i = 0; i < (quick ? 2 : kNoiseWindows); ++i) {
        noise.cases.push_back({modeltrain::StruckTogether({})});
        noise.cases.back().played.noiseLevel = i % 2 == 0 ? kQuietNoise : kLoudNoise;
    }
    groups.push_back(std::move(noise));
    // Sounds of the room that are no notes, at the level of a piano's mezzo forte and of a
    // loud one; each may open the onset gate, none may be named.
    struct Unpitched {
        const char* name;
        HeldOutCase::Unpitched kind;
        float goal;
    };
    for (const Unpitched& unpitched :
         {Unpitched{"speech-like noise", HeldOutCase::Unpitched::SpeechLikeNoise,
                    kSpeechLikeNoiseGoal},
          Unpitched{"door knocks", HeldOutCase::Unpitched::DoorKnocks, kDoorKnocksGoal}}) {
        HeldOutGroup group{unpitched.name, {}, unpitched.goal};
        group.falseOnsetGoal = kUnpitchedOnsetsPerCase;
        for (int i = 0; i < (quick ? 2 : kUnpitchedWindows); ++i) {
            group.cases.push_back({modeltrain::StruckTogether({})});
            group.cases.back().unpitched = unpitched.kind;
            group.cases.back().unpitchedLevel = i % 2 == 0 ? kMezzoLevel : kLoudLevel;
        }
        groups.push_back(std::move(group));
    }
    return groups;
}
