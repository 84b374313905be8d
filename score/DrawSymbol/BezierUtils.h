#pragma once

#include <vector>

#include "platform/engine/Math.h"

// Points of straight, quadratic and cubic Bezier curves.
class BezierUtils {
  public:
    static engine::Vec3 CalculateLineBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1);
    // The quadratic curve through p0 and p2 pulled towards p1.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                  engine::Vec3 p2);
    // The cubic curve from p0 to p3 with control points p1 and p2.
    static engine::Vec3 CalculateThreePowerBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                       engine::Vec3 p2, engine::Vec3 p3);

    // segmentNum samples at t = 1/n ... 1: the end point is the last, the start point is not
    // among them; none for n < 1.
    static std::vector<engine::Vec3> GetLineBeizerList(engine::Vec3 startPoint,
                                                       engine::Vec3 endPoint, int segmentNum);
    static std::vector<engine::Vec3> GetCubicBeizerList(engine::Vec3 startPoint,
                                                        engine::Vec3 controlPoint,
                                                        engine::Vec3 endPoint, int segmentNum);
    static std::vector<engine::Vec3> GetThreePowerBeizerList(engine::Vec3 startPoint,
                                                             engine::Vec3 controlPoint1,
                                                             engine::Vec3 controlPoint2,
                                                             engine::Vec3 endPoint, int segmentNum);

  private:
    template <class Curve>
    static std::vector<engine::Vec3> Sample(int segmentNum, Curve curve);
};
