#include "ui/customize_pages.h"

namespace vx {

namespace {

// Each page joins here as it is built.
std::unique_ptr<CChartPage> MakeCustomizePage(const RBaseEnt&, int) { return nullptr; }

}  // namespace

CustomizePageMaker& CustomizePageFactory() {
    static CustomizePageMaker maker = MakeCustomizePage;
    return maker;
}

}  // namespace vx
