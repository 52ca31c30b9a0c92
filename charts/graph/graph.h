// The Graph (object type 300): subsets over a common set of points, X by
// point number.
#pragma once

#include "graph2d/model/base_grph.h"

class Graph : public BaseGrph {
    DECLARE_SERIAL(Graph)
public:
    Graph();

#include "frame/member_declarations.h"
#include "charts/graph/graph_members.h"
};
