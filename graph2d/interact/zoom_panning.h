// The arithmetic of panning a zoomed 2D graph with its scroll bars: the
// 30000 positions of a bar stand for the part of each axis's data range
// that the zoom window hides.
#pragma once

#include <array>
#include <vector>

#include "graph2d/model/base_grph.h"

namespace vx {

inline constexpr int kPanPositions = 30000;

struct PanSteps {
    int line = 1, page = 1;
};

// The Y windows of every axis (the Y bar).
class YPanning {
public:
    explicit YPanning(BaseGrph& g);
    PanSteps Steps() const { return steps_; }
    // The windows for bar position p; bAllAxes false moves axis 0 alone.
    void MoveTo(int p, bool bAllAxes);
    void ToTop();
    void ToBottom();

private:
    // The ranges axis 0 pans through instead of its data range: its
    // stacked sums, then percent stacks (0..102), each on its side.
    struct Override {
        bool right;
        double min, max;
    };
    std::vector<Override> Overrides() const;

    BaseGrph& g_;
    std::array<double, 6> visible_{}, hidden_{}, rightVisible_{}, rightHidden_{};
    PanSteps steps_;
};

// The Scientific Graph's X windows (the X bar): bottom, top and extra axes.
class XPanning {
public:
    explicit XPanning(BaseGrph& g);
    PanSteps Steps() const { return steps_; }
    void ToLeft();
    void ToRight();

private:
    BaseGrph& g_;
    PanSteps steps_;
};

}  // namespace vx
