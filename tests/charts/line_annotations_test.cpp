// The horizontal and vertical line annotations of a Graph, one pass at a
// time: which lines, ticks and texts each pass draws and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"
#include "render/metafile_lines.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;

using vxtest::DrawnText;

// What one pass of one kind drew.
struct Drawn {
    std::vector<RECT> segments;
    std::vector<DrawnText> texts;
};

class LineAnnotationsTest : public vx::testing::PropertyHost {
protected:
    // A Graph of ten points on a Y range of 0 to 100, built once.
    Graph& MakeGraph() {
        handle = AddChart(VXOT_GRAPH);
        VXnset(handle, VXP_nSUBSETS, 1);
        VXnset(handle, VXP_nPOINTS, 10);
        const std::vector<float> y(10, 5.0f);
        VXvset(handle, VXP_afYDATA, y.data(), 10);
        const double low = 0.0, high = 100.0;
        VXnset(handle, VXP_nYRANGEMODE, VXRM_MINMAX);
        VXvset(handle, VXP_dYMANUALMIN, &low, 1);
        VXvset(handle, VXP_dYMANUALMAX, &high, 1);
        VXnset(handle, VXP_bSHOWLEGEND, FALSE);
        return Build();
    }

    Graph& Build() {
        Graph& g = static_cast<Graph&>(Chart(handle));
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        return g;
    }

    // The records of one call on a layer of its own.
    static Drawn Record(Graph& g, const std::function<void()>& draw) {
        CMetaFileDC* dc = vx::NewRecordingDC();
        CMetaFileDC* const saved = g.m_pDataDC;
        g.m_pDataDC = dc;
        draw();
        g.m_pDataDC = saved;
        const HMETAFILE meta = dc->Close();
        delete dc;
        Drawn drawn{vxtest::LineSegments(meta), vxtest::MetafileTexts(meta)};
        DeleteMetaFile(meta);
        return drawn;
    }

    static Drawn Horz(Graph& g, double value, int type, const std::string& text, int pass) {
        g.m_adHorzLineAnnotationValue.RemoveAll();
        g.m_adHorzLineAnnotationValue.SetAtGrow(0, value);
        g.m_aHorzLineAnnotationType.RemoveAll();
        g.m_aHorzLineAnnotationType.SetAtGrow(0, UINT(type));
        g.m_aHorzLineAnnotationText.RemoveAll();
        g.m_aHorzLineAnnotationText.SetAtGrow(0, text.c_str());
        return Record(g, [&] { g.DrawHorzLineAnnotations(pass); });
    }

    static Drawn Vert(Graph& g, double value, int type, const std::string& text, int pass) {
        g.m_adVertLineAnnotationValue.RemoveAll();
        g.m_adVertLineAnnotationValue.SetAtGrow(0, value);
        g.m_aVertLineAnnotationType.RemoveAll();
        g.m_aVertLineAnnotationType.SetAtGrow(0, UINT(type));
        g.m_aVertLineAnnotationText.RemoveAll();
        g.m_aVertLineAnnotationText.SetAtGrow(0, text.c_str());
        return Record(g, [&] { g.DrawVertLineAnnotations(pass); });
    }

    static int YOf(const Graph& g, double v) {
        const vx::ShownPos p = vx::ShownPos(0);
        return int(g.m_arcAxisArea[p].bottom - (v - g.m_adYMin[p]) * g.m_adYScale[p]);
    }
    static int XOf(const Graph& g, double v) {
        return int(g.m_rcPlot.left + (v - g.m_dXDrawnMin) * g.m_dXUnitsToLogical);
    }

    HWND handle{};
};

bool Across(const Drawn& d, const RECT& plot, int y) {
    return std::any_of(d.segments.begin(), d.segments.end(), [&](const RECT& s) {
        return s.top == y && s.bottom == y && std::min(s.left, s.right) == plot.left &&
               std::max(s.left, s.right) == plot.right;
    });
}

std::vector<std::string> TextsOf(const Drawn& d) {
    std::vector<std::string> out;
    for (const DrawnText& t : d.texts) out.push_back(t.text);
    return out;
}

TEST_F(LineAnnotationsTest, EachPassDrawsItsLinesAndItsCodesTexts) {
    Graph& g = MakeGraph();
    const int y = YOf(g, 40);
    struct Case {
        int type;
        const char* text;
        int pass;
        bool line;
        std::vector<std::string> texts;
    } const cases[] = {
        {2, "plain", 0, true, {"plain"}},  {2, "plain", 1, false, {}},
        {1002, "right", 0, false, {}},     // no right Y axis
        {0, "|Rright", 0, true, {}},       {0, "|Rright", 1, false, {"right"}},
        {0, "|zodd", 0, true, {"odd"}},    {0, "|czentre", 0, true, {"zentre"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " pass " + std::to_string(c.pass));
        const Drawn d = Horz(g, 40, c.type, c.text, c.pass);
        EXPECT_EQ(Across(d, g.m_rcPlot, y), c.line);
        EXPECT_EQ(TextsOf(d), c.texts);
    }
    // An unknown code stands where a text without a code does.
    EXPECT_EQ(Horz(g, 40, 0, "|zsame", 0).texts.at(0).x, Horz(g, 40, 0, "same", 0).texts.at(0).x);
}

TEST_F(LineAnnotationsTest, ALeftTextOfThreeLinesCentresItsMiddleLineOnTheValue) {
    Graph& g = MakeGraph();
    const Drawn d = Horz(g, 50, 0, "|Lone\ntwo\nthree", 1);
    ASSERT_EQ(TextsOf(d), (std::vector<std::string>{"one", "two", "three"}));
    const int h = int(float(g.m_nTextHeight) * float(g.m_nLineAnnotationTextSize) / 100.0f);
    EXPECT_EQ(d.texts[1].y, YOf(g, 50) + h / 2) << "bottom-aligned, half a line below the value";
    EXPECT_EQ(d.texts[2].y - d.texts[1].y, h);
    EXPECT_LT(d.texts[0].x, g.m_rcPlot.left) << "left of the plot";
}

TEST_F(LineAnnotationsTest, VerticalCodesBAndAnUnknownLetterArePlacedAlike) {
    Graph& g = MakeGraph();
    const Drawn b = Vert(g, 4, 0, "|bone", 0), z = Vert(g, 4, 0, "|zone", 0);
    ASSERT_EQ(b.texts.size(), 1u);
    ASSERT_EQ(z.texts.size(), 1u);
    EXPECT_EQ(b.texts[0].x, z.texts[0].x);
    EXPECT_EQ(b.texts[0].y, z.texts[0].y);
}

TEST_F(LineAnnotationsTest, AGridTypeVerticalDrawsItsGridLineUnderTheDataAndOnlyTicksOver) {
    Graph& g = MakeGraph();
    g.m_nCurGridLines = 2;  // the X grid alone
    const int x = XOf(g, 4), a0 = g.m_arcAxisArea[vx::ShownPos(0)].top, bottom = g.m_rcPlot.bottom;
    const auto spans = [&](const Drawn& d) {
        return std::any_of(d.segments.begin(), d.segments.end(), [&](const RECT& s) {
            return s.left == x && s.right == x && std::min(s.top, s.bottom) == a0 &&
                   std::max(s.top, s.bottom) == bottom;
        });
    };
    EXPECT_TRUE(spans(Vert(g, 4, 8, "", 0)));
    const Drawn over = Vert(g, 4, 8, "", 1);
    EXPECT_FALSE(spans(over));
    ASSERT_FALSE(over.segments.empty());
    for (const RECT& s : over.segments) EXPECT_GE(std::max(s.top, s.bottom), bottom - g.m_nTextHeight) << "a tick";
}

}  // namespace
