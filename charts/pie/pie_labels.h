// The slice labels of a pie's drawing call: the leader from each slice's
// rim, the label texts in two fonts, their placement clear of one another
// (in up to three attempts, the last in two columns), the connecting
// leaders, the line that lists grouped or zero slices, and the subset
// label above the pie, with their hot spots.
#pragma once

#include <string>
#include <vector>

#include "charts/pie/pie_label_text.h"
#include "charts/pie/pie_slice_record.h"
#include "charts/pie/pie_slice_sequence.h"

class CDC;

namespace vx::pie {

class PlacedLabels;

// The pieces of a name text with bold markup: a first separator followed
// by 'b' starts a bold run, which ends at the last separator (drawn as a
// blank) or else at the next blank.
struct NamePieces {
    std::string before, bold, after;
};
NamePieces SplitBoldMarkup(const std::string& name, char separator);

// The room the labels are laid out in.
struct LabelRoom {
    RECT plot;
    int subsetLabelHeight;
    int groupLineHeight;
};

class SliceLabels {
public:
    SliceLabels(PieChart& pie, CDC* pDC, const LabelContent& content, const LabelRoom& room);
    ~SliceLabels();
    SliceLabels(const SliceLabels&) = delete;
    SliceLabels& operator=(const SliceLabels&) = delete;

    // The group line's text, started afresh by each slice loop.
    void StartGroupText();
    void AddToGroupText(const SkippedSlice& slice, float fValue);

    // The subset's name above the pie, centred on x.
    void DrawSubsetLabel(double x, int nSubset);
    // The leader from the rim outward, before the slice's face covers its
    // inner part.
    void DrawLeader(const LabelAnchor& anchor);
    // The record of a drawn slice with its composed text and width.
    SliceRecord Complete(const LabelAnchor& anchor, const SliceVisit& slice, double number, int nSubset) const;
    // Places, connects and draws the labels of the records, then the group
    // line.
    void Finish(std::vector<SliceRecord> records, int nSubset);

private:
    enum Attempt { kInOrder, kBackwards, kColumns };
    struct Counts {
        int left = 0, right = 0;
    };
    // One attempt over every record; FALSE when a label overflows.
    bool Place(std::vector<SliceRecord>& records, Attempt attempt, const Counts& counts);
    bool PlaceOne(SliceRecord& record, Attempt attempt, POINT start, PlacedLabels& placed);
    void Connect(const std::vector<SliceRecord>& records, bool columns, int nSubset);
    void DrawLabel(const SliceRecord& record);
    int DrawPiece(const std::string& text, int x, int y, HFONT font, bool bold);
    void DrawGroupLine(int nSubset);
    void SelectLeaderPen();
    int Measure(const std::string& text, bool bold, int nHeight, int nWidth) const;

    PieChart& pie_;
    CDC* dc_;
    const LabelContent content_;
    const LabelRoom room_;
    const int h_, cw_;
    HFONT labelFont_{}, valueFont_{};
    std::vector<std::string> groupEntries_;  // the group line's head, then a slice each
    COLORREF leaderColor_;
};

}  // namespace vx::pie
