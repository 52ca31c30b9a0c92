/*
 * Runs the colour and file dialogs without a user: an answer is queued, DoModal consumes it, and
 * the test reads both the object's results and the record of what was shown. A run without a
 * queued answer ends as cancelled. The fixture resets the shared testing state around each test,
 * so answers and records do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/winapp.h"
#include "platform/afx/wnd/common_dialogs.h"
#include "platform/testing/dialog_testing.h"

namespace {

using namespace vxp::testing;

// An owner that looks at whoever takes the activation from it, as the
// library's chart does while its colour dialog runs.
class Owner : public CWnd {
public:
    BOOL CreateTop() {
        return CreateEx(0, "#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, HWND(), HMENU());
    }
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL) {
        // IsKindOf can only succeed if the other window maps to the CColorDialog object itself and
        // not to a plain CWnd wrapper.
        if (nState == WA_INACTIVE && pWndOther != nullptr) lostToColorDialog = pWndOther->IsKindOf(RUNTIME_CLASS(CColorDialog));
    }
    bool lostToColorDialog = false;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

class CommonDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ResetDialogs();
    }
    void TearDown() override {
        Reset();
        ResetDialogs();
        EXPECT_EQ(LiveDialogs(), 0u);
    }
    CWinApp app_{"Chart Studio"};
};

TEST_F(CommonDialogsTest, ColorDialogIsRecognisedByTheOwnerWhileItRuns) {
    Owner owner;
    ASSERT_TRUE(owner.CreateTop());
    // The owner must hold the activation first, or it would have none to lose to the dialog.
    owner.SetActiveWindow();
    CColorDialog dialog(RGB(1, 2, 3), CC_FULLOPEN, &owner);
    AnswerNextColorDialog(RGB(9, 8, 7));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(9, 8, 7));
    EXPECT_TRUE(owner.lostToColorDialog);
    EXPECT_EQ(ColorDialogsShown().back().initial, RGB(1, 2, 3));
    EXPECT_EQ(ColorDialogsShown().back().owner, owner.GetSafeHwnd());
    // The handle is gone after the run, and the same object can be run again.
    EXPECT_FALSE(dialog.GetSafeHwnd());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // nobody answers
    owner.DestroyWindow();
}

TEST_F(CommonDialogsTest, FileDialogFiltersWithOrWithoutTheClosingBars) {
    // Both spellings must give two pairs; the closing bars may not add an empty third.
    for (const char* filter : {"Metafile (*.wmf)|*.wmf|All files (*.*)|*.*||", "Metafile (*.wmf)|*.wmf|All files (*.*)|*.*"}) {
        CFileDialog dialog(FALSE, "wmf", "*.wmf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
        // The answer has no extension, so the default one is appended: graph becomes graph.wmf.
        AnswerNextFileDialog(std::string("/tmp/no-such-folder-here/graph"));
        EXPECT_EQ(dialog.DoModal(), IDOK) << filter;
        EXPECT_EQ(dialog.GetPathName(), "/tmp/no-such-folder-here/graph.wmf");
        EXPECT_EQ(dialog.GetFileName(), "graph.wmf");
        EXPECT_EQ(dialog.GetFileExt(), "wmf");
        const vxp::user::FileDialogShown& shown = FileDialogsShown().back();
        ASSERT_EQ(shown.filter.size(), 2u) << filter;
        EXPECT_EQ(shown.filter[1].second, "*.*");
        EXPECT_EQ(shown.initialName, "*.wmf");
        EXPECT_TRUE(shown.save);
    }
    CFileDialog cancelled(FALSE, "wmf");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPathName(), "");
}

}  // namespace
