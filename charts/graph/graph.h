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

    // ---- Plotting (charts/graph/graph_plotting.cpp)
    // Plots the data of every shown axis inside its clip, subsets in draw
    // order, each through the routine of its plotting method, then the
    // comparison subsets; the image build calls it between the annotations
    // behind the data and those in front.
    void PlotData();
    // The stacked areas (nMode 0, 1 percent) and lines (2, 3 percent) of
    // the axis m_nPercentAxis.
    virtual void PlotStacked(int nMode);
};
