// The Scientific Graph (object type 304): X/Y data with the host's X values.
#pragma once

#include "graph2d/model/base_grph.h"

class SGraph : public BaseGrph {
    DECLARE_SERIAL(SGraph)
public:
    SGraph();

    // ---- Text export (charts/sgraph/sgraph_text_export.cpp): the X and the
    // Y value of each point.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;

#include "frame/member_declarations.h"
#include "charts/sgraph/sgraph_members.h"
};
