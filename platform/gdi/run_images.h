// The coverage images of the text runs drawn last, kept by all that makes
// them: a chart draws the same labels at the same places at every paint,
// and rendering and composing their glyphs costs more than blending them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/font_coverage.h"
#include "platform/gdi/font_instance.h"
#include "platform/gdi/text_run.h"

namespace vxp::gdi::text {

// Where a run's glyphs go on the device: its first pen and the rectangle
// drawing may touch.
struct RunPlace {
    double originX = 0;
    double originY = 0;
    RECT limit{0, 0, 0, 0};
};

class RunImages {
public:
    static constexpr size_t kCapacity = 64;

    // The image kept for the run of that font at that place, or null.
    const font::CoverageMask* Find(const std::shared_ptr<font::FontInstance>& font, const TextRun& run,
                                   const RunPlace& place) const;
    // Keeps an image in place of the one kept longest once full; valid
    // until the next call.
    const font::CoverageMask& Keep(const std::shared_ptr<font::FontInstance>& font, const TextRun& run,
                                   const RunPlace& place, font::CoverageMask image);

private:
    struct Entry {
        // Compared by owner: an instance made later at the same address is
        // another font.
        std::weak_ptr<font::FontInstance> font;
        size_t hash = 0;
        std::vector<char32_t> codes;
        std::vector<int> pens;
        int extent = 0;
        RunPlace place;
        font::CoverageMask image;
    };

    std::vector<Entry> entries_;
    size_t next_ = 0;
};

// This thread's images.
RunImages& ThreadRunImages();

}  // namespace vxp::gdi::text
