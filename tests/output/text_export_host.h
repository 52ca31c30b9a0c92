// A host that exports charts as text through VXlaunchtextexport, playing
// the person in the "Export Text / Data" dialog, and compares the text with
// its golden copy in tests/golden/text_export/ (rewrite the copies with
// VX_UPDATE_GOLDEN=1).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/chart_host.h"
#include "frame/window_host.h"  // the system colour brushes made before handles are counted
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"

namespace vx::testing {

// What the person chooses; the dialog's defaults otherwise.
struct TextExportChoices {
    bool list = true;
    bool labels = true;
    int type = 0;              // Type 1 .. 3 as 0 .. 2
    bool comma = false;        // list delimiter
    bool pointRows = false;    // table order Points/Subsets
    bool maxPrecision = false;
    std::vector<int> subsets;  // "Selected Data" with these
    std::vector<int> points;
};

inline TextExportChoices Choices(bool list, bool labels, bool pointRows, int type = 0, bool maxPrecision = false) {
    TextExportChoices c;
    c.list = list;
    c.labels = labels;
    c.pointRows = pointRows;
    c.type = type;
    c.maxPrecision = maxPrecision;
    return c;
}

inline void SetLabels(NCLabelArray& labels, std::initializer_list<const char*> texts) {
    labels.RemoveAll();
    for (const char* text : texts) labels.Add(text);
}

// Plays the choices in an open dialog, without pressing Export.
inline void ChooseInTextExportDialog(HWND dialog, const TextExportChoices& c) {
    using vxp::testing::ClickDialogItem;
    if (!c.labels) ClickDialogItem(dialog, IDC_TEXTEXPORT_DATA);
    if (c.comma) ClickDialogItem(dialog, IDC_TEXTEXPORT_COMMA);
    if (!c.list) ClickDialogItem(dialog, IDC_TEXTEXPORT_TABLE);
    if (c.pointRows) ClickDialogItem(dialog, IDC_TEXTEXPORT_POINTSSUBSETS);
    if (c.type > 0) ClickDialogItem(dialog, IDC_TEXTEXPORT_TYPE1 + c.type);
    if (c.maxPrecision) ClickDialogItem(dialog, IDC_TEXTEXPORT_MAXPRECISION);
    if (c.subsets.empty() && c.points.empty()) return;
    ClickDialogItem(dialog, IDC_TEXTEXPORT_SELECTEDDATA);
    for (int s : c.subsets) SendDlgItemMessage(dialog, IDC_TEXTEXPORT_SUBSETS, LB_SETSEL, TRUE, s);
    for (int p : c.points) SendDlgItemMessage(dialog, IDC_TEXTEXPORT_POINTS, LB_SETSEL, TRUE, p);
}

class TextExportHost : public ChartHost {
protected:
    void TearDown() override {
        for (HWND chart : charts_) VXdestroy(chart);
        TakeClipboardText();
        vxp::testing::ResetDialogs();
        ChartHost::TearDown();
    }

    // A chart in the host window with modal dialogs.
    template <class Chart>
    Chart& NewChart(int type, HWND* handle = nullptr) {
        const HWND chart = VXcreate(type, WS_CHILD, &kChartRect, hostWindow, kChartId);
        charts_.push_back(chart);
        if (handle) *handle = chart;
        auto& object = static_cast<Chart&>(*vx::FindChart(chart));
        object.m_bModalDialogs = TRUE;
        return object;
    }

    // Answers the next dialog with the choices and Export.
    static void AnswerExport(const TextExportChoices& choices) {
        vxp::testing::ScriptDialog(
            [choices](HWND dialog) {
                ChooseInTextExportDialog(dialog, choices);
                vxp::testing::ClickDialogItem(dialog, IDOK);
            },
            {kTextExportDialogTemplate, std::nullopt});
    }

    // The CF_TEXT text on the clipboard, which is emptied.
    static std::string TakeClipboardText() {
        if (!OpenClipboard(HWND())) return {};
        std::string text;
        if (const HGLOBAL block = HGLOBAL(GetClipboardData(CF_TEXT))) {
            text = static_cast<const char*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        EmptyClipboard();
        CloseClipboard();
        return text;
    }

    // The text the chart exports to the clipboard with the choices.
    static std::string ExportToClipboard(HWND chart, const TextExportChoices& choices) {
        AnswerExport(choices);
        EXPECT_EQ(VXlaunchtextexport(chart, FALSE, nullptr), 1);
        return TakeClipboardText();
    }

    static std::string FileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void ExpectMatchesGoldenText(const std::string& name, const std::string& text) {
        const char* source = std::getenv("VX_SOURCE_DIR");
        if (!source) GTEST_SKIP() << "VX_SOURCE_DIR not set: no golden text to compare with";
        const std::string golden = std::string(source) + "/tests/golden/text_export/" + name + ".txt";
        if (const char* update = std::getenv("VX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::ofstream(golden, std::ios::binary) << text;
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; run with VX_UPDATE_GOLDEN=1";
        EXPECT_EQ(text, FileText(golden)) << name;
    }

private:
    std::vector<HWND> charts_;
};

}  // namespace vx::testing
