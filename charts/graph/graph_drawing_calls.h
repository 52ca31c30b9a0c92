// The drawers the Graph's picture is built from, as the drawing sequence
// calls them: one virtual each, so that a test can record the order and
// the arguments; GraphDrawingCalls forwards each to the chart's drawer.
#pragma once

#include "vxplatform.h"

class CDC;
class Graph;

namespace vx::graph {

class DrawingCalls {
public:
    virtual ~DrawingCalls() = default;

    virtual void ComputeAxisGaps() = 0;
    virtual void DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) = 0;
    virtual void PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) = 0;
    virtual void DrawBoundZones() = 0;
    virtual void TestYLabelOverlaps() = 0;
    virtual void DrawYAxes(int nPass) = 0;
    virtual void DrawXAxis(int nPass) = 0;
    virtual void DrawDateXAxis(int nPass) = 0;
    virtual void DrawRotatedXAxis(int nPass) = 0;
    virtual void FillAxisGaps(int nPass) = 0;
    virtual void DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) = 0;
    virtual void DrawHorzLineAnnotations(int nPass) = 0;
    virtual void DrawVertLineAnnotations(int nPass) = 0;
    virtual void DrawAxisAnnotations(int nAxis) = 0;
    virtual void DrawGraphAnnotations() = 0;
    virtual void PlotData() = 0;
    virtual void DrawTitles() = 0;
    virtual void DrawAxisTitles(int nMode) = 0;
    virtual void DrawTableXTitle() = 0;
    virtual void DrawPointLabels(int nWithTable) = 0;
    virtual void DrawDataTable(int nFull) = 0;
    virtual void AllocGdiCaches() = 0;
    virtual void FreeGdiCaches() = 0;
    virtual void DrawLegendRows(int y) = 0;
    virtual void DrawLegend(int nPassed, int y) = 0;
};

class GraphDrawingCalls final : public DrawingCalls {
public:
    explicit GraphDrawingCalls(Graph& graph) : g_(graph) {}

    void ComputeAxisGaps() override;
    void DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) override;
    void PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) override;
    void DrawBoundZones() override;
    void TestYLabelOverlaps() override;
    void DrawYAxes(int nPass) override;
    void DrawXAxis(int nPass) override;
    void DrawDateXAxis(int nPass) override;
    void DrawRotatedXAxis(int nPass) override;
    void FillAxisGaps(int nPass) override;
    void DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) override;
    void DrawHorzLineAnnotations(int nPass) override;
    void DrawVertLineAnnotations(int nPass) override;
    void DrawAxisAnnotations(int nAxis) override;
    void DrawGraphAnnotations() override;
    void PlotData() override;
    void DrawTitles() override;
    void DrawAxisTitles(int nMode) override;
    void DrawTableXTitle() override;
    void DrawPointLabels(int nWithTable) override;
    void DrawDataTable(int nFull) override;
    void AllocGdiCaches() override;
    void FreeGdiCaches() override;
    void DrawLegendRows(int y) override;
    void DrawLegend(int nPassed, int y) override;

private:
    Graph& g_;
};

}  // namespace vx::graph
