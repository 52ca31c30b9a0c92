// The measuring of point labels: texts in the point-label font on the
// measuring DC, each with one blank appended.  Where the DC's extent of a
// text is provably the sum of its characters' widths, the widths come from
// one table read when the font is selected, so that a pass over a million
// labels makes no DC call and no copy per label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vxplatform.h"

class CDC;
class RBaseEntFields;

namespace vx {

class PointLabelMeter {
public:
    // Selects the point-label font (turned for labels along an unrotated
    // X axis) into the chart's measuring DC until destroyed.
    explicit PointLabelMeter(RBaseEntFields& chart);
    ~PointLabelMeter();
    PointLabelMeter(const PointLabelMeter&) = delete;
    PointLabelMeter& operator=(const PointLabelMeter&) = delete;

    bool Ready() const { return font_ != HFONT(); }
    // Width of the text with one blank appended.
    int Width(std::string_view text) const {
        if (const std::optional<int> sum = SummedWidth(text)) return *sum + CharWidth(' ');
        return MeasuredWidth(text);
    }
    // The sum of the text's character widths, where that is exactly what the
    // DC measures: seven-bit text (a higher byte may begin a double-byte
    // character) on a DC that neither scales widths nor adds spacing.
    // Nothing otherwise.
    std::optional<int> SummedWidth(std::string_view text) const {
        if (!summable_) return std::nullopt;
        int sum = 0;
        unsigned char bits = 0;
        for (const char c : text) {
            bits |= static_cast<unsigned char>(c);
            sum += CharWidth(c);
        }
        if (bits & 0x80) return std::nullopt;
        return sum;
    }
    // Width of one seven-bit character; only while SummedWidth answers.
    int CharWidth(char c) const { return widths_[static_cast<unsigned char>(c) & 0x7F]; }

private:
    // Width of the text and a blank as the DC measures it.
    int MeasuredWidth(std::string_view text) const;

    CDC* dc_;
    HFONT font_{};
    HGDIOBJ old_{};
    bool summable_ = false;
    std::array<int, 128> widths_{};
    mutable std::string padded_;  // kept between calls
};

}  // namespace vx
