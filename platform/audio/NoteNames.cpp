#include "platform/audio/NoteNames.h"

#include <array>

namespace audio {
namespace {

constexpr std::array<const char*, 12> kPitchClasses = {"C",  "C#", "D",  "D#", "E",  "F",
                                                       "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

std::string noteNameOfMidiKey(int key) {
    if (key < kLowestKey || key > kHighestKey) {
        return {};
    }
    return kPitchClasses[static_cast<std::size_t>(key % 12)] + std::to_string(key / 12 - 1);
}

std::optional<int> midiKeyOfNoteName(std::string_view name) {
    // 88 names: a lookup by comparison keeps the table the single source of truth.
    for (int key = kLowestKey; key <= kHighestKey; ++key) {
        if (noteNameOfMidiKey(key) == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace audio
