#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A transcription model small enough for tests: every frame's 229 bands through a dense layer
// to 88 sigmoid scores. The last layer's weights are zero, so the scores are the sigmoids of
// the biases and a test chooses what the model "hears" by choosing them. hiddenUnits > 0 puts
// a ReLU layer of that width in front (weights that change nothing but cost what a trained
// network of that shape costs).
std::vector<std::uint8_t> TinyModelBytes(const std::vector<float>& keyBiases, int hiddenUnits = 0);
// A tiny model whose only key above the threshold is `key` (0 = A0).
std::vector<std::uint8_t> TinyModelHearing(int key);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
