// The Scientific Graph (object type 304): X/Y data with the host's X values.
#pragma once

#include "graph2d/model/base_grph.h"

class SGraph : public BaseGrph {
    DECLARE_SERIAL(SGraph)
public:
    SGraph();

#include "frame/member_declarations.h"
#include "charts/sgraph/sgraph_members.h"
};
