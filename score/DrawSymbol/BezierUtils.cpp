/*
 * Evaluates Bezier curves of degree one to three and samples them into point lists. Each list
 * method wraps its point formula in a lambda and hands it to Sample, which alone decides the
 * values of t.
 */
#include "score/DrawSymbol/BezierUtils.h"

using engine::Vec3;

Vec3 BezierUtils::CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1) {
    return p0 * (1 - t) + p1 * t;
}

// Quadratic despite its name: at t = 0.5 the weights are 0.25, 0.5 and 0.25.
Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Defined here rather than in the header, which works while its callers are all in this file.
template <class Curve>
std::vector<Vec3> BezierUtils::Sample(int segmentNum, Curve curve) {
    std::vector<Vec3> points;
    for (int i = 1; i <= segmentNum; ++i) {
        // Dividing as floats keeps the fractions: 4 segments give 0.25, 0.5, 0.75 and exactly 1,
        // so the curve ends on its end point.
        points.push_back(curve(static_cast<float>(i) / static_cast<float>(segmentNum)));
    }
    return points;
}

std::vector<Vec3> BezierUtils::GetLineBeizerList(Vec3 startPoint, Vec3 endPoint, int segmentNum) {
    return Sample(segmentNum,
                  [&](float t) { return CalculateLineBezierPoint(t, startPoint, endPoint); });
}

std::vector<Vec3> BezierUtils::GetCubicBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                                  int segmentNum) {
    return Sample(segmentNum, [&](float t) {
        return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint);
    });
}

std::vector<Vec3> BezierUtils::GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1,
                                                       Vec3 controlPoint2, Vec3 endPoint,
                                                       int segmentNum) {
    return Sample(segmentNum, [&](float t) {
        return CalculateThreePowerBezierPoint(t, startPoint, controlPoint1, controlPoint2,
                                              endPoint);
    });
}
