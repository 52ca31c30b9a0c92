// One table and one legend drawn through the image layers, compared with
// their golden pictures.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/golden_picture.h"
#include "render/legend_base.h"
#include "render/table_drawing.h"
#include "render/table_layout.h"

namespace {

// Logical space, image and golden picture share this size, so one logical unit is one pixel.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

class GoldenChart : public ::testing::Test {
protected:
    GoldenChart() {
        measure.CreateCompatibleDC(nullptr);
        layer.Create();
        RBaseEnt& c = *chart;
        c.m_pMeasureDC = &measure;
        c.m_nLogicalWidth = c.m_nImageWidth = kWidth;
        c.m_nLogicalHeight = c.m_nImageHeight = kHeight;
        c.m_nTextHeight = 16;
        c.m_nTextWidth = 7;
        c.m_nAreaLeft = 10;
        c.m_nAreaRight = 390;
        c.m_rcPlot = {40, 40, 360, 260};
        c.m_nThinLineWidth = 1;
        c.m_crDeskBack = 0xFFFFFF;
        c.m_crGraphBack = 0xF0F0F0;
        c.m_crShadow = 0x808080;
        for (auto& face : c.m_astrTableFont) face = "Arial";
        c.m_strLabelFont = "Arial";
    }
    // The pointers go first because the DCs are destroyed before the chart. A test that ran to its
    // end has closed the layer already, and the check then skips it.
    ~GoldenChart() override {
        chart->m_pMeasureDC = nullptr;
        chart->m_pDataDC = chart->m_pLegendDC = nullptr;
        if (layer.GetSafeHdc()) DeleteMetaFile(layer.Close());
        measure.DeleteDC();
    }

    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
    CDC measure;
    CMetaFileDC layer;
};

TEST_F(GoldenChart, TableWithHeadersGridAndColours) {
    RBaseEnt& c = *chart;
    c.m_abTableShow[0] = TRUE;
    c.m_anTableLocation[0] = VXTA_INSIDETOPLEFT;
    c.m_anTableRows[0] = 3;
    c.m_anTableColumns[0] = 3;
    c.m_anTableHeaderRows[0] = 1;
    c.m_abTableHeaderColumn[0] = TRUE;
    c.m_anTableGridLines[0] = 3;
    c.m_anTableBorder[0] = VXBS_THINLINE;
    c.m_acrTableBack[0] = 0xE0FFFF;
    // Texts run row by row, three per row: an empty corner and two column headings, then a year
    // and two values for each body row.
    for (const char* text : {"", "North", "South", "2025", "12.5", "7.25", "2026", "14.0", "8.00"})
        c.m_aszTableText[0].Add(text);
    // A COLORREF keeps red in its low byte, so 0x0000C0 is a dark red and 0x800000 a dark blue.
    for (COLORREF colour : {0x000000u, 0x800000u, 0x008000u, 0x000000u, 0x0000C0u, 0x0000C0u})
        c.m_acrTableText[0].Add(colour);
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    // The layer is attached just for the draw and taken back before Close ends its DC.
    c.m_pDataDC = &layer;
    vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
    c.m_pDataDC = nullptr;
    HMETAFILE hMeta = layer.Close();
    vxtest::CompareWithGolden(hMeta, kWidth, kHeight, "table_annotation");
    DeleteMetaFile(hMeta);
}

TEST_F(GoldenChart, LegendRowsWithSamples) {
    RBaseEnt& c = *chart;
    c.m_nLegendTextHeight = 16;
    c.m_nLegendTextWidth = 7;
    c.m_nLegendStyle = 1;
    // Two entries in the first row and one in the second add up to the three subsets.
    c.m_anLegendRows[0] = 2;
    c.m_anLegendRowItems[0] = 2;
    c.m_anLegendRowItems[1] = 1;
    c.m_nSubsets = 3;
    for (const char* label : {"Revenue", "Costs", "Margin"}) c.m_aszSubsetLabels.Add(label);
    // The chart gets a bare pointer into this vector, so the vector must outlive DrawLegendRows
    // and the pointer is cleared afterwards.
    std::vector<LEGENDENTRY> entries(300);
    const int codes[] = {50, 38, 5};
    const COLORREF colours[] = {0x0000C0, 0x008000, 0xC00000};
    for (int k = 0; k < 3; ++k) {
        LEGENDENTRY& e = entries[size_t(k)];
        e = {k, codes[k], colours[k], 0, 0, 0, 0, 0, colours[k], 0, 0, 0, 0};
        // Fills in the entry's symbol, symbol width and text width, which must be there before the
        // rows are drawn.
        c.GetLegendSymbol(k, 0, &e.nSymbol, nullptr, nullptr, nullptr, &e.nSymbolWidth, &e.nTextWidth, FALSE, nullptr);
    }
    c.m_pLegendEntries = entries.data();
    c.m_nLegendEntries = 3;
    c.m_pLegendDC = &layer;
    c.DrawLegendRows(270);
    c.m_pLegendDC = nullptr;
    c.m_pLegendEntries = nullptr;
    HMETAFILE hMeta = layer.Close();
    vxtest::CompareWithGolden(hMeta, kWidth, kHeight, "legend_rows");
    DeleteMetaFile(hMeta);
}

}  // namespace
