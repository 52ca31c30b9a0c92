// The data table's character size: the largest up to the table text scale
// at which the subset-label column and one cell per point fit across the
// image and one row per subset below the table's top.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"

namespace {

constexpr float kShrinkFactor = 0.95f;
constexpr float kSideMargin = 0.01f;
constexpr float kWidthRatio = 0.425532f;
constexpr double kPercentFull = 100.0;
constexpr size_t kCellTextLimit = 30;
// Beyond this logical width an image without a window is a large export,
// which the fixed font size does not hold back.
constexpr int kScreenLogicalWidth = 2500;
// The last size class of the table font; other classes read the tables'
// last column.
constexpr int kLastTableClass = 7;
constexpr int kOtherTableClass = 8;
constexpr int kLastTargetClass = 4;
constexpr int kOtherTargetClass = 5;

struct TableSize {
    int height = 0;
    int width = 0;
};

// 20 and 19 both become 18; a height that 0.95 leaves alone still drops by one.
TableSize Shrunk(TableSize size) {
    int height = vx::TruncatedProduct(kShrinkFactor, size.height);
    if (height == size.height) --height;
    return {height, vx::TruncatedProduct(kShrinkFactor, size.width)};
}

// Room for the prefix, suffix and thousands separators of the widest axis
// format, plus two, when the table prints values in the axis formats.
int AxisFormatCharacters(const BaseGrph& c) {
    if (!c.m_bTableAxisFormats) return 0;
    int extra = 0;
    for (size_t a = 0; a < c.m_anYPrefixLength.size(); ++a) {
        extra = std::max(extra, int(c.m_abYThousands[a]) + c.m_anYPrefixLength[a] + c.m_anYSuffixLength[a]);
        extra = std::max(extra, int(c.m_abRightYThousands[a]) + c.m_anRightYPrefixLength[a] +
                                    c.m_anRightYSuffixLength[a]);
    }
    return extra > 0 ? extra + 2 : 0;
}

std::string PrintedValue(const char* format, double value) {
    std::array<char, kCellTextLimit + 1> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

std::string ValueText(const BaseGrph& c, double value) { return PrintedValue(c.m_strNumberFormat, value); }

int TableFontWidth(const BaseGrph& c, TableSize size, LPCSTR face, const std::string& text, int padX) {
    const TEXTMEASURE measure{size.height, size.width, c.m_bTableBold, c.m_bTableItalic, c.m_bTableUnderline,
                              face,        text.c_str(), padX};
    return vx::MeasureTextWidth(c, &measure);
}

int LabelColumnWidth(const BaseGrph& c, TableSize size, int subset) {
    const CString label = c.m_aszSubsetLabels.GetLabel(subset);
    const TEXTMEASURE measure{size.height,           size.width, c.m_bLabelFontBold, c.m_bLabelFontItalic,
                              c.m_bLabelFontUnderline, c.m_strLabelFont, label,      0};
    return vx::MeasureTextWidth(c, &measure);
}

bool TableHoldsComparisonSubset(const BaseGrph& c) {
    if (!c.m_paTableSubsets || c.m_nPercentAxis < 0 || c.m_nPercentAxis >= vx::kAxisAreaCount) return false;
    const NCUIntArray& comparison = c.m_aComparisonSubsets[size_t(c.m_nPercentAxis)];
    for (int i = 0; i < c.m_paTableSubsets->GetSize(); ++i)
        if (comparison.Contains(c.m_paTableSubsets->GetAt(i))) return true;
    return false;
}

// The value whose text sizes the cells.
double CellValue(const BaseGrph& c, TableSize size) {
    if (c.m_bHistogram) return c.m_nHistogramMaxCount;
    const double value = c.m_strTableWidestValue.IsEmpty() ? c.m_dWidestValue : std::atof(c.m_strTableWidestValue);
    if (!c.m_nStackedPercent) return value;
    // A percent stack prints up to 100 whatever the data.
    if (TableHoldsComparisonSubset(c)) return kPercentFull;
    auto width = [&](double v) { return TableFontWidth(c, size, c.m_strTableFontOrig, ValueText(c, v), 2); };
    return width(kPercentFull) > width(value) ? kPercentFull : value;
}

std::string CellText(const BaseGrph& c, double value) {
    return c.m_bHistogram ? PrintedValue("%.0f", value) : ValueText(c, value);
}

int ColumnCount(const BaseGrph& c) {
    if (c.m_bHistogram) return c.m_nHistogramBins;
    return c.m_nLabelColumns ? c.m_nLabelColumns : c.PointsInView();
}

int TableClassIndex(int sizeClass) {
    return sizeClass >= 1 && sizeClass <= kLastTableClass ? sizeClass : kOtherTableClass;
}

int TargetClassIndex(int sizeClass) {
    return sizeClass >= 0 && sizeClass <= kLastTargetClass ? sizeClass : kOtherTargetClass;
}

// The smallest table size the fixed font size allows, from the table's size
// class the way the main text size follows the main class.
TableSize FixedFontFloor(const BaseGrph& c) {
    const int imageWidth = c.m_nImageWidth, imageHeight = c.m_nImageHeight;
    const float logicalWidth = float(c.m_nLogicalWidth);
    const bool scaled = imageWidth != c.m_nLogicalWidth && imageWidth && imageHeight;
    const float u = kWidthRatio / (scaled ? float(imageWidth) / float(imageHeight) : 1.0f);
    const bool exportDpi = c.m_nExportDpiX && c.m_nExportDpiY;
    int dx = c.m_nLogPixelsX, dy = c.m_nLogPixelsY;
    if ((!dx || !dy) && exportDpi) dx = c.m_nExportDpiX, dy = c.m_nExportDpiY;
    const int sizeClass = TableClassIndex(c.m_nTableFontSize);
    if (c.m_nTargetWidth && dx && dy) {
        if (exportDpi) dx = c.m_nExportDpiX, dy = c.m_nExportDpiY;
        const float a = float(dx) / vx::FixedFontDivisor(exportDpi, sizeClass);
        const int width = int(logicalWidth / float(c.m_nTargetWidth) * a * c.m_fTextScale);
        return {int(float(dy) / float(dx) * (float(width) / u)), width};
    }
    if (c.m_nTargetWidth)
        return {int(logicalWidth * vx::TargetFontFactor(TargetClassIndex(c.m_nFontSize))),
                int(float(c.m_nTextHeight) * u)};
    float m = vx::FixedFontMultiplier(sizeClass);
    if (c.m_nFixedFontRefWidth && imageWidth >= 3000)
        m = std::trunc(float(imageWidth) * m / float(c.m_nFixedFontRefWidth) * 0.9f);
    const int width = imageWidth ? int(logicalWidth / float(imageWidth) * m * c.m_fTextScale) : 0;
    return {int(float(width) / u), width};
}

}  // namespace

void BaseGrph::LayoutDataTable(int nTop) {
    TableSize size{vx::TruncatedProduct(m_fDataTableTextScale, m_nTextHeight),
                   vx::TruncatedProduct(m_fDataTableTextScale, m_nTextWidth)};
    // The widest-label search measures at the table size.
    m_nDataTableTextHeight = size.height;
    m_nDataTableTextWidth = size.width;
    const int widestLabel = vx::GetWidestSubsetLabel(*this, TRUE, TRUE, FALSE);
    const std::string cell = CellText(*this, CellValue(*this, size));
    const int cellPad = 2 * m_nStackedPercent + AxisFormatCharacters(*this);
    const long long cells = ColumnCount(*this) + 1LL;
    const int room = m_nLogicalWidth - m_nShadowDepthX - vx::TruncatedProduct(kSideMargin, m_nLogicalWidth);
    auto tooWide = [&] {
        const long long need = cells * TableFontWidth(*this, size, m_strTableFont, cell, cellPad);
        return room - LabelColumnWidth(*this, size, widestLabel) < need;
    };
    const bool floorApplies = m_bFixedFontSizeWork && (GetSafeHwnd() || m_nLogicalWidth < kScreenLogicalWidth);
    while (tooWide()) {
        size = Shrunk(size);
        if (size.height >= 1 && m_nTableFontSize) size = Shrunk(size);
        if (size.height < 1) {
            size = {};
            break;
        }
        if (m_nTableFontSize && floorApplies) {
            const TableSize floor = FixedFontFloor(*this);
            // The table keeps the floor size even while it is still too wide.
            if (floor.height > size.height || floor.width > size.width) {
                size = floor;
                break;
            }
        }
    }
    while (m_nLogicalHeight - nTop < (m_nTableSubsetCount + 1LL) * size.height) {
        size = Shrunk(size);
        if (size.height <= 1) {
            size = {};
            break;
        }
    }
    m_nDataTableTextHeight = size.height;
    m_nDataTableTextWidth = size.width;
}
