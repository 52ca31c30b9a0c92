// The 3D Surface Graph (object type 312): a subsets x points grid drawn as
// a rotated surface.
#pragma once

#include "frame/rbase_ent.h"

class SGraph3D : public RBaseEnt {
    DECLARE_SERIAL(SGraph3D)
public:
    SGraph3D();
    ~SGraph3D() override;

#include "frame/member_declarations.h"
#include "charts/graph3d/sgraph3d_members.h"

    // The chart base's defaults, then the 10 x 10 sample sheet and the axis
    // titles; 0 when memory runs out.
    BOOL InitDefaults() override;

private:
    void SetSampleSheet();
};
