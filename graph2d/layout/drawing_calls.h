// The drawers a 2D chart's picture is built from, as the drawing sequences
// of the Graph and the Scientific Graph call them: one virtual each, so
// that a test can record the order and the arguments.  ChartDrawingCalls
// forwards each to the chart's drawer.
#pragma once

#include "vxplatform.h"

class BaseGrph;
class CDC;

namespace vx {

class DrawingCalls {
public:
    virtual ~DrawingCalls() = default;

    virtual void ComputeAxisGaps() = 0;
    virtual void DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) = 0;
    virtual void PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) = 0;
    virtual void DrawBoundZones() = 0;
    virtual void TestYLabelOverlaps() = 0;
    virtual void DrawYAxes(int nPass) = 0;
    virtual void DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) = 0;
    virtual void DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) = 0;
    virtual void DrawDateXAxis(int nPass) = 0;
    virtual void FillAxisGaps(int nPass) = 0;
    virtual void DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) = 0;
    virtual void DrawHorzLineAnnotations(int nPass) = 0;
    virtual void DrawVertLineAnnotations(int nPass) = 0;
    virtual void DrawAxisAnnotations(int nAxis) = 0;
    virtual void DrawGraphAnnotations() = 0;
    virtual void PlotData() = 0;
    virtual void DrawTitles() = 0;
    virtual void DrawAxisTitles(int nMode) = 0;
    virtual void AllocGdiCaches() = 0;
    virtual void FreeGdiCaches() = 0;
    virtual void DrawLegendRows(int y) = 0;
    virtual void DrawLegend(int nPassed, int y) = 0;
    virtual void DrawContourLegend() = 0;
    // Steps of the Graph alone: its rotated X axis, the X title beside the
    // data table, the point labels and the data table.
    virtual void DrawRotatedXAxis(int nPass) = 0;
    virtual void DrawTableXTitle() = 0;
    virtual void DrawPointLabels(int nWithTable) = 0;
    virtual void DrawDataTable(int nFull) = 0;
    // Steps of the Polar Graph alone: its two grids.
    virtual void DrawPolarGrid() = 0;
    virtual void DrawSmithGrid() = 0;
};

// The chart's own drawers; the Graph's and the Polar Graph's steps draw
// nothing here, their own calls add them.
class ChartDrawingCalls : public DrawingCalls {
public:
    explicit ChartDrawingCalls(BaseGrph& chart) : g_(chart) {}

    void ComputeAxisGaps() override;
    void DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) override;
    void PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) override;
    void DrawBoundZones() override;
    void TestYLabelOverlaps() override;
    void DrawYAxes(int nPass) override;
    void DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override;
    void DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override;
    void DrawDateXAxis(int nPass) override;
    void FillAxisGaps(int nPass) override;
    void DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) override;
    void DrawHorzLineAnnotations(int nPass) override;
    void DrawVertLineAnnotations(int nPass) override;
    void DrawAxisAnnotations(int nAxis) override;
    void DrawGraphAnnotations() override;
    void PlotData() override;
    void DrawTitles() override;
    void DrawAxisTitles(int nMode) override;
    void AllocGdiCaches() override;
    void FreeGdiCaches() override;
    void DrawLegendRows(int y) override;
    void DrawLegend(int nPassed, int y) override;
    void DrawContourLegend() override;
    void DrawRotatedXAxis(int) override {}
    void DrawTableXTitle() override {}
    void DrawPointLabels(int) override {}
    void DrawDataTable(int) override {}
    void DrawPolarGrid() override {}
    void DrawSmithGrid() override {}

private:
    BaseGrph& g_;
};

}  // namespace vx
