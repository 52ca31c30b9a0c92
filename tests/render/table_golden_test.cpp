// One table and one legend drawn through the image layers, compared with
// their golden pictures (rewrite them with VX_UPDATE_GOLDEN=1).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/gdi/png_file.h"
#include "render/legend_base.h"
#include "render/table_drawing.h"
#include "render/table_layout.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// A pixel is off when a channel differs by more than this, and at most
// kShare of the pixels may be off (text hinting, rounding).
constexpr int kChannel = 48;
constexpr double kShare = 0.01;

int ChannelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

void CompareWithGolden(HMETAFILE hMeta, const std::string& name) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HDC screen = GetDC(HWND());
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(HWND(), screen);
    HGDIOBJ old = dc.SelectObject(HGDIOBJ(bitmap));
    dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
    PlayMetaFile(dc.GetSafeHdc(), hMeta);
    const std::string written = name + ".png";
    const bool wrote = vxp::gdi::WriteDcPng(dc.GetSafeHdc(), written);
    dc.SelectObject(old);
    DeleteObject(bitmap);
    dc.DeleteDC();
    ASSERT_TRUE(wrote);
    const char* source = std::getenv("VX_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "VX_SOURCE_DIR not set: no golden picture to compare with";
    const std::string golden = std::string(source) + "/tests/golden/" + written;
    if (const char* update = std::getenv("VX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::copy_file(written, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto expected = vxp::gdi::ReadSurfacePng(golden);
    auto actual = vxp::gdi::ReadSurfacePng(written);
    ASSERT_TRUE(expected) << golden << " is missing; run with VX_UPDATE_GOLDEN=1";
    ASSERT_TRUE(actual);
    ASSERT_EQ(expected->Width(), kWidth);
    ASSERT_EQ(expected->Height(), kHeight);
    int off = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) off += ChannelDifference(expected->Pixel(x, y), actual->Pixel(x, y)) > kChannel;
    EXPECT_LE(off, int(kShare * kWidth * kHeight)) << name << ": pixels far from the golden picture";
}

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
    for (const char* text : {"", "North", "South", "2025", "12.5", "7.25", "2026", "14.0", "8.00"})
        c.m_aszTableText[0].Add(text);
    for (COLORREF colour : {0x000000u, 0x800000u, 0x008000u, 0x000000u, 0x0000C0u, 0x0000C0u})
        c.m_acrTableText[0].Add(colour);
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    c.m_pDataDC = &layer;
    vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
    c.m_pDataDC = nullptr;
    HMETAFILE hMeta = layer.Close();
    CompareWithGolden(hMeta, "table_annotation");
    DeleteMetaFile(hMeta);
}

TEST_F(GoldenChart, LegendRowsWithSamples) {
    RBaseEnt& c = *chart;
    c.m_nLegendTextHeight = 16;
    c.m_nLegendTextWidth = 7;
    c.m_nLegendStyle = 1;
    c.m_anLegendRows[0] = 2;
    c.m_anLegendRowItems[0] = 2;
    c.m_anLegendRowItems[1] = 1;
    c.m_nSubsets = 3;
    for (const char* label : {"Revenue", "Costs", "Margin"}) c.m_aszSubsetLabels.Add(label);
    std::vector<LEGENDENTRY> entries(300);
    const int codes[] = {50, 38, 5};
    const COLORREF colours[] = {0x0000C0, 0x008000, 0xC00000};
    for (int k = 0; k < 3; ++k) {
        LEGENDENTRY& e = entries[size_t(k)];
        e = {k, codes[k], colours[k], 0, 0, 0, 0, 0, colours[k], 0, 0, 0, 0};
        c.GetLegendSymbol(k, 0, &e.nSymbol, nullptr, nullptr, nullptr, &e.nSymbolWidth, &e.nTextWidth, FALSE, nullptr);
    }
    c.m_pLegendEntries = entries.data();
    c.m_nLegendEntries = 3;
    c.m_pLegendDC = &layer;
    c.DrawLegendRows(270);
    c.m_pLegendDC = nullptr;
    c.m_pLegendEntries = nullptr;
    HMETAFILE hMeta = layer.Close();
    CompareWithGolden(hMeta, "legend_rows");
    DeleteMetaFile(hMeta);
}

}  // namespace
