/*
 * Replaces the microphone with a script and records how it was used. Call numbers start at 0 and
 * rise by one per runRecord, across script changes too. Until a test sets a script, every call
 * returns no buffer, and one device is listed.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Recorder.h"

// Hands out one buffer per call, made by the script from the call's number.
class ScriptedRecorder final : public audio::Recorder {
  public:
    using Script = std::function<std::optional<std::vector<float>>(int call)>;

    std::vector<std::string> deviceNames() override { return devices; }
    void audioRecordStart(int sampleRate, int bufferLength) override {
        ++starts;
        lastStart = {sampleRate, bufferLength};
    }
    std::optional<std::vector<float>> runRecord() override { return script(calls++); }
    void audioRecordStop() override { ++stops; }

    std::vector<std::string> devices{"Test microphone"};
    Script script = [](int) { return std::nullopt; };
    int calls = 0;
    int starts = 0;
    int stops = 0;
    std::pair<int, int> lastStart{0, 0};
};
