/*
 * Chooses the page class for a page id and a kind of chart, and gives access to the function that
 * does so. Callers take the maker from CustomizePageFactory and call it with the chart and the id;
 * the default maker switches on the id first and on the object type second. A null result means
 * that the kind has no such page, so callers have to test for it.
 */
#include "ui/customize_pages.h"

#include "frame/rbase_ent.h"
#include "ui/axis_page.h"
#include "ui/color_page.h"
#include "ui/font_page.h"
#include "ui/general_3d_page.h"
#include "ui/general_page.h"
#include "ui/pie_general_page.h"
#include "ui/plot_page.h"
#include "ui/points_page.h"
#include "ui/proppg10.h"
#include "ui/slices_page.h"
#include "ui/style_page.h"
#include "ui/subsets_page.h"
#include "vxgraphs.h"

namespace vx {

namespace {

constexpr int kGeneralPage = 2930, kPlotPage = 2931, kSubsetsPage = 2932, kPointsPage = 2933;
constexpr int kFontPage = 2934;
constexpr int kColorPage = 2935;
constexpr int kStylePage = 2936;
constexpr int kAxisPage = 2937;

// Each page joins here as it is built.
std::unique_ptr<CChartPage> MakeCustomizePage(const RBaseEnt& chart, int nPageId) {
    const WORD type = chart.m_wObjectType;
    const bool graph2d = type == VXOT_GRAPH || type == VXOT_SGRAPH || type == VXOT_PGRAPH;
    switch (nPageId) {
        case kGeneralPage:
            if (graph2d) return std::make_unique<CGeneralPage>();
            if (type == VXOT_PIECHART) return std::make_unique<CPieGeneralPage>();
            if (type == VXOT_SGRAPH3D) return std::make_unique<CGeneral3DPage>();
            return nullptr;
        // The pie chart's Slices page and the 3D chart's More page take the
        // Plot page's id.
        case kPlotPage:
            if (graph2d) return std::make_unique<CPlotPage>();
            if (type == VXOT_PIECHART) return std::make_unique<CSlicesPage>();
            if (type == VXOT_SGRAPH3D) return std::make_unique<Proppg10>();
            return nullptr;
        case kSubsetsPage: return graph2d ? std::make_unique<CSubsetsPage>() : nullptr;
        case kPointsPage: return type == VXOT_GRAPH ? std::make_unique<CPointsPage>() : nullptr;
        // The Font, Color and Style pages are made for every kind of chart, so they need no type
        // test.
        case kFontPage: return std::make_unique<CFontPage>(chart);
        case kColorPage: return std::make_unique<CColorPage>(chart);
        case kStylePage: return std::make_unique<CProppg11>(chart);
        case kAxisPage: return graph2d ? std::make_unique<CPropPg12>(chart) : nullptr;
        default: return nullptr;
    }
}

}  // namespace

CustomizePageMaker& CustomizePageFactory() {
    // Made on the first call and kept from then on. Since a reference to it is returned, assigning
    // another maker changes what all later calls use.
    static CustomizePageMaker maker = MakeCustomizePage;
    return maker;
}

}  // namespace vx
