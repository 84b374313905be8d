#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Common {

// A two-dimensional float array stored row by row, the shape the front end hands from step to
// step (frames by samples, bins by frames, bands by frames).
class FloatGrid {
  public:
    FloatGrid() = default;
    FloatGrid(int rows, int cols)
        : rows_(rows < 0 ? 0 : rows),
          cols_(cols < 0 ? 0 : cols),
          data_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), 0.0f) {}

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    float& At(int row, int col) { return data_[Index(row, col)]; }
    float At(int row, int col) const { return data_[Index(row, col)]; }

    std::span<float> Row(int row) { return std::span<float>(data_).subspan(Index(row, 0), cols_); }
    std::span<const float> Row(int row) const {
        return std::span<const float>(data_).subspan(Index(row, 0), cols_);
    }

    std::span<float> Data() { return data_; }
    std::span<const float> Data() const { return data_; }

  private:
    std::size_t Index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<float> data_;
};

}  // namespace Common
