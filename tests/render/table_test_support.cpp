/*
 * Builds a chart that can measure text without a window: the constructor lends it a memory DC and
 * fixed sizes, and AddTable fills one table slot at a time.
 */
#include "tests/render/table_test_support.h"

namespace tabletest {

MeasuredChart::MeasuredChart() {
    measureDC_.CreateCompatibleDC(nullptr);
    chart_.m_pMeasureDC = &measureDC_;
    chart_.m_nLogicalWidth = chart_.m_nImageWidth = kWidth;
    chart_.m_nLogicalHeight = chart_.m_nImageHeight = kHeight;
    chart_.m_nTextHeight = 40;
    chart_.m_nTextWidth = 16;
    chart_.m_nAreaLeft = 20;
    chart_.m_nAreaRight = 980;
    chart_.m_rcPlot = kPlot;
    for (auto& face : chart_.m_astrTableFont) face = "Arial";
}

MeasuredChart::~MeasuredChart() {
    // The chart's pointer is cleared first because measureDC_, declared after chart_, is destroyed
    // before it.
    chart_.m_pMeasureDC = nullptr;
    measureDC_.DeleteDC();
}

void MeasuredChart::AddTable(int t, int location, int rows, int columns, const std::vector<std::string>& texts) {
    chart_.m_abTableShow[t] = TRUE;
    chart_.m_anTableLocation[t] = location;
    chart_.m_anTableRows[t] = rows;
    chart_.m_anTableColumns[t] = columns;
    chart_.m_anTableBorder[t] = VXBS_THINLINE;
    // Emptying the list lets a second call for the same t replace the texts.
    chart_.m_aszTableText[t].RemoveAll();
    for (const std::string& text : texts) chart_.m_aszTableText[t].Add(text.c_str());
}

}  // namespace tabletest
