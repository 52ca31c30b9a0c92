#include "render/table_text_wrap.h"

namespace vx {

namespace {

class Wrapper {
public:
    Wrapper(std::string_view text, int available, const TextWidthFn& width)
        : text_(text), available_(available), width_(width) {}

    std::vector<TextLine> Run() {
        size_t i = lineStart_;
        for (;;) {
            if (i == text_.size()) {
                if (lineStart_ == i || Fits(i)) break;
                i = BreakLine(i);
                continue;
            }
            const char ch = text_[i];
            if (ch != ' ' && ch != '\n') {
                ++i;
            } else if (!Fits(i)) {
                i = BreakLine(i);
            } else if (ch == ' ') {
                lastBreak_ = i++;
            } else {
                EndLineAt(i, i + 1);
                i = lineStart_;
            }
        }
        lines_.push_back({int(lineStart_), int(text_.size() - lineStart_)});
        return lines_;
    }

private:
    bool Fits(size_t end) const { return width_(text_.substr(lineStart_, end - lineStart_)) < available_; }

    void EndLineAt(size_t end, size_t next) {
        lines_.push_back({int(lineStart_), int(end - lineStart_)});
        lineStart_ = next;
        lastBreak_ = kNoBreak;
    }

    // The line up to `end` is too wide: it ends at the last blank that
    // fitted, or inside its first word when none did.  A blank or new line
    // that starts a line no character fits in is a separator, never a
    // character of a line.  Returns where the scan goes on.
    size_t BreakLine(size_t end) {
        if (lastBreak_ != kNoBreak) {
            EndLineAt(lastBreak_, lastBreak_ + 1);
        } else if (end == lineStart_ && text_[end] == '\n') {
            EndLineAt(end, end + 1);
        } else if (end == lineStart_) {
            lineStart_ = end + 1;
        } else {
            size_t cut = lineStart_ + 1;
            while (cut + 1 <= end && Fits(cut + 1)) ++cut;
            EndLineAt(cut, cut);
        }
        return lineStart_;
    }

    static constexpr size_t kNoBreak = size_t(-1);
    std::string_view text_;
    int available_;
    const TextWidthFn& width_;
    size_t lineStart_ = 0;
    size_t lastBreak_ = kNoBreak;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> WrapTableText(std::string_view text, int available, const TextWidthFn& width) {
    return Wrapper(text, available, width).Run();
}

}  // namespace vx
