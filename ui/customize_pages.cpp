#include "ui/customize_pages.h"

#include "ui/color_page.h"
#include "ui/font_page.h"

namespace vx {

namespace {

constexpr int kFontPage = 2934;
constexpr int kColorPage = 2935;

// Each page joins here as it is built.
std::unique_ptr<CChartPage> MakeCustomizePage(const RBaseEnt& chart, int nPageId) {
    switch (nPageId) {
        case kFontPage: return std::make_unique<CFontPage>(chart);
        case kColorPage: return std::make_unique<CColorPage>(chart);
        default: return nullptr;
    }
}

}  // namespace

CustomizePageMaker& CustomizePageFactory() {
    static CustomizePageMaker maker = MakeCustomizePage;
    return maker;
}

}  // namespace vx
