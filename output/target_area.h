// The device area the image is built for (RBaseEnt::m_nTargetWidth ..
// m_nTargetY), set for one build and cleared after it.
#pragma once

#include "frame/rbase_ent.h"

namespace vx {

class TargetArea {
public:
    TargetArea(RBaseEntFields& chart, int cx, int cy, int x, int y) : chart_(chart) { Set(cx, cy, x, y); }
    ~TargetArea() { Set(0, 0, 0, 0); }
    TargetArea(const TargetArea&) = delete;
    TargetArea& operator=(const TargetArea&) = delete;

private:
    void Set(int cx, int cy, int x, int y) {
        chart_.m_nTargetWidth = cx;
        chart_.m_nTargetHeight = cy;
        chart_.m_nTargetX = x;
        chart_.m_nTargetY = y;
    }
    RBaseEntFields& chart_;
};

}  // namespace vx
