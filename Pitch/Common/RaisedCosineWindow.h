#pragma once

#include <vector>

namespace Common {

// The symmetric window a0 - a1 * cos(2 pi i / (n - 1)) shared by Hanning and Hamming, with the
// window order derived from a pass band edge and a stop band edge.
class RaisedCosineWindow {
  public:
    // Window length, either given or derived from the band edges.
    int N;

    // A new window of num points (empty for num <= 0).
    std::vector<float> Get_Win(int num) const;
    // A new window of N points.
    std::vector<float> Get_Win() const { return Get_Win(N); }

  protected:
    RaisedCosineWindow(double a0, double a1, int n) : N(n), a0_(a0), a1_(a1) {}
    // N becomes the smallest non-negative integer not below 6.6 pi / (Ws - Wp); 0 when there
    // is no such integer (equal edges).
    RaisedCosineWindow(double a0, double a1, float Wp, float Ws);

  private:
    double a0_;
    double a1_;
};

}  // namespace Common
