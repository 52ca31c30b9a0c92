/*
 * Places and draws the labels of one pie. During the slice loop the caller collects group entries
 * and gets a record from Complete for each drawn slice; Finish then takes the records through
 * placement, connecting lines, texts and group line. Placement tries the slice order, then the
 * reverse, then two columns, and every attempt starts again from the anchors. The chart's occupied
 * rectangles and hot spot lists are filled along the way, and the device context's font, pen and
 * text alignment are changed without being restored after each step.
 */
#include "charts/pie/pie_labels.h"

#include <algorithm>

#include "platform/afx/gdi/cdc.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace vx::pie {

// The labels placed in an attempt, found by the horizontal bands they
// cross, so a label's test looks at its neighbours only.
class PlacedLabels {
public:
    // With bands as high as a label, a label crosses two at most: h 20 and top -2000 put a box
    // from 105 to 125 in bands 105 and 106. The initialisers rely on band_ being declared before
    // bands_.
    PlacedLabels(int top, int bottom, int bandHeight)
        : top_(top), band_(std::max(bandHeight, 1)), bands_(size_t(std::max((bottom - top) / band_ + 1, 1))) {}

    // A placed label the box overlaps, if any.
    const RECT* Collision(const RECT& box) const {
        RECT common;
        // The first overlap found is returned, not the nearest, so the caller has to test again
        // after moving. The pointer refers into a band's vector and holds only until the next Add.
        for (size_t b = Band(box.top); b <= Band(box.bottom); ++b)
            for (const RECT& other : bands_[b])
                if (IntersectRect(&common, &box, &other)) return &other;
        return nullptr;
    }
    // The box is stored in each band it crosses, so a later test finds it from whichever band they
    // share.
    void Add(const RECT& box) {
        for (size_t b = Band(box.top); b <= Band(box.bottom); ++b) bands_[b].push_back(box);
    }

private:
    // Positions beyond the range fall into the first or last band. They are still compared there,
    // as the bands only narrow the search and IntersectRect decides.
    size_t Band(int y) const { return size_t(std::clamp((y - top_) / band_, 0, int(bands_.size()) - 1)); }

    int top_, band_;
    std::vector<std::vector<RECT>> bands_;
};

namespace {

constexpr int kValueFontWeight = 850;
// The leader colours that mean the graph's foreground and no leaders.
constexpr COLORREF kForegroundLeaders = 1, kNoLeaders = 2;
constexpr COLORREF kBlack = 0x000000;
constexpr size_t kLongestLabel = 95;
constexpr size_t kLongestGroupHead = 19;
constexpr size_t kLongestGroupLine = 200;
constexpr double kSlopeLevel = 0.3;
constexpr float kSubsetLabelDrop = 0.0016667f;
constexpr float kGroupLineLift = 0.005f;
constexpr float kGroupLineShrink = 0.9f;
constexpr float kFirstRightColumnLift = 0.125f;
constexpr int kGroupLinePadding = 2;

// The length is bounded by the array, so a separator that fills it without a terminator is read no
// further than its end.
std::string ListSeparator(const PieChart& pie) {
    return std::string(pie.m_szListSep.data(), strnlen(pie.m_szListSep.data(), pie.m_szListSep.size()));
}

// The steps of `step` that take `from` to or past `to`.
int StepsTo(int from, int to, int step) {
    // Rounds up, so the target is reached or passed: from 100 to 90 by -3 gives (-10 - 3 + 1) / -3
    // = 4 steps, ending at 88. A target already reached or lying the other way still gives 1,
    // which keeps PlaceOne's loop moving.
    const int distance = to - from;
    if (step == 0 || (distance > 0) != (step > 0) || distance == 0) return 1;
    return std::max(1, (distance + step + (step > 0 ? -1 : 1)) / step);
}

// The placed x is the left edge of a right label but the right edge of a left one, matching the
// text alignment each is drawn with.
RECT LabelBox(const SliceRecord& r, int h) {
    const int x = r.placed.x, y = r.placed.y;
    return r.anchor.right ? RECT{x, y, x + r.textWidth, y + h} : RECT{x - r.textWidth, y, x, y + h};
}

}  // namespace

// With '|' as separator, "Ab|bcd|ef" gives "Ab", "cd " and "ef"; without a closing separator,
// "Ab|bcd ef" gives the same pieces by ending at the blank. A name without a separator followed by
// 'b' comes back whole in the first piece.
NamePieces SplitBoldMarkup(const std::string& name, char separator) {
    const size_t marker = name.find(separator);
    if (marker == std::string::npos || marker + 1 >= name.size() || name[marker + 1] != 'b') return {name, {}, {}};
    const size_t start = marker + 2;
    const size_t last = name.rfind(separator);
    if (last >= start) return {name.substr(0, marker), name.substr(start, last - start) + " ", name.substr(last + 1)};
    const size_t blank = name.find(' ', start);
    const size_t end = blank == std::string::npos ? name.size() : blank + 1;
    return {name.substr(0, marker), name.substr(start, end - start), name.substr(end)};
}

SliceLabels::SliceLabels(PieChart& pie, CDC* pDC, const LabelContent& content, const LabelRoom& room)
    : pie_(pie),
      dc_(pDC),
      content_(content),
      room_(room),
      h_(pie.m_nLabelFontHeight),
      cw_(pie.m_nLabelFontWidth),
      leaderColor_(content.content == VXPL_NONE ? kNoLeaders : pie.m_crGrid) {
    // Both fonts belong to this object and share one size; they differ in weight alone, so the
    // value and bold runs line up with the rest of the label.
    labelFont_ = CreateLabelFont(pie, h_, cw_, pie.m_nLabelFontWeight);
    valueFont_ = CreateLabelFont(pie, h_, cw_, kValueFontWeight);
}

SliceLabels::~SliceLabels() {
    // GDI does not delete a font that is still selected into a device context, so the stock font
    // takes its place first.
    dc_->SelectObject(GetStockObject(SYSTEM_FONT));
    if (labelFont_) DeleteObject(labelFont_);
    if (valueFont_) DeleteObject(valueFont_);
}

int SliceLabels::Measure(const std::string& text, bool bold, int nHeight, int nWidth) const {
    const TEXTMEASURE m{nHeight, nWidth, bold, pie_.m_bLabelFontItalic, pie_.m_bLabelFontUnderline,
                        pie_.m_strLabelFont, text.c_str(), 0};
    return MeasureTextWidth(pie_, &m);
}

void SliceLabels::StartGroupText() {
    // The head always takes index 0, so entry k belongs to slice k - 1 of the chart's list.
    // DrawGroupLine's hot spots depend on this, and AddToGroupText must therefore be called in the
    // order of that list.
    groupEntries_.assign(1, LoadResourceText(pie_.m_nGroupedSlices >= 1 ? kOtherLegendText : kZeroDataText)
                                .substr(0, kLongestGroupHead));
}

void SliceLabels::AddToGroupText(const SkippedSlice& slice, float fValue) {
    std::string entry = LPCSTR(pie_.m_aszPointLabels.GetLabel(slice.point));
    const bool withValue = content_.content == VXPL_LABELANDDATA || content_.content == VXPL_DATA;
    if (slice.grouped && withValue) {
        const bool percent = content_.dataLabelType == VXDL_PERCENT;
        // The percentage comes from the value here, not from a sweep: 5 of a total of 200 reads as
        // 2.5%. Zero slices are listed by name alone.
        entry += " " + FormatValue(pie_, percent ? fValue / pie_.m_dTotal * 100.0 : fValue) + (percent ? "%" : "");
    }
    groupEntries_.push_back(std::move(entry));
}

// Subsets count from 1 while labels and hot spots are indexed from 0. The hot spot spreads half
// the measured width to each side of x, as the text is centred.
void SliceLabels::DrawSubsetLabel(double x, int nSubset) {
    const std::string text = LPCSTR(pie_.m_aszSubsetLabels.GetLabel(nSubset - 1));
    const int cx = int(x), y = room_.plot.top + int(pie_.m_nLogicalWidth * kSubsetLabelDrop);
    dc_->SelectObject(labelFont_);
    dc_->SetTextAlign(TA_CENTER | TA_TOP);
    if (ShadowsLabelText(pie_)) DrawTextShadow(pie_, dc_, cx, y, text.c_str(), int(text.size()));
    dc_->TextOut(cx, y, text.c_str(), int(text.size()));
    if (!pie_.m_bSubsetHotSpots) return;
    const int w = Measure(text, pie_.m_nLabelFontWeight != 0, h_, cw_);
    pie_.m_aLegendHotSpots.Add(cx - w / 2, y, cx + w / 2, y + h_, VXHS_SUBSET, nSubset - 1, 0);
}

// A leader colour of its own, the foreground on black, else the black
// pen the slices are outlined with.
void SliceLabels::SelectLeaderPen() {
    COLORREF pen = kBlack;
    if (leaderColor_ != kForegroundLeaders && leaderColor_ != kNoLeaders) pen = leaderColor_;
    else if (leaderColor_ == kForegroundLeaders && pie_.m_crGraphBack == kBlack) pen = pie_.m_crGraphFore;
    pie_.SelectCachedPen(dc_, PS_SOLID, 1, pen);
}

void SliceLabels::DrawLeader(const LabelAnchor& anchor) {
    if (leaderColor_ == kNoLeaders) return;
    SelectLeaderPen();
    dc_->MoveTo(int(anchor.innerX), int(anchor.innerY));
    dc_->LineTo(int(anchor.outerX), int(anchor.outerY));
}

SliceRecord SliceLabels::Complete(const LabelAnchor& anchor, const SliceVisit& slice, double number,
                                  int nSubset) const {
    // The side must be known before the text is composed, because it decides where the blank goes.
    // The parts are joined and cut to 95 characters before measuring, so the width used for
    // placement is that of the text DrawLabel draws.
    const LabelParts parts = ComposeLabel(pie_, content_, slice.other, slice.point, number, anchor.right);
    SliceRecord record;
    record.anchor = anchor;
    record.text = (parts.value + parts.name).substr(0, kLongestLabel);
    // Measured bold whatever the weight, as the labels are spaced.
    record.textWidth = Measure(record.text, pie_.m_nLabelFontWeight != 0, h_, cw_);
    record.placed = {anchor.x, anchor.y};
    record.subset = nSubset;
    record.point = slice.other ? VXPI_OTHER : slice.point;
    record.other = slice.other;
    return record;
}

void SliceLabels::Finish(std::vector<SliceRecord> records, int nSubset) {
    // The counts per side are needed before placing, since the column spacing is derived from
    // them.
    Counts counts;
    for (const SliceRecord& r : records) ++(r.anchor.right ? counts.right : counts.left);
    bool columns = false;
    // The second attempt runs only when the first overflows, and the columns only when both do.
    // The result of the last is not asked for: its positions are used whether or not everything
    // fits.
    if (!Place(records, kInOrder, counts) && !Place(records, kBackwards, counts)) {
        Place(records, kColumns, counts);
        columns = true;
    }
    // Lines come before texts, so a label that lies across a line is drawn over it.
    Connect(records, columns, nSubset);
    for (const SliceRecord& r : records) DrawLabel(r);
    DrawGroupLine(nSubset);
}

bool SliceLabels::Place(std::vector<SliceRecord>& records, Attempt attempt, const Counts& counts) {
    // Each attempt forgets the rectangles of the one before, or its labels would collide with
    // their own abandoned places.
    pie_.m_aOccupiedRects.RemoveAll();
    const int lh = pie_.m_nLogicalHeight;
    PlacedLabels placed(-2 * lh, 3 * lh, h_);
    const RECT& plot = room_.plot;
    const int column = plot.bottom - plot.top - h_ - room_.groupLineHeight;
    // The first and last label take the ends of the column and the others share what lies between:
    // a usable height of 900 with four labels gives 300. A single label needs no spacing, which
    // also avoids dividing by zero.
    const int leftSpacing = counts.left > 1 ? column / (counts.left - 1) : 0;
    const int rightSpacing = counts.right > 1 ? column / (counts.right - 1) : 0;
    int left = 0, right = 0;
    bool fits = true;
    auto placeAt = [&](SliceRecord& r) {
        POINT start{r.anchor.x, r.anchor.y};
        if (attempt == kColumns) {
            if (r.anchor.right) {
                // The right column fills from the bottom up and the left one from the top down.
                // Both keep their outer edge one character inside the plot.
                start = {plot.right - cw_ - r.textWidth,
                         plot.bottom - room_.groupLineHeight - h_ - right * rightSpacing};
                if (right == 0) start.y -= int(h_ * kFirstRightColumnLift);
                ++right;
            } else {
                start = {plot.left + cw_ + r.textWidth, plot.top + left * leftSpacing};
                ++left;
            }
        } else if (r.anchor.slope > -kSlopeLevel && r.anchor.slope < kSlopeLevel) {
            // A leader that is nearly level moves its label by half a height, upper labels down
            // and lower ones up.
            start.y += r.anchor.above ? h_ / 2 : -(h_ / 2);
        }
        // An overflow does not end the attempt, so every record leaves it with a position.
        if (!PlaceOne(r, attempt, start, placed)) fits = false;
    };
    if (attempt == kBackwards) std::for_each(records.rbegin(), records.rend(), placeAt);
    else std::for_each(records.begin(), records.end(), placeAt);
    return fits;
}

// Slides a colliding label up, right, left or down by its quadrant, in
// steps, until it is free, no further than an image's size beyond the
// image; each slide skips the steps that the label it hit still covers.
bool SliceLabels::PlaceOne(SliceRecord& r, Attempt attempt, POINT start, PlacedLabels& placed) {
    const RECT& plot = room_.plot;
    const int lw = pie_.m_nLogicalWidth, lh = pie_.m_nLogicalHeight;
    const int vertical = std::max(1, pie_.m_nImageHeight / 200), horizontal = std::max(1, cw_);
    r.placed = start;
    const bool right = r.anchor.right, above = r.anchor.above;
    // Upper right and lower left labels move vertically, the other two quadrants horizontally. The
    // reference lets one loop serve both directions.
    const bool upright = right == above;
    LONG& moving = upright ? r.placed.y : r.placed.x;
    const int step = right && above ? -vertical : right ? horizontal : above ? -horizontal : vertical;
    const int limit = upright ? lh : lw;
    bool slid = false;
    for (;;) {
        const RECT box = LabelBox(r, h_);
        const RECT* hit = placed.Collision(box);
        if (!hit) {
            // Touching edges do not intersect, so a label may stand flush against another. Only a
            // label that found a free place is recorded as an obstacle for those after it.
            placed.Add(box);
            pie_.m_aOccupiedRects.Add(box.left, box.top, box.right, box.bottom);
            break;
        }
        if (moving <= -limit || moving >= 2 * limit) break;
        // Where the label's leading edge clears the label it hit.
        const int edge = right && above ? box.bottom : right ? box.left : above ? box.right : box.top;
        const int clear = right && above ? hit->top : right ? hit->right : above ? hit->left : hit->bottom;
        // With a box bottom at 120, a hit's top at 95 and steps of -10, three steps bring the
        // bottom to 90. The new place may hit another label, hence the loop.
        moving += step * StepsTo(edge, clear, step);
        slid = true;
    }
    // A label that slid sideways gets a quarter character of extra air. Its box was recorded
    // before that, so later labels are tested without it.
    if (slid && right && !above) r.placed.x += cw_ / 4;
    if (slid && !right && above) r.placed.x -= cw_ / 4;
    const int x = r.placed.x, y = r.placed.y, width = r.textWidth;
    // Only the plot edge in the direction of sliding is tested. The column attempt may also use
    // the height kept for the subset label.
    if (right && above) return y >= (attempt == kColumns ? plot.top : plot.top + room_.subsetLabelHeight);
    if (right) return plot.right >= cw_ / 2 + x + width;
    if (above) return x - width - cw_ / 2 >= plot.left;
    return plot.bottom >= h_ + y + room_.groupLineHeight;
}

void SliceLabels::Connect(const std::vector<SliceRecord>& records, bool columns, int nSubset) {
    SelectLeaderPen();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const SliceRecord& r = *it;
        if (pie_.m_bPointHotSpots) {
            const RECT box = LabelBox(r, h_);
            pie_.m_aLabelHotSpots.Add(box.left, box.top, box.right, box.bottom, VXHS_POINT, r.point, nSubset - 1);
        }
        const POINT outer{int(r.anchor.outerX), int(r.anchor.outerY)};
        const int x = r.placed.x, y = r.placed.y;
        POINT to{};
        if (columns) {
            // In columns the line ends at the middle of the label's height, wherever the label
            // went.
            to = {x, r.anchor.above ? y + h_ - h_ / 2 : y + h_ / 2};
        } else if (r.anchor.right && outer.x < x) {
            // The line runs level to half a character inside the box, which is where DrawLabel
            // starts the text: a label at x 300 with cw 10 is met at 305.
            to = {x + cw_ / 2, outer.y};
        } else if (!r.anchor.right && x < outer.x) {
            to = {x - cw_ / 2, outer.y};
        } else if (r.anchor.above && y + h_ < outer.y) {
            to = {outer.x, y + h_};
        } else if (!r.anchor.above && outer.y < y) {
            to = {outer.x, y};
        } else {
            // A label that still adjoins its leader's outer end gets no further line.
            continue;
        }
        dc_->MoveTo(outer.x, outer.y);
        dc_->LineTo(to.x, to.y);
    }
}

int SliceLabels::DrawPiece(const std::string& text, int x, int y, HFONT font, bool bold) {
    if (text.empty()) return 0;
    dc_->SelectObject(font);
    if (ShadowsLabelText(pie_)) DrawTextShadow(pie_, dc_, x, y, text.c_str(), int(text.size()));
    dc_->TextOut(x, y, text.c_str(), int(text.size()));
    // The returned width moves the caller on to the next piece, so the bold flag has to match the
    // font that was drawn with.
    return Measure(text, bold, h_, cw_);
}

// Reading order on both sides: a left label, aligned at its right end,
// draws its last piece first.
void SliceLabels::DrawLabel(const SliceRecord& r) {
    const bool right = r.anchor.right;
    int x = r.placed.x + (right ? cw_ / 2 : -(cw_ / 2));
    const int y = r.placed.y;
    dc_->SetTextAlign(UINT(r.anchor.alignment) | TA_TOP);
    // The first '%' is the one ComposeLabel put after the number, so one in the slice's name does
    // no harm. Text cut before it counts wholly as value.
    const size_t percent = r.text.find('%');
    const size_t valueEnd = percent == std::string::npos ? r.text.size() : percent + 1;
    std::string value = r.text.substr(0, valueEnd);
    const bool hidePercent = content_.dataLabelType == VXDL_VALUE || content_.content == VXPL_LABEL;
    if (hidePercent && !value.empty() && value.back() == '%') value.pop_back();
    const int direction = right ? 1 : -1;
    // The value goes first on both sides. A left label grows leftwards from its right end, so
    // "East" lands before " 25%" and reads "East 25%".
    x += direction * DrawPiece(value, x, y, valueFont_, true);
    const NamePieces pieces = SplitBoldMarkup(r.text.substr(valueEnd), char(pie_.m_chSeparator));
    const bool labelBold = pie_.m_bLabelFontBold != FALSE;
    const std::pair<const std::string*, bool> order[] = {
        {&pieces.before, false}, {&pieces.bold, true}, {&pieces.after, false}};
    auto draw = [&](const std::pair<const std::string*, bool>& piece) {
        x += direction * DrawPiece(*piece.first, x, y, piece.second ? valueFont_ : labelFont_,
                                   piece.second || labelBold);
    };
    if (right) std::for_each(std::begin(order), std::end(order), draw);
    else std::for_each(std::rbegin(order), std::rend(order), draw);
}

void SliceLabels::DrawGroupLine(int nSubset) {
    if (pie_.m_nGroupedSlices < 1 && pie_.m_nZeroSlices < 1) return;
    // Each entry keeps the separator after it, so an entry is one slice
    // whatever its label holds.
    const std::string separator = ListSeparator(pie_);
    std::vector<std::string> entries = groupEntries_;
    for (size_t k = 0; k + 1 < entries.size(); ++k) entries[k] += separator;
    std::string text;
    for (const std::string& entry : entries) text += entry;
    // A list of 200 characters or more is left out entirely, together with its hot spots.
    if (text.size() >= kLongestGroupLine) return;
    const RECT& plot = room_.plot;
    const bool bold = pie_.m_bLabelFontBold != FALSE;
    int gh = h_, gw = cw_;
    auto measure = [&](const std::string& piece) { return Measure(piece, bold, gh, gw); };
    const std::string padded = text + std::string(kGroupLinePadding, 'X');
    // Truncation makes the height fall in every round, 24 to 21 to 18, so the loop ends at 1 at
    // the latest. The two extra letters keep a margin at the plot's sides.
    while (gh > 1 && measure(padded) > plot.right - plot.left) {
        gh = int(gh * kGroupLineShrink);
        gw = int(gw * kGroupLineShrink);
    }
    HFONT shrunk{};
    if (gh != h_) shrunk = CreateLabelFont(pie_, gh, gw, pie_.m_nLabelFontWeight);
    dc_->SelectObject(shrunk ? shrunk : labelFont_);
    dc_->SetTextAlign(TA_LEFT | TA_TOP);
    int x = plot.left + cw_;
    const int y = plot.bottom - gh - int(pie_.m_nLogicalWidth * kGroupLineLift);
    auto draw = [&](const std::string& text) {
        if (ShadowsLabelText(pie_)) DrawTextShadow(pie_, dc_, x, y, text.c_str(), int(text.size()));
        dc_->TextOut(x, y, text.c_str(), int(text.size()));
    };
    if (!pie_.m_bPointHotSpots) {
        draw(text);
    } else {
        const NCUIntArray& listed = pie_.m_nGroupedSlices >= 1 ? pie_.m_aGroupedSlices : pie_.m_aZeroSlices;
        for (size_t k = 0; k < entries.size(); ++k) {
            const int width = measure(entries[k]);
            // Entry 0 is the head and has no slice. The list holds points counted from 1, the hot
            // spot wants them from 0, and its area stops one character short of the measured
            // width.
            if (k >= 1)
                pie_.m_aLabelHotSpots.Add(x, y, x + width - gw, y + gh, VXHS_POINT,
                                          int(listed.GetAt(int(k) - 1)) - 1, nSubset - 1);
            // Entries are drawn singly here so that each text starts exactly where its hot spot
            // does.
            draw(entries[k]);
            x += width;
        }
    }
    if (shrunk) {
        // The shrunk font has to leave the device context before it can be deleted; labelFont_
        // lives on until the destructor.
        dc_->SelectObject(labelFont_);
        DeleteObject(shrunk);
    }
}

}  // namespace vx::pie
