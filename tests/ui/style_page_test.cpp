#include <gtest/gtest.h>

#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "customize_page_fixture.h"
#include "resources/dialog_templates.h"
#include "ui/style_page.h"

namespace {

using namespace vx;
using vx::testing::CustomizePageTest;
using vxp::testing::ClickControl;
using vxp::testing::ControlSelection;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::PickItem;
using vxp::testing::RunUntilIdle;

constexpr int kStylePage = 2936;
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(LineTypeCombo, TheItemOfEachLineType) {
    const struct {
        int lineType;
        int position;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {9, 5}, {5, 6}, {10, 7}, {6, 8}, {11, 9}, {7, 0}, {8, 0}, {12, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(CLineTypeCombo::PositionOf(c.lineType), c.position) << c.lineType;
}

// An item drawn through the page's owner-draw message onto a grey bitmap.
class ItemPicture {
public:
    ItemPicture(HWND page, HWND combo, int item, UINT state) {
        const HDC screen = GetDC(HWND());
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(HWND(), screen);
        old_ = SelectObject(dc_, bitmap_);
        const RECT all{0, 0, kWidth, kHeight};
        const HBRUSH grey = CreateSolidBrush(kGrey);
        FillRect(dc_, &all, grey);
        DeleteObject(grey);
        DRAWITEMSTRUCT draw{ODT_COMBOBOX, UINT(GetDlgCtrlID(combo)), UINT(item), ODA_DRAWENTIRE, state, combo, dc_,
                            RECT{0, 0, kWidth, kItemHeight}, 0};
        SendMessage(page, WM_DRAWITEM, WPARAM(draw.CtlID), LPARAM(&draw));
    }
    ~ItemPicture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y) & 0xFFFFFF; }
    int CountInRow(int y, COLORREF color, int from, int to) const {
        int count = 0;
        for (int x = from; x < to; ++x) count += At(x, y) == color;
        return count;
    }

    static constexpr int kWidth = 120, kHeight = 20, kItemHeight = 16;

private:
    HDC dc_{};
    HBITMAP bitmap_{};
    HGDIOBJ old_{};
};

class StylePageTest : public CustomizePageTest {
protected:
    // A chart of four subsets with a colour, point type and line type each.
    RBaseEnt& Chart(int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        chart.m_nSubsets = chart.m_nPoints = 4;
        for (int i = 0; i < 4; ++i) {
            chart.m_acrSubsetColors.SetAtGrow(i, RGB(10 * i, 20, 30));
            chart.m_anSubsetPointTypes.SetAtGrow(i, UINT(i));
            chart.m_anSubsetLineTypes.SetAtGrow(i, UINT(i));
        }
        return chart;
    }
    CProppg11* Open(RBaseEnt& chart) { return OpenAt<CProppg11>(chart, kStylePage); }
};

// A solid symbol in the subset's colour beside its name; the dashed sample
// shows white gaps; the selected item is framed black.
TEST_F(StylePageTest, TheCombosDrawTheirSamplesInTheSubsetColour) {
    RBaseEnt& chart = Chart();
    chart.m_acrSubsetColors.SetAt(0, RGB(200, 0, 0));
    CProppg11* page = Open(chart);
    ASSERT_TRUE(page);
    const ItemPicture circle(pageWindow, Item(IDC_STYLE_POINTTYPE), VXPT_SQUARE + 1, 0);  // solid square
    EXPECT_EQ(circle.At(8, 8), RGB(200, 0, 0));
    EXPECT_EQ(circle.At(3, 3), RGB(200, 0, 0));
    int ink = 0;
    for (int y = 2; y < ItemPicture::kItemHeight; ++y) ink += circle.CountInRow(y, RGB(0, 0, 0), 16, 110);
    EXPECT_GT(ink, 20) << "the name, in the text colour";

    const ItemPicture dash(pageWindow, Item(IDC_STYLE_LINETYPE), 1, ODS_SELECTED);  // line type 1
    const int middle = ItemPicture::kItemHeight / 2;
    EXPECT_GT(dash.CountInRow(middle, RGB(200, 0, 0), 1, 119), 20);
    EXPECT_GT(dash.CountInRow(middle, kWhite, 1, 119), 10) << "white gaps";
    EXPECT_EQ(dash.At(0, 0), RGB(0, 0, 0)) << "the selection frame";
    EXPECT_EQ(dash.At(60, 3), kGrey);

    const ItemPicture thick(pageWindow, Item(IDC_STYLE_LINETYPE), 9, 0);  // line type 11: six pixels
    int rows = 0;
    for (int y = 0; y < ItemPicture::kItemHeight; ++y) rows += thick.At(60, y) == RGB(200, 0, 0);
    EXPECT_EQ(rows, 6);
}

// Choosing a subset shows its colour, point type and line type; a stored
// line type that is not offered shows the first item; the choices go to the
// chart at once.
TEST_F(StylePageTest, TypeChoicesGoToTheChartAtOnce) {
    RBaseEnt& chart = Chart();
    chart.m_anSubsetLineTypes.SetAt(2, 7);
    chart.m_acrSubsetColors.SetAt(2, kDefaultSwatchColors[5]);
    CProppg11* page = Open(chart);
    ASSERT_TRUE(page);
    ASSERT_TRUE(PickItem(Item(IDC_STYLE_SUBSETS), 2));
    EXPECT_EQ(ControlSelection(Item(IDC_STYLE_POINTTYPE)), 2);
    EXPECT_EQ(ControlText(Item(IDC_STYLE_LINETYPE)), "0");
    EXPECT_TRUE(page->m_palette.m_swatches[5].m_bSelected);
    EXPECT_EQ(page->m_lineTypes.m_crColor, kDefaultSwatchColors[5]);

    ASSERT_TRUE(PickItem(Item(IDC_STYLE_LINETYPE), 7));
    EXPECT_EQ(chart.m_anSubsetLineTypes.GetAt(2), 10u);
    ASSERT_TRUE(PickItem(Item(IDC_STYLE_POINTTYPE), 11));
    EXPECT_EQ(chart.m_anSubsetPointTypes.GetAt(2), 11u);
    ClickControl(Item(412));
    RunUntilIdle();
    EXPECT_EQ(chart.m_acrSubsetColors.GetAt(2), kDefaultSwatchColors[9]);
    EXPECT_TRUE(chart.m_bCustomized);
    EXPECT_FALSE(chart.m_bUseCustomSet) << "no settings set is touched";
}

// A pie lists its slices, without type controls; a pick recolours the slice.
TEST_F(StylePageTest, APieSliceIsRecoloured) {
    RBaseEnt& chart = Chart(VXOT_PIECHART);
    ASSERT_TRUE(Open(chart));
    EXPECT_EQ(SendMessage(Item(IDC_STYLE_SUBSETS), LB_GETCOUNT, 0, 0), 4);
    for (int id : {IDC_STYLE_POINTTYPE, IDC_STYLE_LINETYPE, IDC_STYLE_POINTTYPELABEL, IDC_STYLE_LINETYPELABEL})
        EXPECT_FALSE(ControlVisible(Item(id))) << id;
    ASSERT_TRUE(PickItem(Item(IDC_STYLE_SUBSETS), 3));
    ClickControl(Item(412));
    RunUntilIdle();
    EXPECT_EQ(chart.m_acrSubsetColors.GetAt(3), kDefaultSwatchColors[9]);
    EXPECT_EQ(chart.m_acrSubsetColors.GetAt(2), RGB(20, 20, 30));
}

// The 3D surface lists the colour roles of its plotting style; a role drawn
// in the subset colour (-1) passes the pick to the subset.
TEST_F(StylePageTest, TheSurfaceColourRoles) {
    const COLORREF red = kDefaultSwatchColors[12];
    const struct {
        int plotStyle;
        COLORREF surface;
        int item;
        const char* items;
        bool surfaceTakesIt;
        int subset;  // that takes it otherwise
    } cases[] = {{VXPS_SURFACE, COLORREF(-1), 0, "Solid Color|WireFrame Color|", false, 0},
                 {VXPS_SURFACE, RGB(1, 2, 3), 0, "Solid Color|WireFrame Color|", true, -1},
                 {VXPS_SURFACE, RGB(1, 2, 3), 1, "Solid Color|WireFrame Color|", false, 1},
                 {VXPS_SHADING, COLORREF(-1), 0, "Solid Color|", false, 0},
                 {VXPS_PIXELS, COLORREF(-1), 0, "Pixel Color|", false, 0},
                 {VXPS_WIREFRAME, COLORREF(-1), 0, "WireFrame Color|", false, 0}};
    for (const auto& c : cases) {
        auto& graph = static_cast<SGraph3D&>(Chart(VXOT_SGRAPH3D));
        graph.m_nPlotStyle = graph.m_nCurPlotStyle = c.plotStyle;
        graph.m_crSurface = c.surface;
        ASSERT_TRUE(Open(graph));
        std::string items;
        const HWND list = Item(IDC_STYLE_SUBSETS);
        for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[64] = {};
            SendMessage(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
            items += std::string(text) + "|";
        }
        EXPECT_EQ(items, c.items) << c.plotStyle;
        EXPECT_FALSE(ControlVisible(Item(IDC_STYLE_POINTTYPE)));
        ASSERT_TRUE(PickItem(list, c.item));
        ClickControl(Item(415));
        RunUntilIdle();
        EXPECT_EQ(graph.m_crSurface, c.surfaceTakesIt ? red : c.surface) << c.plotStyle;
        for (int subset = 0; subset < 4; ++subset)
            EXPECT_EQ(graph.m_acrSubsetColors.GetAt(subset) == red, subset == c.subset) << c.plotStyle << " " << subset;
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// A double click gives a swatch and the selected subset a new colour; the
// palette is kept when the page is left.
TEST_F(StylePageTest, ANewSwatchColourIsKeptOnLeaving) {
    RBaseEnt& chart = Chart();
    CProppg11* page = Open(chart);
    ASSERT_TRUE(page);
    ASSERT_TRUE(PickItem(Item(IDC_STYLE_SUBSETS), 1));
    RECT rect{};
    GetClientRect(Item(410), &rect);
    vxp::testing::AnswerNextColorDialog(RGB(9, 8, 7));
    vxp::testing::DoubleClick(Item(410), POINT{rect.right / 2, rect.bottom / 2});
    RunUntilIdle();
    EXPECT_EQ(page->m_palette.m_swatches[7].m_crColor, RGB(9, 8, 7));
    EXPECT_EQ(ControlSelection(Item(IDC_STYLE_SUBSETS)), 1) << "the colour dialog reloads nothing";
    EXPECT_EQ(chart.m_acrSubsetColors.GetAt(1), RGB(9, 8, 7));
    EXPECT_EQ(chart.m_acrSwatchColors2[7], kDefaultSwatchColors[7]);
    ApplyNow();
    EXPECT_EQ(chart.m_acrSwatchColors2[7], RGB(9, 8, 7));
    EXPECT_EQ(chart.m_acrSwatchColors[7], kDefaultSwatchColors[7]) << "the Color page's palette is another";
}

}  // namespace
