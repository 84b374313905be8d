#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A transcription model small enough for tests: every frame's 229 bands through one dense
// layer to 88 sigmoid scores. With zero weights the scores are the sigmoids of the biases, so a
// test chooses what the model "hears" by choosing the biases.
std::vector<std::uint8_t> TinyModelBytes(const std::vector<float>& keyBiases);
// A tiny model whose only key above the threshold is `key` (0 = A0).
std::vector<std::uint8_t> TinyModelHearing(int key);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
