// The Polar Graph (object type 308): polar, stacked polar, Smith and
// admittance charts.
#pragma once

#include "graph2d/model/base_grph.h"

class PGraph : public BaseGrph {
    DECLARE_SERIAL(PGraph)
public:
    PGraph();

#include "frame/member_declarations.h"
#include "charts/pgraph/pgraph_members.h"

private:
    void OfferPolarMethodsOnly();
};
