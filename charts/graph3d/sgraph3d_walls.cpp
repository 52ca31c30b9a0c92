// The frame of the 3D chart inside its cube: the floor and the two back
// walls, the grid lines and ticks of the three axes, their value labels
// (with the host's custom labels and the label hot spots) and their titles.
// Every point is given unturned in the cube form (y = +10 the floor) and
// turned by the projection helpers.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/grid_number_slots.h"
#include "graph2d/layout/number_label_text.h"
#include "platform/afx/gdi/cdc.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

constexpr float kEdge = 10.0f;
constexpr float kInnerTick = 9.8f;
constexpr float kOuterTick = 10.25f;
constexpr float kLabelReach = 10.5f;
constexpr float kWalkEnd = 10.05f;
constexpr float kTitleSwing = 2.0f;  // how far the X title swings out with the turn
constexpr double kLeastModelStep = 0.001;
constexpr double kTenthsPerRadian = 572.957763671875;
constexpr int kFullCircle = 3600, kHalfCircle = 1800, kUpward = 900, kDownward = 2700;
constexpr int kSteepestTurned = 1250, kFlattestUpright = 650;
constexpr double kMajorNear = 0.04, kMajorFar = 0.96;
constexpr int kHiddenAxis = 5;
constexpr int kGridBoth = 0, kGridY = 1, kGridX = 2;
constexpr int kBelowFloor = -10;
constexpr size_t kNumberLabelMax = 17;
constexpr size_t kCategoryLabelMax = 63;
constexpr COLORREF kDefaultColor = 1;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr float kSameVertex = 1e-3f;
constexpr float kCorrectionDivisor = 150.0f, kGapDivisor = 100.0f;
constexpr float kPixelCorrection = 0.4f;
constexpr int kXAxis = 0, kYAxis = 1, kZAxis = 2;

// What an axis style draws; style 5 draws not even its plane.
struct StyleRules {
    bool grid, outward, labels, title;
};
StyleRules RulesOf(int style) {
    return {style >= 0 && style <= 3, style == 0 || style == 2, style == 0 || style == 2,
            style == 0 || style == 1 || style == 4};
}

bool InRange(int value, int from, int to) { return value >= from && value <= to; }

int Truncated(double value) {
    constexpr double kFarthest = 1 << 30;
    return int(std::clamp(value, -kFarthest, kFarthest));
}

double Radians(double tenths) { return tenths / kTenthsPerRadian; }

// The escapement, in tenths of a degree, of the screen direction dx, dy
// after the aspect correction, turned by `base`.
double EscapementOf(float dx, float dy, float aspect, int base) {
    if (aspect > 1.0f) dy /= aspect;
    else dx *= aspect;
    double a = std::atan2(double(dx), double(dy)) * kTenthsPerRadian + base;
    if (a >= kFullCircle) a -= kFullCircle;
    return a;
}

}  // namespace

// One axis of one drawing member, in display units, with the pen, fonts and
// text colour it draws in.
struct SGraph3D::AxisFrame {
    SGraph3D& c;
    CDC& dc;
    int axis;
    StyleRules rules;
    double min = 0, scale = 0, minor = 0, major = 0;
    int exponent = 0;
    BOOL invert = FALSE, extend = FALSE, custom = FALSE;
    std::string format;
    int fontHeight = 0, fontWidth = 0;
    int visited = 0;  // grid positions so far
    bool stopped = false;

    AxisFrame(SGraph3D& chart, CDC& pDC, int nAxis);
    bool FloorAxis() const { return axis != kYAxis; }
    bool GridOn() const {
        const int lines = c.m_nCurGridLines;
        return lines == kGridBoth || lines == (axis == kYAxis ? kGridY : kGridX);
    }
    bool Bars() const { return c.m_nPolyMode == VXPD_BAR && axis != kYAxis; }
    HFONT LabelFont(int escapement) const;
    double FirstValue() const;
    float FirstOffset() const;
    bool MajorAt(double value) const;
    std::string LabelText(double value);
    // X and Z: a point on the floor at `along` on the axis and `across` on
    // the other floor axis.
    VERTEX3D FloorPoint(float along, float across) const {
        return axis == kXAxis ? VERTEX3D{along, kEdge, across} : VERTEX3D{across, kEdge, along};
    }
    POINT Screen(const VERTEX3D& v) const { return c.ModelPointOnScreen(v.x, v.y, v.z); }
    void Line(const VERTEX3D& from, const VERTEX3D& to) const {
        c.MoveToModel(&dc, from.x, from.y, from.z);
        c.LineToModel(&dc, to.x, to.y, to.z);
    }
    void Walk();
    void FloorLines(float at, double value);
    void WallLines(float at, double value);
    void FloorLabel(float at, const std::string& text, double value);
    void WallLabel(float at, const std::string& text, double value);
    void AddLabelHotSpot(const POINT (&corners)[4], int label, double value, bool region);
    void FloorTitle(const CString& title);
    void WallTitle(const CString& title);
    void DrawText(int x, int y, const std::string& text) const;
    int Measure(int height, int width, LPCSTR text, int padX) const;
    // "XXX" and one X per character of the longest label.
    int ClearanceWidth() const { return Measure(fontHeight, fontWidth, "XXX", c.m_nAxisLabelWidth); }
    int TitleHeight() const { return int(float(c.m_nTextHeight) * c.m_fAxisTitleScale); }
    int TitleFontWidth() const { return int(float(c.m_nTextWidth) * c.m_fAxisTitleScale); }
    int TitleWidth(const CString& title) const { return Measure(TitleHeight(), TitleFontWidth(), title.GetString(), 2); }
    POINT FarthestWallEnd(float y) const;
    void DrawTitle(const CString& title, int escapement, POINT at) const;
};

// ---- The members

namespace {

// Step 1 of every member: nothing while rotating in less than full detail,
// for style 5, or below the floor for the floor's axes.
bool DrawsAxis(const SGraph3D& c, int style, bool floorAxis) {
    if ((c.m_bAnimating || c.m_bInteractive) && c.m_nRotationDetail != VXRD_FULL) return false;
    if (style == kHiddenAxis) return false;
    return !(floorAxis && c.m_nElevation < kBelowFloor);
}

COLORREF GridColor(const SGraph3D& c) { return c.m_crGraphFore == kDefaultColor ? c.m_crDeskFore : c.m_crGraphFore; }

HBRUSH PlaneBrush(const SGraph3D& c, COLORREF fill) {
    if (fill == kDefaultColor) return HBRUSH(::GetStockObject(HOLLOW_BRUSH));
    return ::CreateSolidBrush(c.m_nViewingStyle != VXVS_COLOR ? kWhite : fill);
}

}  // namespace

int SGraph3D::AxisStyle(int nAxis) const {
    return nAxis == kXAxis ? m_nXAxisStyle : nAxis == kYAxis ? m_nYAxisStyle : m_nZAxisStyle;
}

void SGraph3D::DrawAxisFrame(int nAxis) {
    CDC* pDC = ChartDC();
    if (!pDC || !DrawsAxis(*this, AxisStyle(nAxis), nAxis != kYAxis)) return;
    const vx::PenShape shape = vx::GridLinePen(m_nGridStyle, m_nThinLineWidth, m_nThickLineWidth);
    const HPEN pen = ::CreatePen(shape.nStyle, shape.nWidth, GridColor(*this));
    const HGDIOBJ oldPen = pDC->SelectObject(pen);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldBack = pDC->SetBkColor(m_crDeskBack);
    const UINT oldAlign = pDC->GetTextAlign();
    AxisFrame frame(*this, *pDC, nAxis);
    const HFONT font = frame.LabelFont(0);
    const HGDIOBJ oldFont = pDC->SelectObject(font);
    ::DeleteObject(font);
    if (nAxis == kXAxis) DrawFloor(*pDC);
    if (nAxis == kYAxis) DrawWalls(*pDC);
    frame.Walk();
    pDC->SelectObject(oldFont);
    pDC->SetTextAlign(oldAlign);
    pDC->SetBkColor(oldBack);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldPen);
    ::DeleteObject(pen);
}

void SGraph3D::DrawFloorAndXAxis() { DrawAxisFrame(kXAxis); }
void SGraph3D::DrawWallsAndYAxis() { DrawAxisFrame(kYAxis); }
void SGraph3D::DrawZAxis() { DrawAxisFrame(kZAxis); }

void SGraph3D::FillCubeFace(CDC& dc, const POLYGON3D& face) const {
    const int n = vx::UsedVertices(face);
    if (n == 0) return;
    POINT points[4];
    for (int k = 0; k < n; ++k) points[k] = CubePointOnScreen(face.vtx[k]);
    dc.Polygon(points, n);
}

void SGraph3D::DrawFloor(CDC& dc) {
    if (!m_pCube || m_pCube->m_nSize == 0) return;
    SortPolygons(m_pCube, TRUE);
    const HGDIOBJ old = dc.SelectObject(PlaneBrush(*this, m_crFloor));
    FillCubeFace(dc, m_pCube->m_pData[m_pCube->m_nSize - 1]);
    ::DeleteObject(dc.SelectObject(old));
}

int SGraph3D::FarthestCorner(const POLYGON3D& face) const {
    const VERTEX3D reference{-1.0f, m_vEye.y, 100.0f};
    int farthest = 0;
    float best = -1.0f;
    for (int k = 0; k < vx::UsedVertices(face); ++k) {
        const VERTEX3D d = {face.vtx[k].x - reference.x, face.vtx[k].y - reference.y, face.vtx[k].z - reference.z};
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance > best) {
            best = distance;
            farthest = k;
        }
    }
    return farthest;
}

void SGraph3D::DrawWalls(CDC& dc) {
    constexpr int kFaces = 6, kFirstSide = 1, kLastSide = 4;
    if (!m_pCube || m_pCube->m_nSize != kFaces) return;
    SortPolygons(m_pCube, TRUE);
    const POLYGON3D& cap = m_pCube->m_pData[m_nElevation <= 0 ? 0 : kFaces - 1];
    if (vx::UsedVertices(cap) == 0) return;
    const VERTEX3D corner = cap.vtx[FarthestCorner(cap)];
    const HGDIOBJ old = dc.SelectObject(PlaneBrush(*this, m_crWalls));
    // The turned corners are compared with a tolerance: a wall must never
    // be lost to the rounding of a turn.
    const auto same = [&](const VERTEX3D& v) {
        return std::fabs(v.x - corner.x) < kSameVertex && std::fabs(v.y - corner.y) < kSameVertex &&
               std::fabs(v.z - corner.z) < kSameVertex;
    };
    for (int i = kFirstSide; i <= kLastSide; ++i) {
        const POLYGON3D& side = m_pCube->m_pData[i];
        if (std::any_of(side.vtx, side.vtx + vx::UsedVertices(side), same)) FillCubeFace(dc, side);
    }
    ::DeleteObject(dc.SelectObject(old));
}

// ---- One axis

SGraph3D::AxisFrame::AxisFrame(SGraph3D& chart, CDC& pDC, int nAxis)
    : c(chart), dc(pDC), axis(nAxis), rules(RulesOf(chart.AxisStyle(nAxis))) {
    const double* mins[] = {&c.m_dXMin, &c.m_dYMin, &c.m_dZMin};
    const double* scales[] = {&c.m_dXScale, &c.m_dYScale, &c.m_dZScale};
    const double* minors[] = {&c.m_dXMinorStep, &c.m_dYMinorStep, &c.m_dZMinorStep};
    const double* majors[] = {&c.m_dXGridStep, &c.m_dYGridStep, &c.m_dZGridStep};
    const int exponents[] = {c.m_nXExponent, c.m_nYExponent, c.m_nZExponent};
    const BOOL inverts[] = {c.m_bInvertX, c.m_bInvertY, c.m_bInvertZ};
    const BOOL extends[] = {c.m_bExtendXTicks, c.m_bExtendYTicks, c.m_bExtendZTicks};
    const BOOL customs[] = {c.m_bCustomXGridNumbers, c.m_bCustomYGridNumbers, c.m_bCustomZGridNumbers};
    const COLORREF colors[] = {c.m_crXLabels, c.m_crYLabels, c.m_crZLabels};
    const vx::LabelFormat* formats[] = {&c.m_szXFormat, &c.m_szYFormat, &c.m_szZFormat};
    const size_t a = size_t(axis);
    exponent = exponents[a];
    // Labels read in display units: the data carry the exponent unless the
    // chart rescaled them already.
    const double f = c.m_bExponentScalesData ? 1.0 : std::pow(10.0, -exponent);
    min = *mins[a] * f;
    scale = *scales[a] / f;
    minor = *minors[a] / 100.0 * f;
    major = *majors[a] / 100.0 * f;
    invert = inverts[a];
    extend = extends[a];
    custom = customs[a];
    format.assign(formats[a]->data(), ::strnlen(formats[a]->data(), formats[a]->size()));
    fontHeight = int(float(c.m_nTextHeight) * c.m_fLabelTextScale);
    fontWidth = int(float(c.m_nTextWidth) * c.m_fLabelTextScale);
    vx::SelectTextColor(c, &dc, GridColor(c));
    if (colors[a] != kDefaultColor) vx::SelectTextColor(c, &dc, colors[a]);
}

HFONT SGraph3D::AxisFrame::LabelFont(int escapement) const {
    return vx::CreateChartFont(c, fontHeight, fontWidth, escapement, escapement, vx::LabelFontWeight(c),
                               c.m_bLabelFontItalic, c.m_bLabelFontUnderline, FALSE, c.m_nCharSet,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               c.m_strLabelFont.GetString());
}

double SGraph3D::AxisFrame::FirstValue() const {
    double whole = 0;
    const double fraction = std::modf(min / minor, &whole);
    double first = min - minor * fraction;
    if (fraction != 0.0 && min > 0.0) first += minor;
    return first;
}

float SGraph3D::AxisFrame::FirstOffset() const {
    // A bar's label sits in the middle of its category.
    if (Bars()) return float(scale / 2.0);
    return float((FirstValue() - min) * scale);
}

bool SGraph3D::AxisFrame::MajorAt(double value) const {
    const double r = value / major;
    const double apart = std::fabs(r - std::trunc(r));
    return apart >= kMajorFar || apart <= kMajorNear;
}

std::string SGraph3D::AxisFrame::LabelText(double value) {
    std::string text;
    if (Bars()) {
        const NCLabelArray& labels = axis == kXAxis ? c.m_aszPointLabels : c.m_aszSubsetLabels;
        std::string scratch;
        text = std::string(labels.LabelText(visited - 1, scratch).substr(0, kCategoryLabelMax));
    } else {
        const double shown = invert ? -value : value;
        text = vx::FormattedNumber(format.c_str(), shown, kNumberLabelMax);
        if (exponent != 0 && shown != 0.0) vx::AppendExponentTerm(c, exponent, text);
    }
    if (custom && c.GetSafeHwnd()) {
        const double trueValue = (invert ? -value : value) * std::pow(10.0, exponent);
        if (!vx::RequestCustomLabel(c, axis, 0, trueValue, text)) {
            // The host took the chart away: nothing more is drawn.
            c.m_bStopDrawing = TRUE;
            stopped = true;
        }
    }
    c.m_nAxisLabelWidth = std::max(c.m_nAxisLabelWidth, int(text.size()));
    return text;
}

void SGraph3D::AxisFrame::Walk() {
    const float first = FirstOffset();
    float* offsets[] = {&c.m_fXGridOffset, &c.m_fYGridOffset, &c.m_fZGridOffset};
    *offsets[size_t(axis)] = first;
    const double step = minor * scale;
    if (!(step >= kLeastModelStep)) return;
    double value = FirstValue();
    // Y runs down the walls: its cube coordinate is the negated position.
    for (double at = double(first) - kEdge; at < kWalkEnd && !stopped; at += step, value += minor) {
        ++visited;
        if (axis == kYAxis) WallLines(float(-at), value);
        else FloorLines(float(at), value);
    }
    if (rules.title && !stopped) {
        const CString& titles = axis == kXAxis ? c.m_strXAxisTitle : axis == kYAxis ? c.m_strYAxisTitle
                                                                                    : c.m_strZAxisTitle;
        if (axis == kYAxis) WallTitle(titles);
        else FloorTitle(titles);
    }
}

void SGraph3D::AxisFrame::FloorLines(float at, double value) {
    if (rules.grid) {
        if (extend && GridOn()) {
            Line(FloorPoint(at, -kEdge), FloorPoint(at, kEdge));
        } else {
            Line(FloorPoint(at, kInnerTick), FloorPoint(at, kEdge));
            Line(FloorPoint(at, -kInnerTick), FloorPoint(at, -kEdge));
        }
    }
    if (!MajorAt(value)) return;
    if (rules.grid) {
        const float reach = rules.outward ? kOuterTick : kEdge;
        Line(FloorPoint(at, GridOn() ? -kOuterTick : kInnerTick), FloorPoint(at, reach));
    }
    if (rules.labels) FloorLabel(at, LabelText(value), value);
}

void SGraph3D::AxisFrame::WallLines(float y, double value) {
    const vx::BackWalls walls(c.m_nAppliedRotation);
    const float xb = walls.xb, zb = walls.zb;
    const auto aroundWalls = [&] {
        c.MoveToModel(&dc, xb, y, -zb);
        c.LineToModel(&dc, xb, y, zb);
        c.LineToModel(&dc, -xb, y, zb);
    };
    if (rules.grid) {
        if (extend && GridOn()) {
            aroundWalls();
        } else {
            Line({xb, y, kInnerTick}, {xb, y, kEdge});
            Line({xb, y, -kInnerTick}, {xb, y, -kEdge});
            Line({kInnerTick, y, zb}, {kEdge, y, zb});
            Line({-kInnerTick, y, zb}, {-kEdge, y, zb});
        }
    }
    if (!MajorAt(value)) return;
    if (rules.grid && GridOn()) aroundWalls();
    if (rules.labels) WallLabel(y, LabelText(value), value);
}

void SGraph3D::AxisFrame::DrawText(int x, int y, const std::string& text) const {
    if (vx::ShadowsLabelText(c)) vx::DrawTextShadow(c, &dc, x, y, text.c_str(), int(text.size()));
    dc.TextOut(x, y, text.c_str(), int(text.size()));
}

int SGraph3D::AxisFrame::Measure(int height, int width, LPCSTR text, int padX) const {
    TEXTMEASURE m{height, width, c.m_bLabelFontBold, c.m_bLabelFontItalic, c.m_bLabelFontUnderline,
                  c.m_strLabelFont.GetString(), text, padX};
    return vx::MeasureTextWidth(c, &m);
}

POINT SGraph3D::AxisFrame::FarthestWallEnd(float y) const {
    const vx::BackWalls walls(c.m_nAppliedRotation);
    const VERTEX3D ends[4] = {{walls.xb, y, -kEdge}, {walls.xb, y, kEdge}, {kEdge, y, walls.zb}, {-kEdge, y, walls.zb}};
    const int middle = c.m_nLogicalWidth / 2;
    POINT farthest = Screen(ends[0]);
    for (const VERTEX3D& end : ends) {
        const POINT p = Screen(end);
        if (std::abs(p.x - middle) > std::abs(farthest.x - middle)) farthest = p;
    }
    return farthest;
}

void SGraph3D::AxisFrame::DrawTitle(const CString& title, int escapement, POINT at) const {
    vx::SelectAndRelease(&dc, vx::CreateChartFont(c, TitleHeight(), TitleFontWidth(), escapement, escapement,
                                                  vx::LabelFontWeight(c), c.m_bLabelFontItalic,
                                                  c.m_bLabelFontUnderline, FALSE, c.m_nCharSet, OUT_DEFAULT_PRECIS,
                                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                                  c.m_strLabelFont.GetString()));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    DrawText(at.x, at.y, std::string(title.GetString(), size_t(title.GetLength())));
}

SGraph3D::FloorLabelPlace SGraph3D::PlaceFloorLabel(int nAxis, float at, int nTextWidth, int nFontHeight,
                                                    int nFontWidth) const {
    const int rotation = m_nAppliedRotation;
    const bool xAxis = nAxis == kXAxis;
    const auto floorPoint = [&](float along, float across) {
        return xAxis ? ModelPointOnScreen(along, kEdge, across) : ModelPointOnScreen(across, kEdge, along);
    };
    const POINT near = floorPoint(at, kLabelReach), far = floorPoint(at, -kLabelReach);
    FloorLabelPlace place;
    double a = EscapementOf(float(far.x - near.x), float(far.y - near.y), m_fAspect, kDownward);
    const bool reduced = xAxis ? (rotation == 0 || rotation >= 180) : InRange(rotation, 90, 270);
    if (reduced) a -= kHalfCircle;
    const float side = xAxis ? ((rotation < 90 || rotation >= 270) ? 1.0f : -1.0f) : (rotation < 180 ? -1.0f : 1.0f);
    place.movedBack = xAxis ? ((side > 0) != reduced) : ((side < 0) == reduced);
    const bool scaled = m_nLogicalWidth != m_nImageWidth;
    const int fontHeight = nFontHeight, fontWidth = nFontWidth;
    const float correction = scaled ? float(fontWidth) / kCorrectionDivisor
                                    : kPixelCorrection * float(m_nImageHeight) / float(std::max(m_nImageWidth, 1));
    const float sign = xAxis ? 1.0f : -1.0f;
    float along = at;
    if (reduced && a <= kSteepestTurned) along -= sign * correction;
    else if (!reduced && a >= kFlattestUpright) along += sign * correction;
    float gap = scaled ? float(fontHeight) / kGapDivisor
                       : 0.5f * (0.028f * float(m_nLogicalHeight) * float(m_nImageWidth) /
                                 float(std::max(m_nImageHeight, 1))) /
                             (0.03f * float(std::max(m_nLogicalWidth, 1)));
    gap = m_fAspect > 1.0f ? gap / m_fAspect : gap * m_fAspect;
    const POINT anchor = floorPoint(along, side * (kEdge + gap));
    place.escapement = Truncated(a);
    const double radians = Radians(a);
    place.origin = {anchor.x, anchor.y - Truncated(std::cos(radians) * fontHeight / 2)};
    if (place.movedBack) {
        place.origin.x -= Truncated(nTextWidth * std::cos(radians));
        place.origin.y += Truncated(nTextWidth * std::sin(radians) * m_fAspect);
    }
    return place;
}

void SGraph3D::AxisFrame::FloorLabel(float at, const std::string& text, double value) {
    if (stopped) return;
    // The width of the text as it runs, for a label that ends at its anchor.
    const int width = Measure(fontHeight, fontWidth, text.c_str(), 0);
    const FloorLabelPlace place = c.PlaceFloorLabel(axis, at, width, fontHeight, fontWidth);
    vx::SelectAndRelease(&dc, LabelFont(place.escapement));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    DrawText(place.origin.x, place.origin.y, text);
    const double radians = Radians(place.escapement);
    const POINT s = place.origin;
    const POINT e{s.x + Truncated(width * std::cos(radians)), s.y - Truncated(width * std::sin(radians))};
    const POINT v{Truncated(1.5 * std::sin(radians) * fontHeight / 2), Truncated(1.5 * std::cos(radians) * fontHeight / 2)};
    const POINT corners[4] = {s, {s.x + v.x, s.y + v.y}, {e.x + v.x, e.y + v.y}, e};
    AddLabelHotSpot(corners, visited - 1, value, true);
}

void SGraph3D::AxisFrame::WallLabel(float y, const std::string& text, double value) {
    if (stopped) return;
    POINT anchor = FarthestWallEnd(y);
    const bool left = anchor.x < c.m_nLogicalWidth / 2;
    dc.SetTextAlign(left ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP);
    anchor.x += left ? -c.m_nTextWidth : c.m_nTextWidth;
    anchor.y -= fontHeight / 2;
    DrawText(anchor.x, anchor.y, text);
    const int width = Measure(fontHeight, fontWidth, text.c_str(), 0);
    const int from = left ? anchor.x - width : anchor.x;
    const POINT corners[4] = {{from, anchor.y}, {from + width, anchor.y}, {from + width, anchor.y + fontHeight},
                              {from, anchor.y + fontHeight}};
    AddLabelHotSpot(corners, visited - 1, value, false);
}

void SGraph3D::AxisFrame::AddLabelHotSpot(const POINT (&corners)[4], int label, double value, bool region) {
    const auto add = [&](int type, int index1, int index2) {
        if (!region) {
            c.m_aHotSpots.Add(corners[0].x, corners[0].y, corners[2].x, corners[2].y, type, index1, index2);
            return;
        }
        const HRGN shape = ::CreatePolygonRgn(corners, 4, ALTERNATE);
        if (!shape) return;
        const int before = c.m_aHotSpots.GetSize();
        c.m_aHotSpots.AddRegion(shape, type, index1, index2);
        if (c.m_aHotSpots.GetSize() == before) ::DeleteObject(shape);
    };
    if (Bars()) {
        if (axis == kXAxis && c.m_bPointHotSpots == 1) add(VXHS_POINT, label, 0);
        if (axis == kZAxis && c.m_bSubsetHotSpots == 1) add(VXHS_SUBSET, label, 0);
        return;
    }
    const BOOL wanted[] = {c.m_bXLabelHotSpots && !c.Rotating(), c.m_bYLabelHotSpots && !c.Rotating(),
                           c.m_bZLabelHotSpots == 1};
    if (!wanted[size_t(axis)]) return;
    const int types[] = {VXHS_XGRIDNUMBER, VXHS_YGRIDNUMBER, VXHS_ZGRIDNUMBER};
    const int slot = vx::RecordGridNumber(c, (invert ? -value : value) * std::pow(10.0, exponent));
    if (slot >= 0) add(types[size_t(axis)], 0, slot);
}

// ---- Titles

namespace {

// The upright clamps of the X and Z titles by axis, side and turn: below
// 2700 raised to 2700 (the title reads down), or above 900 lowered to 900.
struct TitleClamp {
    int axis, side, from, to;
    bool raise;
};
constexpr TitleClamp kTitleClamps[] = {
    {kXAxis, 1, 46, 89, true},    {kXAxis, 1, 270, 314, false}, {kXAxis, -1, 226, 269, true},
    {kXAxis, -1, 90, 134, false}, {kZAxis, 1, 316, 359, true},  {kZAxis, 1, 180, 224, false},
    {kZAxis, -1, 136, 179, true}, {kZAxis, -1, 0, 44, false},
};

}  // namespace

SGraph3D::TitlePlace SGraph3D::PlaceFloorTitle(int nAxis, int nClearance, int nTitleWidth) const {
    const int rotation = m_nAppliedRotation;
    const bool xAxis = nAxis == kXAxis;
    const int s = xAxis ? ((rotation < 90 || rotation >= 270) ? 1 : -1) : (rotation >= 180 ? 1 : -1);
    float across = kEdge * float(s);
    if (xAxis) {
        across = (rotation <= 90 || rotation >= 270) ? float(s) * (kEdge + kTitleSwing * float(std::cos(m_dRotationRadians)))
                                                     : -kEdge;
    }
    const auto floorPoint = [&](float along, float a) {
        return xAxis ? ModelPointOnScreen(along, kEdge, a) : ModelPointOnScreen(a, kEdge, along);
    };
    const POINT plus = floorPoint(kEdge, across), minus = floorPoint(-kEdge, across);
    double a = EscapementOf(float(minus.x - plus.x), float(minus.y - plus.y), m_fAspect, xAxis ? kDownward : kUpward);
    if (s < 0) a += a > kHalfCircle ? -kHalfCircle : kHalfCircle;
    TitlePlace place;
    int e = Truncated(a);
    for (const TitleClamp& clamp : kTitleClamps) {
        if (clamp.axis != nAxis || clamp.side != s || !InRange(rotation, clamp.from, clamp.to)) continue;
        if (clamp.raise) {
            if (nAxis == kZAxis && e < 0) e += kFullCircle;
            if (e < kDownward) {
                e = kDownward;
                place.upright = true;
            }
        } else if (e > kUpward) {
            e = kUpward;
            place.upright = true;
        }
    }
    place.escapement = e;
    const double radians = Radians(a);
    POINT m = floorPoint(0.0f, kEdge * float(s));
    m.x += Truncated(std::sin(radians) * nClearance);
    m.y += Truncated(std::cos(radians) * nClearance * m_fAspect);
    if (place.upright) {
        if (m.x > m_nLogicalWidth / 2) m.x = std::max(m.x, std::max(plus.x, minus.x) + nClearance);
        else m.x = std::min(m.x, std::min(plus.x, minus.x) - nClearance);
    } else {
        m.x -= Truncated(std::cos(radians) * nTitleWidth / 2);
    }
    m.y += Truncated(std::sin(radians) * nTitleWidth / 2 * m_fAspect);
    place.origin = m;
    return place;
}

void SGraph3D::AxisFrame::FloorTitle(const CString& title) {
    if (title.IsEmpty()) return;
    const TitlePlace place = c.PlaceFloorTitle(axis, ClearanceWidth(), TitleWidth(title));
    DrawTitle(title, place.escapement, place.origin);
}

void SGraph3D::AxisFrame::WallTitle(const CString& title) {
    if (title.IsEmpty()) return;
    POINT at = FarthestWallEnd(0.0f);
    const int away = 2 * c.m_nTextWidth + ClearanceWidth();
    at.x += at.x < c.m_nLogicalWidth / 2 ? -away : away;
    at.y += Truncated(TitleWidth(title) * c.m_fAspect) / 2;
    DrawTitle(title, kUpward, at);
}
