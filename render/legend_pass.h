// The drawing state every legend drawing starts from: hot spots cleared,
// the legend layer's DC (the main metafile while exporting) in the desk
// colours with the legend font selected, given back at the end.
#pragma once

#include "frame/chart_records.h"

class CDC;
class RBaseEnt;
class RBaseEntFields;

namespace vx {

// Records of the entry table that hold entries: the table has room for 300.
int FilledLegendEntries(const RBaseEntFields& chart);

// The background and text colours a legend is drawn in.
struct LegendColors {
    COLORREF back, fore;
};

class LegendPass {
public:
    // No DC (dc() null) when the layout gave the legend no rows and no
    // columns, or the legend layer is kept.
    explicit LegendPass(RBaseEnt& chart);
    // The legend of the axis bands, in the colours of where it lies: its
    // blocks' rows are the caller's to check.
    LegendPass(RBaseEnt& chart, LegendColors colors);
    ~LegendPass();
    LegendPass(const LegendPass&) = delete;
    LegendPass& operator=(const LegendPass&) = delete;

    CDC* dc() const { return dc_; }
    int Entries() const;
    const LEGENDENTRY& Entry(int k) const;

private:
    void Start(LegendColors colors);

    RBaseEnt& chart_;
    CDC* dc_ = nullptr;
    HFONT font_{};
    HGDIOBJ oldFont_{};
};

}  // namespace vx
