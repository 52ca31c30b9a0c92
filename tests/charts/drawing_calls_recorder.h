// A stand-in for the drawers of a 2D chart's drawing sequence: one line per
// call, naming the rectangles and layers the sequence passes by the
// chart's fields they are; and a chart whose sequence runs through it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graph2d/layout/drawing_calls.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/metafile_dc.h"

namespace vxtest {

// Every override appends one line to the trace and draws nothing, so the trace is the order of the
// calls with their arguments. Rectangles and layers appear by name, which keeps the text free of
// coordinates and pointer values. The chart is held by reference and must outlive the recorder.
class RecordingCalls final : public vx::DrawingCalls {
public:
    explicit RecordingCalls(const BaseGrph& g) : g_(g) {}
    std::string trace;

    void ComputeAxisGaps() override { Log("ComputeAxisGaps"); }
    void DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) override {
        Log("DrawBevelFrame", {N(nPass), RectName(rc), N(bTable), LayerName(pDC), N(bFill), N(bLast)});
    }
    void PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) override {
        Log("PaintMargins", {RectName(inner), RectName(second), N(bSecond)});
    }
    void DrawBoundZones() override { Log("DrawBoundZones"); }
    void TestYLabelOverlaps() override { Log("TestYLabelOverlaps"); }
    void DrawYAxes(int nPass) override { Log("DrawYAxes", {N(nPass)}); }
    void DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override {
        Log("DrawXAxis", {N(nPass), N(nSide), N(y), N(nExtraY), N(nExtraIndex)});
    }
    void DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override {
        Log("DrawLogXAxis", {N(nPass), N(nSide), N(y), N(nExtraY), N(nExtraIndex)});
    }
    // The call carries only the pass; the second value in the trace is a constant 0.
    void DrawDateXAxis(int nPass) override { Log("DrawDateXAxis", {N(nPass), "0"}); }
    void DrawRotatedXAxis(int nPass) override { Log("DrawRotatedXAxis", {N(nPass)}); }
    void FillAxisGaps(int nPass) override { Log("FillAxisGaps", {N(nPass)}); }
    void DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) override {
        Log("DrawTableAnnotations", {N(nMode), N(bHeaderColumnOnly), N(nTable)});
    }
    void DrawHorzLineAnnotations(int nPass) override { Log("DrawHorzLineAnnotations", {N(nPass)}); }
    void DrawVertLineAnnotations(int nPass) override { Log("DrawVertLineAnnotations", {N(nPass)}); }
    void DrawAxisAnnotations(int nAxis) override { Log("DrawAxisAnnotations", {N(nAxis)}); }
    void DrawGraphAnnotations() override { Log("DrawGraphAnnotations"); }
    void PlotData() override { Log("PlotData"); }
    void DrawTitles() override { Log("DrawTitles"); }
    void DrawAxisTitles(int nMode) override { Log("DrawAxisTitles", {N(nMode)}); }
    void DrawTableXTitle() override { Log("DrawTableXTitle"); }
    void DrawPointLabels(int nWithTable) override { Log("DrawPointLabels", {N(nWithTable)}); }
    void DrawDataTable(int nFull) override { Log("DrawDataTable", {N(nFull)}); }
    void AllocGdiCaches() override { Log("AllocGdiCaches"); }
    void FreeGdiCaches() override { Log("FreeGdiCaches"); }
    void DrawLegendRows(int y) override { Log("DrawLegendRows", {N(y)}); }
    void DrawLegend(int nPassed, int y) override { Log("DrawLegend", {N(nPassed), N(y)}); }
    void DrawContourLegend() override { Log("DrawContourLegend"); }
    void DrawPolarGrid() override { Log("DrawPolarGrid"); }
    void DrawSmithGrid() override { Log("DrawSmithGrid"); }

private:
    static std::string N(int v) { return std::to_string(v); }

    // Writes one call as a line of its own, so that DrawLegend with 1 and 40 becomes
    // "DrawLegend(1, 40)" and a call without arguments keeps its empty parentheses.
    void Log(const char* name, std::initializer_list<std::string> args = {}) {
        trace += name;
        trace += '(';
        const char* separator = "";
        // The separator is empty for the first argument and a comma from then on, so none leads or
        // trails.
        for (const std::string& a : args) trace += separator + a, separator = ", ";
        trace += ")\n";
    }

    // Tells rectangles by address, not by value: a copy with the same coordinates comes out as
    // "other". That works only while the sequence passes the chart's own fields by reference. For
    // a plot area the number written is i, the position before ShownPos maps it to an array index.
    std::string RectName(const RECT& rc) const {
        if (&rc == &g_.m_rcPlot) return "plot";
        if (&rc == &g_.m_rcGraphTable) return "table";
        for (int i = 0; i < vx::kAxisAreaCount; ++i)
            if (&rc == &g_.m_arcPlotArea[vx::ShownPos(i)]) return "plot area " + N(i);
        return "other";
    }

    std::string LayerName(const CDC* pDC) const {
        // Tested first, because a chart whose layer pointers are null would otherwise have a null
        // argument named "data".
        if (!pDC) return "no layer";
        if (pDC == g_.m_pDataDC) return "data";
        if (pDC == g_.m_pFrameDC) return "frame";
        return "other";
    }

    const BaseGrph& g_;
};

// A chart whose drawing sequence runs through the recorder while one is
// set; `before` forces the state under test after the layout.
template <class Chart>
class TracedChart : public Chart {
public:
    // Set only while Trace runs its second build. It points to a local of Trace, so it must be
    // null again before that returns.
    RecordingCalls* recorder = nullptr;
    // Called at every drawing sequence, recorded or not, so also when the total rebuild that
    // precedes a trace draws.
    std::function<void(TracedChart&)> before;

    // The calls of one build of `action` after a total rebuild.
    std::string Trace(int action) {
        // Runs unrecorded and provides the complete image that a partial action starts from; the
        // trace then holds the calls of that action alone.
        EXPECT_TRUE(this->ResetImage(VXRI_TOTAL, 600, 400));
        RecordingCalls calls(*this);
        recorder = &calls;
        EXPECT_TRUE(this->ResetImage(action, 600, 400));
        recorder = nullptr;
        return calls.trace;
    }

protected:
    // With a recorder the sequence only logs its calls and the image gets no drawing from them;
    // without one the chart draws as its base class does.
    void DrawImageSequence(int nAction) override {
        if (before) before(*this);
        if (recorder) this->RunDrawingSequence(nAction, *recorder);
        else Chart::DrawImageSequence(nAction);
    }
};

}  // namespace vxtest
