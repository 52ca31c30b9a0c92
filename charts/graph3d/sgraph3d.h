// The 3D Surface Graph (object type 312): a subsets x points grid drawn as
// a rotated surface, as 3D bars, as the host's polygons or as a 3D scatter
// inside a cube that the user turns and tilts.
#pragma once

#include <cstdint>
#include <limits>

#include "charts/graph3d/polygon_array.h"
#include "frame/rbase_ent.h"

namespace vx {
// The missing value of a new 3D chart: NaN equals no cell, so none is
// dropped until the host names one.
inline constexpr double kNoMissingValue = std::numeric_limits<double>::quiet_NaN();
}  // namespace vx

class SGraph3D : public RBaseEnt {
    DECLARE_SERIAL(SGraph3D)
public:
    SGraph3D();
    ~SGraph3D() override;

#include "frame/member_declarations.h"
#include "charts/graph3d/sgraph3d_members.h"

    // Cell (subset, point) of every data array of the 3D chart: the rows
    // (subsets) follow one another, whatever m_bSubsetMajor says.
    int64_t CellIndex(int nSubset, int nPoint) const { return int64_t(nSubset) * m_nPoints + nPoint; }

    // The chart base's defaults, then the 10 x 10 sample sheet and the axis
    // titles; 0 when memory runs out.
    BOOL InitDefaults() override;

    // The base's colours and border of the style, then the floor and wall
    // fills of the 3D table (charts/graph3d/sgraph3d_quick_styles.cpp).
    void ApplyQuickStyle(int nStyle) override;

    // m_vLight becomes the unit vector from `from` to `to`; (0, 0, 0) when
    // the two points are one.
    void SetLightDirection(const VERTEX3D* to, const VERTEX3D* from);

private:
    void SetSampleSheet();
    void BuildCube();
};
