// A windowless Graph with a data table of two subsets over five points in
// view, measured on a memory DC, for the data table's layout steps.
#pragma once

#include <string>

#include "charts/graph/graph.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"

namespace vxtest {

inline constexpr int kHeight = 60, kWidth = 25;
inline constexpr int kPoints = 5;

// A windowless Graph of two subsets and five points in view, measured on a
// memory DC, with a table text scale of 1.
class DataTableChart {
public:
    DataTableChart() {
        measure.CreateCompatibleDC(nullptr);
        chart.m_pMeasureDC = &measure;
        chart.m_nLogicalWidth = chart.m_nImageWidth = 4000;
        chart.m_nLogicalHeight = chart.m_nImageHeight = 3000;
        chart.m_nTextHeight = kHeight;
        chart.m_nTextWidth = kWidth;
        chart.m_strLabelFont = chart.m_strTableFont = chart.m_strTableFontOrig = "Arial";
        chart.m_nSubsets = 2;
        chart.m_aszSubsetLabels.Add("North");
        chart.m_aszSubsetLabels.Add("The south");
        chart.m_strNumberFormat = "%.2f";
        chart.m_dWidestValue = 1234.5;
        for (int p = 0; p < kPoints; ++p) points.Add(UINT(p));
        chart.m_pActivePoints = &points;
        tableSubsets.Add(0);
        tableSubsets.Add(1);
        chart.m_paTableSubsets = &tableSubsets;
        chart.m_nTableSubsetCount = 2;
    }
    ~DataTableChart() {
        chart.m_pActivePoints = nullptr;
        chart.m_paTableSubsets = nullptr;
        chart.m_pMeasureDC = nullptr;
        measure.DeleteDC();
    }

    // Width of a text at the start size in the table (or the label) font.
    int Width(const std::string& text, int padX) const {
        const TEXTMEASURE m{kHeight, kWidth, FALSE, FALSE, FALSE, "Arial", text.c_str(), padX};
        return vx::MeasureTextWidth(chart, &m);
    }

    // The logical width at which the label column and columns + 1 cells of
    // `cell` just fit at the start size.
    int JustFittingWidth(const std::string& cell, int padX, int columns) const {
        const long long need = (columns + 1LL) * Width(cell, padX);
        const int label = Width("The south", 0);
        int width = int(need) + label;
        while (width - vx::TruncatedProduct(0.01f, width) - label < need) ++width;
        return width;
    }

    Graph chart;
    CDC measure;
    NCUIntArray points, tableSubsets;
};

}  // namespace vxtest
