// The titles of the axes of a 2D graph: the turned Y titles (sized to one
// common font first, then drawn), the X and top-X titles and the titles of
// the Scientific Graph's extra X axes.
#include <cstring>
#include <string>

#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

using namespace vx::margins;

namespace {

// The text limits count characters. A title is cut to 127 before its separator is looked for, so a
// colour key beyond that is lost.
constexpr size_t kTitleMax = 127;
constexpr size_t kPercentTextMax = 49;
constexpr size_t kOccurrencesTextMax = 29;
constexpr unsigned kPercentTextId = 62106;
constexpr unsigned kOccurrencesTextId = 62107;
constexpr WORD kScientificGraph = 304;
constexpr int kHiddenStyle = 5;
constexpr int kReadUpward = 900;
constexpr int kReadDownward = 2700;
constexpr int kFitSteps = 100;
constexpr int kLeftQuality = PROOF_QUALITY, kRightQuality = DEFAULT_QUALITY;

bool StyleIn(int style, std::initializer_list<int> styles) {
    for (const int s : styles)
        if (s == style) return true;
    return false;
}

// Style 2 gets a Y title only while m_bYLabelsBelowTitle is set; styles 0, 1, 4 and 6 get one
// either way.
bool ShowsYTitle(int style, BOOL belowTitle) { return StyleIn(style, {0, 1, 4, 6}) || (style == 2 && belowTitle); }
bool ShowsXTitle(int style) { return StyleIn(style, {0, 1, 4}); }

std::string Bounded(const std::string& text, size_t limit) { return text.substr(0, limit); }

// The colour key number after the separator: 0 when no digit follows.
int KeyNumber(const std::string& rest) {
    int n = 0;
    // Stopping once n exceeds 99 keeps a long run of digits from overflowing: "1234" ends at 123,
    // which DrawColourKey then refuses.
    for (size_t i = 0; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && n <= 99; ++i) n = n * 10 + (rest[i] - '0');
    return n;
}

// Draws or measures the titles for one call of DrawAxisTitles. Mode 0 handles Y and X titles, mode
// 1 the X titles alone, mode 2 the Y titles alone, and mode 3 runs through the Y titles without
// output. Mode 3 still fits the fonts, and because each fit starts from the size the last one
// stored in the graph, the size can only shrink. One such pass therefore leaves a size that suits
// every title it met, ready for a later drawing pass.
class AxisTitleDrawer {
public:
    // hT_ and wT_ are the text size scaled for titles, wL_ the text width scaled for labels. The
    // fallback separator '|' has to match the one in FitRotatedTitle, or the measured text would
    // differ from the drawn one.
    AxisTitleDrawer(BaseGrph& g, CDC* dc, int mode)
        : g_(g), dc_(dc), mode_(mode), separator_(g.m_chSeparator ? char(g.m_chSeparator) : '|'),
          h_(g.m_nTextHeight), tw_(g.m_nTextWidth), hT_(int(float(g.m_nTextHeight) * g.m_fAxisTitleScale)),
          wT_(int(float(g.m_nTextWidth) * g.m_fAxisTitleScale)),
          wL_(int(float(g.m_nTextWidth) * g.m_fLabelTextScale)) {}

    void Draw() {
        dc_->SetBkColor(g_.m_crDeskBack);
        int hF = mode_ == 1 ? hT_ : g_.m_nYTitleFontHeight;
        // In mode 0 the Y titles are dropped once fitting has made them too small: with a text
        // width of 40, a stored title height of 36 draws none. Modes 2 and 3 skip this test.
        if ((mode_ == 0 && tw_ < hF) || mode_ == 2 || mode_ == 3) DrawYTitles();
        // With a graph table active, the X titles appear only if the X title has a line of its
        // own.
        if ((mode_ == 0 || mode_ == 1) && (g_.m_bXTitleOwnLine || g_.m_nActiveGraphTableMode == 0)) {
            DrawXTitle();
            DrawTopXTitle();
        }
    }

private:
    // One side of the Y axes.
    struct YSide {
        // True for the axes of the left set, which m_bYAxisOnRight can still place at the right
        // edge of the plot.
        bool left;
        // has and labelWidths are indexed by shown position, styles and colours by axis number;
        // m_aShownAxes translates the first into the second.
        const vx::ByShownPosition<BOOL>& has;
        const std::array<int, 6>& styles;
        const vx::ByShownPosition<int>& labelWidths;
        const std::array<COLORREF, 6>& colours;
        bool first = false;  // some earlier title of this side counts as first
    };

    // The colour value 1 means "not set" and is replaced by the desk foreground.
    COLORREF Resolved(COLORREF cr) const { return cr == 1 ? g_.m_crDeskFore : cr; }
    bool Drawing() const { return mode_ != 3; }
    bool Bold() const { return g_.m_bLabelFontBold != FALSE; }

    HFONT CreateFont(int hF, int wF, int escapement, int quality) const {
        return vx::CreateChartFont(g_, hF, wF, escapement, escapement, Bold() ? vx::kWeightBold : vx::kWeightNormal,
                                   g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline, FALSE, g_.m_nCharSet,
                                   OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, quality, FF_ROMAN, g_.m_strLabelFont);
    }

    // The font stays selected until the next one replaces it or the drawer ends.
    void SelectFont(HFONT font) {
        HGDIOBJ old = dc_->SelectObject(HGDIOBJ(font));
        // Only the first replaced font is kept, since that is the one the destructor must put
        // back. The previous title font is deleted after the new one is selected, so it is no
        // longer in use by the DC.
        if (!oldFont_) oldFont_ = old;
        if (font_) DeleteObject(font_);
        font_ = font;
    }

    // Measures by the given size and the label font's settings, not by the font selected in the
    // DC, so callers must pass the size they actually drew with.
    int MeasureWidth(int hF, int wF, const std::string& text) const {
        const TEXTMEASURE m{hF, wF, g_.m_bLabelFontBold, g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline,
                            g_.m_strLabelFont, text.c_str(), 1};
        return vx::MeasureTextWidth(g_, &m);
    }

    void Output(int x, int y, const std::string& text) {
        const int shadow = g_.m_nTextShadowMode;
        const int length = int(text.size());
        // Shadow mode 2 applies to any weight, mode 1 to bold text only. The shadow goes first so
        // that the text lies over it.
        if (shadow == 2 || (shadow == 1 && Bold())) vx::DrawTextShadow(g_, dc_, x, y, text.c_str(), length);
        dc_->TextOut(x, y, text.c_str(), length);
    }

    void AddSpot(int left, int top, int right, int bottom, int type, int index1, int index2) {
        // The measuring pass must add no hot spots, or the later drawing pass would enter each
        // title twice.
        if (Drawing() && g_.m_bAxisTitleHotSpots) g_.m_aTitleHotSpots.Add(left, top, right, bottom, type, index1, index2);
    }

    // ---- Y titles

    void DrawYTitles() {
        YSide left{true, g_.m_abHasLeftY, g_.m_anYAxisStyle, g_.m_anYLabelWidth, g_.m_acrYLabel};
        YSide right{false, g_.m_abHasRightY, g_.m_anRightYAxisStyle, g_.m_anRightYLabelWidth, g_.m_acrRightYLabel};
        for (int k = 0; k < g_.ShownAxisCount(); ++k) {
            for (YSide* side : {&left, &right}) {
                const int a = int(g_.m_aShownAxes.GetAt(k));
                const int style = side->styles[size_t(a)];
                if (side->has[vx::ShownPos(k)] && ShowsYTitle(style, g_.m_bYLabelsBelowTitle)) DrawYTitle(k, *side);
                // Set after the title is handled, so an axis never counts as its own predecessor.
                // Any style but the hidden one counts, even if the axis showed no title.
                if (style != kHiddenStyle) side->first = true;
            }
        }
    }

    // Picks the text in order of priority: the percent text replaces the title of the percent
    // axis, on the right side if m_nStackedPercent is 2 and on the left for other nonzero values.
    // A histogram's left title is the points per page followed by the occurrences text. Otherwise
    // the axis has its own title.
    std::string YTitleText(int a, bool left) const {
        const bool percentAxis = g_.m_nStackedPercent != 0 && a == g_.m_nPercentAxis;
        if (left && percentAxis && g_.m_nStackedPercent != 2) return Bounded(vx::LoadResourceText(kPercentTextId), kPercentTextMax);
        if (left && g_.m_bHistogram)
            return std::to_string(g_.m_nCurPointsPerPage) +
                   Bounded(vx::LoadResourceText(kOccurrencesTextId), kOccurrencesTextMax);
        if (!left && percentAxis && g_.m_nStackedPercent == 2)
            return Bounded(vx::LoadResourceText(kPercentTextId), kPercentTextMax);
        const NCString& title = (left ? g_.m_astrYLabel : g_.m_astrRightYLabel)[size_t(a)];
        return Bounded(static_cast<LPCSTR>(title), kTitleMax);
    }

    // The side-by-side offset of grouped axes and the border term.
    struct Offset {
        int o, b;
    };
    // Sums the room taken by earlier axes of the same group and side, so that titles of
    // side-by-side axes do not overlap. The result is o = 0 and b = shadow depth when the axis is
    // in no group or is the first there. An earlier axis of style 0 with label width 300, wL_ 80
    // and wT_ 100 adds 300 + 160 + 200 = 660.
    Offset SideBySide(int k, const YSide& side) const {
        Offset r{0, g_.m_nShadowDepthX};
        const int a = int(g_.m_aShownAxes.GetAt(k));
        int start = 0, end = 0;
        // Groups hold counts of consecutive axes. With counts 2 and 3, axis 3 falls in the second
        // group, which spans start 2 to end 5.
        for (int gi = 0; gi < g_.m_aAxisGroups.GetSize() && end <= a; ++gi) {
            start = end;
            end += int(g_.m_aAxisGroups.GetAt(gi));
        }
        if (a < start || a >= end) return r;
        bool firstFound = false, pastFirstShown = false;
        for (int j = 0; j < k; ++j) {
            const int c = int(g_.m_aShownAxes.GetAt(j));
            if (c < start || c >= end || !side.has[vx::ShownPos(j)]) continue;
            const int sc = side.styles[size_t(c)];
            if (StyleIn(sc, {0, 2})) r.o += side.labelWidths[vx::ShownPos(j)];
            // Styles 4 and 6 add this gap only until a visible axis has been passed; styles 0, 1
            // and 2 add it each time.
            if (pastFirstShown ? StyleIn(sc, {0, 1, 2}) : StyleIn(sc, {0, 1, 2, 4, 6})) r.o += 2 * wL_;
            if (StyleIn(sc, {0, 1, 4, 6})) r.o += 2 * wT_;
            if (!firstFound) {
                // At the right edge the shadow depth moves from b into o, so YTitleX, which adds
                // both there, counts it once. At the left edge it is left out.
                if (side.left == (g_.m_bYAxisOnRight != FALSE)) r.o += g_.m_nShadowDepthX;
                r.b = 0;
                firstFound = true;
            }
            if (sc != kHiddenStyle) pastFirstShown = true;
        }
        return r;
    }

    // Fits, places and outputs one Y title, with its colour key if the text holds a separator. In
    // mode 3 it stops after fitting and selecting the font.
    void DrawYTitle(int k, const YSide& side) {
        const vx::ShownPos pos{k};
        const int a = int(g_.m_aShownAxes.GetAt(k));
        const int style = side.styles[size_t(a)];
        const COLORREF colour = Resolved(side.colours[size_t(a)]);
        vx::SelectTextColor(g_, dc_, colour);
        std::string text = YTitleText(a, side.left);
        int hF = g_.m_nYTitleFontHeight, wF = g_.m_nYTitleFontWidth, len = 0;
        const bool rotated = g_.m_bAxesRotated != FALSE;
        const bool onRight = g_.m_bYAxisOnRight != FALSE;
        int escapement = 0;
        if (!rotated) {
            // The fitted size goes back into the graph, so the next title starts from it and all
            // end up with a common size. FitRotatedTitle cuts the key itself, so len covers the
            // visible text alone.
            g_.FitRotatedTitle(&hF, &wF, text.c_str(), g_.m_anYAxisLength[pos], &len);
            g_.m_nYTitleFontHeight = hF;
            g_.m_nYTitleFontWidth = wF;
            escapement = side.left != onRight ? kReadUpward : kReadDownward;
        }
        SelectFont(CreateFont(hF, wF, escapement, side.left ? kLeftQuality : kRightQuality));
        const CRect& plot = g_.m_rcPlot;
        const int* m = g_.m_anLayoutMargins.data();
        const int* t = g_.m_anXLabelMargins.data();
        int x = 0, y = 0;
        const bool leftEdge = side.left != onRight;
        if (rotated) {
            dc_->SetTextAlign(TA_CENTER | TA_TOP);
            x = plot.left + g_.m_nXAxisLength / 2;
            y = side.left ? plot.top - t[kTopTicks] / 2 - t[kTopLabels] - t[kTopTitle]
                          : m[kXTicks] / 2 + plot.bottom + m[kXLabels];
        } else {
            dc_->SetTextAlign(TA_LEFT | TA_TOP);
            const int yc = g_.m_arcAxisArea[pos].top + g_.m_anYAxisLength[pos] / 2;
            // Text turned by 90 degrees runs up from its anchor, text turned by 270 degrees runs
            // down, so centring needs opposite shifts. For a band with top 200 and length 1000 and
            // a title of length 300, the anchor is 850 reading upward and 550 reading downward.
            y = leftEdge ? yc + int(len * 0.5) : yc - int(len * 0.5);
            x = YTitleX(k, side, style, wF, leftEdge);
        }
        std::string key;
        const size_t cut = text.find(separator_);
        if (cut != std::string::npos) {
            key = text.substr(cut + 1);
            text.erase(cut);
        }
        // The key takes the position before the shift below, because DrawColourKey makes that
        // shift itself.
        if (Drawing() && cut != std::string::npos) DrawColourKey(KeyNumber(key), colour, x, y, wF, side.left);
        if (g_.m_bYLabelsBelowTitle) {
            x += side.left ? 2 * wF : -2 * wF;
            // Both sides now start at the plot's top: upward text is anchored its own length lower
            // so that it ends there.
            y = side.left ? plot.top + len : plot.top;
        }
        if (!Drawing()) return;
        Output(x, y, text);
        const int index2 = side.left ? 0 : 1;
        if (rotated) {
            const int w = MeasureWidth(hF, wF, text);
            AddSpot(x - int(w * 0.5), y, x - int(w * 0.5) + w, y + hF, VXHS_YAXISTITLE, a, index2);
        } else if (escapement == kReadUpward) {
            // Seen from the anchor, upward text spreads to the right and downward text to the
            // left, so the two spots lie on opposite sides of x. Dividing by the aspect turns the
            // font height into a horizontal extent.
            AddSpot(x, y - len, int(float(x) + float(hF) / g_.m_fAspect), y, VXHS_YAXISTITLE, a, index2);
        } else {
            AddSpot(int(float(x) - float(hF) / g_.m_fAspect), y, x, y + len, VXHS_YAXISTITLE, a, index2);
        }
    }

    // Finds the horizontal anchor of an unrotated graph's Y title. Without shown groups the layout
    // margins of the side are enough; with groups the axis's own label width and the SideBySide
    // offset decide, followed by gaps that depend on style.
    int YTitleX(int k, const YSide& side, int style, int wF, bool leftEdge) const {
        const vx::ShownPos pos{k};
        const CRect& plot = g_.m_rcPlot;
        const int* m = g_.m_anLayoutMargins.data();
        const Offset off = SideBySide(k, side);
        if (g_.m_aShownGroups.GetSize() == 0) {
            if (side.left)
                return leftEdge ? plot.left - m[kLeftTicks] - m[kLeftLabels] - m[kLeftTitle]
                                : plot.right + m[kLeftTitle] + m[kLeftLabels] + m[kLeftTicks] + off.b;
            return leftEdge ? plot.left - m[kRightTicks] - m[kRightLabels] - m[kRightTitle]
                            : plot.right + m[kRightTicks] + m[kRightTitle] + m[kRightLabels] + off.b;
        }
        const int ticks = m[side.left ? kLeftTicks : kRightTicks];
        const int width = side.labelWidths[pos];
        int x = leftEdge ? plot.left + ticks - width - off.o : plot.right - ticks + width + off.b + off.o;
        const int out = leftEdge ? -1 : 1;
        const bool ownEdge = side.left == leftEdge;
        // The first axis of a side gets the label gap for styles 0, 1, 2, 4 and 6. Later ones drop
        // style 4, and also style 6 when m_bYAxisOnRight has swapped the sides.
        const bool labelGap = side.first ? StyleIn(style, ownEdge ? std::initializer_list<int>{0, 1, 2, 6}
                                                                  : std::initializer_list<int>{0, 1, 2})
                                         : StyleIn(style, {0, 1, 2, 4, 6});
        if (labelGap) x += out * 2 * tw_;
        if (ShowsYTitle(style, g_.m_bYLabelsBelowTitle)) x += out * 2 * wF;
        return x;
    }

    void DrawColourKey(int n, COLORREF colour, int x, int y, int wF, bool left) {
        // A number above 99 draws no symbol, though the caller has already cut the key from the
        // title.
        if (n < 0 || n > 99) return;
        HPEN pen = CreatePen(PS_SOLID, g_.m_nThinLineWidth, colour);
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldPen = dc_->SelectObject(HGDIOBJ(pen));
        HGDIOBJ oldBrush = dc_->SelectObject(HGDIOBJ(brush));
        const float aspect = g_.m_fAspect;
        const int k = int(0.75 * wF);
        int kw = k, kh = k;
        // Scales the symbol so that its height is the aspect times its width: k = 30 gives 30 by
        // 60 at aspect 2 and 60 by 30 at aspect 0.5.
        if (aspect > 1.0f) kh = int(aspect * float(k));
        else kw = int(float(k) / aspect);
        vx::SnapSizeToPixels(g_, &kw, &kh);
        const bool onRight = g_.m_bYAxisOnRight != FALSE;
        if (g_.m_bYLabelsBelowTitle) {
            x += left ? 2 * wF : -2 * wF;
            y = int(aspect * float(wF) + float(g_.m_rcPlot.top));
        } else if (left) {
            y += 2 * h_;
        }
        if (left) x += onRight ? -wF : wF, y += onRight ? h_ : -h_;
        else x += onRight ? wF : -wF, y += onRight ? h_ : -h_;
        // Key numbers count from 1 and symbols from 0, so "Load|3" draws symbol 2 beside "Load".
        vx::DrawPointSymbol(g_, n - 1, dc_, x, y, kw, kh, 0, TRUE);
        dc_->SelectObject(oldBrush);
        dc_->SelectObject(oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }

    // ---- X titles

    void DrawExtraTitles(const std::array<EXTRAAXISINFO, 5>& extras, int x, int y, int step, int hF, int wF,
                         int index1) {
        // Relies on the font and text alignment the caller has selected. Hidden axes are skipped
        // before y moves, so they leave no empty row: with slot 1 hidden, slots 0 and 2 sit one
        // and two steps away. A negative step stacks the titles upward.
        for (size_t i = 0; i < extras.size(); ++i) {
            if (extras[i].nStyle == kHiddenStyle) continue;
            y += step;
            // The length is bounded by the array, so a label that fills it without a terminating
            // null is still read correctly.
            const std::string text(extras[i].szLabel, strnlen(extras[i].szLabel, sizeof extras[i].szLabel));
            vx::SelectTextColor(g_, dc_, Resolved(extras[i].crColor));
            Output(x, y, text);
            const int w = MeasureWidth(hF, wF, text);
            // Bottom titles hang from y and top titles stand on it, as the callers' alignments
            // set. The slot number plus 1 goes into the spot, since 0 marks the main title.
            const int top = index1 == 0 ? y : y - hF;
            AddSpot(x - w / 2, top, x - w / 2 + w, top + hF, VXHS_XAXISTITLE, index1, int(i) + 1);
        }
    }

    int BottomLimit() const {
        return g_.m_nImageWidth == g_.m_nLogicalWidth ? g_.m_nLogicalHeight : int(1.004 * g_.m_nLogicalHeight);
    }

    void DrawXTitle() {
        if (!(g_.m_bHasBottomX || g_.m_bXTitleOwnLine) || !ShowsXTitle(g_.m_nXAxisStyle)) return;
        vx::SelectTextColor(g_, dc_, Resolved(g_.m_crXLabel));
        const std::string text =
            Bounded(static_cast<LPCSTR>(g_.m_bHistogram ? g_.m_astrYLabel[0] : g_.m_strXLabel), kTitleMax);
        int hF = hT_, wF = wT_, len = 0;
        const bool rotated = g_.m_bAxesRotated != FALSE;
        // On a rotated graph the X title runs along the vertical axis, so it is fitted to the
        // first shown axis's length rather than to m_nXAxisLength.
        if (rotated) g_.FitRotatedTitle(&hF, &wF, text.c_str(), g_.m_anYAxisLength[vx::ShownPos(0)], &len);
        else vx::FitTextToWidth(g_, &hF, &wF, g_.m_nXAxisLength, text.c_str(), 2, vx::kLabelFont);
        SelectFont(CreateFont(hF, wF, rotated ? kReadUpward : 0, kLeftQuality));
        const CRect& plot = g_.m_rcPlot;
        const int* m = g_.m_anLayoutMargins.data();
        const bool above = !rotated && g_.m_bXAxisOnTop;
        int x = plot.left + g_.m_nXAxisLength / 2, y = 0;
        if (rotated) {
            dc_->SetTextAlign(TA_LEFT | TA_TOP);
            x = plot.left - m[kLeftTicks] - m[kLeftLabels] - m[kLeftTitle];
            y = plot.top + g_.m_anYAxisLength[vx::ShownPos(0)] / 2 + int(len * 0.5);
        } else if (above) {
            dc_->SetTextAlign(TA_CENTER | TA_BOTTOM);
            y = plot.top - m[kXTicks] / 2 - m[kXLabels] - (h_ - hF) / 2;
        } else {
            dc_->SetTextAlign(TA_CENTER | TA_TOP);
            y = g_.m_nActiveGraphTableMode != 0 ? g_.m_rcGraphTable.bottom + g_.m_nShadowDepthY
                                                 : plot.bottom + m[kXTicks] / 2 + m[kXLabels];
        }
        const int limit = BottomLimit();
        // Moves the title up when its margin would pass the lower limit: with limit 10000, margin
        // 400 and y 9800, it lands at 9600.
        if (y + m[kXTitle] > limit) y = limit - m[kXTitle];
        Output(x, y, text);
        if (rotated) {
            AddSpot(x, y - len, int(float(x) + float(hF) / g_.m_fAspect), y, VXHS_XAXISTITLE, 0, 0);
        } else {
            const int w = MeasureWidth(hF, wF, text);
            const int top = above ? y - hF : y;
            AddSpot(x - w / 2, top, x - w / 2 + w, top + hF, VXHS_XAXISTITLE, 0, 0);
        }
        if (g_.m_wObjectType != kScientificGraph) return;
        // The title above may have used another alignment, so it is set again. The extra titles
        // reuse the main title's font and count from the plot's bottom, not from the adjusted y.
        dc_->SetTextAlign(TA_CENTER | TA_TOP);
        DrawExtraTitles(g_.m_aExtraXAxis, plot.left + g_.m_nXAxisLength / 2,
                        plot.bottom + m[kXTicks] / 2 + m[kXLabels], g_.ExtraXAxisStep(m[kXTicks]), hF, wF, 0);
    }

    void DrawTopXTitle() {
        if (!g_.m_bHasTopX || !ShowsXTitle(g_.m_nTopXAxisStyle)) return;
        vx::SelectTextColor(g_, dc_, Resolved(g_.m_crTopXLabel));
        const std::string text = Bounded(static_cast<LPCSTR>(g_.m_strTopXLabel), kTitleMax);
        int hF = hT_, wF = wT_;
        vx::FitTextToWidth(g_, &hF, &wF, g_.m_nXAxisLength, text.c_str(), 2, vx::kLabelFont);
        SelectFont(CreateFont(hF, wF, 0, kLeftQuality));
        const CRect& plot = g_.m_rcPlot;
        const int* t = g_.m_anXLabelMargins.data();
        const int x = plot.left + g_.m_nXAxisLength / 2;
        const bool below = g_.m_bXAxisOnTop != FALSE;
        // Computed even when the title goes below the plot, because the extra top titles stack
        // from it in either case.
        const int aboveY = plot.top - t[kTopTicks] / 2 - t[kTopLabels] - (h_ - hF) / 2 + int(0.25 * hF);
        const int y = below ? plot.bottom + t[kTopTicks] / 2 + t[kTopLabels] + (h_ - hF) / 2 : aboveY;
        dc_->SetTextAlign(TA_CENTER | (below ? TA_TOP : TA_BOTTOM));
        Output(x, y, text);
        const int w = MeasureWidth(hF, wF, text);
        const int top = below ? y : y - hF;
        AddSpot(x - w / 2, top, x - w / 2 + w, top + hF, VXHS_XAXISTITLE, 1, 0);
        if (g_.m_wObjectType != kScientificGraph) return;
        dc_->SetTextAlign(TA_CENTER | TA_BOTTOM);
        DrawExtraTitles(g_.m_aExtraTopXAxis, x, aboveY, -g_.ExtraXAxisStep(t[kTopTicks]), hF, wF, 1);
    }

public:
    ~AxisTitleDrawer() {
        // The DC must let go of the title font before it can be deleted.
        if (oldFont_) dc_->SelectObject(oldFont_);
        if (font_) DeleteObject(font_);
    }

private:
    BaseGrph& g_;
    CDC* dc_;
    int mode_;
    char separator_;
    int h_, tw_, hT_, wT_, wL_;
    HFONT font_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
};

}  // namespace

void BaseGrph::DrawAxisTitles(int nMode) {
    CDC* dc = m_bExporting ? static_cast<CDC*>(m_pMetaDC) : static_cast<CDC*>(m_pFrameDC);
    if (!dc) return;
    // The drawer is a temporary, so its destructor has restored the DC's font by the time this
    // call returns.
    AxisTitleDrawer(*this, dc, nMode).Draw();
}

// Shrinks a turned title until its length fits nRoom, and returns the size and length through the
// pointers. A size of zero or less returns early with *pnLength untouched, so callers set it
// beforehand.
void BaseGrph::FitRotatedTitle(int* pnHeight, int* pnWidth, const char* pszText, int nRoom, int* pnLength) {
    if (*pnHeight <= 0 || *pnWidth <= 0) return;
    std::string text = Bounded(pszText ? pszText : "", kTitleMax);
    const size_t cut = text.find(m_chSeparator ? char(m_chSeparator) : '|');
    if (cut != std::string::npos) text.erase(cut);
    auto measure = [&] {
        // Without a measuring DC the length is 0, which counts as fitting and leaves the size
        // alone.
        if (!m_pMeasureDC) return 0;
        HFONT font = vx::CreateChartFont(*this, *pnHeight, *pnWidth, kReadUpward, kReadUpward,
                                         m_bLabelFontBold ? vx::kWeightBold : vx::kWeightNormal, m_bLabelFontItalic,
                                         m_bLabelFontUnderline, FALSE, m_nCharSet, OUT_CHARACTER_PRECIS,
                                         CLIP_CHARACTER_PRECIS, kLeftQuality, FF_ROMAN, m_strLabelFont);
        HGDIOBJ old = m_pMeasureDC->SelectObject(HGDIOBJ(font));
        const CSize extent = m_pMeasureDC->GetTextExtent(text.c_str(), int(text.size()));
        m_pMeasureDC->SelectObject(old);
        DeleteObject(font);
        // GDI reports the extent along the text whatever its angle; the aspect converts it to
        // vertical units.
        return int(float(extent.cx) * m_fAspect);
    };
    *pnLength = measure();
    // Titles in this layout are measured but keep their size.
    if (m_bYLabelsBelowTitle) return;
    // Each step takes a tenth off: with room 1000, a 100 by 40 font of length 1200 goes to 90 by
    // 36 at about 1080, then to 81 by 32, which fits.
    for (int step = 0; *pnLength > nRoom && step < kFitSteps; ++step) {
        const int height = int(*pnHeight * 0.9), width = int(*pnWidth * 0.9);
        if (height <= 1 || width <= 1) return;  // the last font tried stays
        *pnHeight = height;
        *pnWidth = width;
        *pnLength = measure();
    }
}
