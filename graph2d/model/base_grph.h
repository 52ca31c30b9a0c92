// The common base of the 2D chart kinds (Graph, Scientific Graph, Polar
// Graph): the chart window base plus what the 2D graphs share.  The pie and
// the 3D surface graph derive from RBaseEnt directly.
#pragma once

#include "frame/rbase_ent.h"

class BaseGrph : public RBaseEnt {
    DECLARE_SERIAL(BaseGrph)
public:
    BaseGrph();
    ~BaseGrph() override;

#include "frame/member_declarations.h"
#include "graph2d/model/base_grph_members.h"

    // The chart base's defaults, then the axis texts, the sample X values of
    // the Scientific and the Polar Graph, the Smith ring values and the
    // subsets' point and line types; 0 when memory runs out.
    BOOL InitDefaults() override;

private:
    void SetAxisTexts();
    void SetSampleData();
    void SetSubsetMarkers();
};
