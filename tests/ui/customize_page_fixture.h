// A chart in the recording host with its customization sheet open,
// modeless, at one page: the page is a real window of the sheet, driven by
// the input a person gives.
#pragma once

#include <gtest/gtest.h>

#include "frame/window_host.h"
#include "platform/testing/dialog_testing.h"
#include "ui/prop_page.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"

namespace vx::testing {

class CustomizePageTest : public WindowHost {
protected:
    void TearDown() override {
        vxp::testing::ResetDialogs();
        WindowHost::TearDown();
    }

    // The sheet of `chart` opened at page nPageId (2930-2937).
    template <class Page>
    Page* OpenAt(RBaseEnt& chart, int nPageId) {
        chart.m_bModalDialogs = FALSE;
        chart.m_nCustomizeStartPage = nPageId;
        chart.LaunchCustomize();
        vxp::testing::RunUntilIdle();
        sheet = chart.m_pCustomizeSheet ? chart.m_pCustomizeSheet->GetSafeHwnd() : HWND();
        if (!sheet) return nullptr;
        // The start page counts the pages of the rule, also those the
        // factory does not make yet: the page is found by its kind.
        CPropSheet& object = *chart.m_pCustomizeSheet;
        for (int i = 0; i < object.GetPageCount(); ++i) {
            auto* page = dynamic_cast<Page*>(object.GetPage(i));
            if (!page) continue;
            if (object.GetActivePage() != page) object.SetActivePage(page);
            vxp::testing::RunUntilIdle();
            pageWindow = page->GetSafeHwnd();
            return page;
        }
        return nullptr;
    }

    HWND Item(int id) const { return GetDlgItem(pageWindow, id); }

    // The sheet's Apply Now: the active page applies.
    void ApplyNow() {
        const HWND button = GetDlgItem(sheet, ID_APPLY_NOW);
        SendMessage(sheet, WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, BN_CLICKED), LPARAM(button.value));
        vxp::testing::RunUntilIdle();
    }

    HWND sheet{};
    HWND pageWindow{};
};

}  // namespace vx::testing
