/*
 * Drives the colour and save-file dialogs without a person: each test queues answers, makes the
 * modal call, then looks at the caller's structure and at the record of what was shown. Answers
 * must be queued first, because the call returns only when its dialog is done. Cancel and failure
 * both return FALSE, and CommDlgExtendedError tells them apart.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialog_test_support.h"

namespace vxp::testing {
namespace {

using CommonDialogTest = DialogTest;

TEST_F(CommonDialogTest, ColourDialogIsAModalWindowOfItsOwnerAndAnswersOrCancels) {
    HWND owner = CreateTop();
    SetActiveWindow(owner);
    HWND otherSeen;
    // Only watches: when the owner loses activation, lParam carries the handle of the window
    // gaining it, which should be the dialog.
    On(owner, [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) otherSeen = HWND(static_cast<uint32_t>(lParam));
        return std::nullopt;
    });
    COLORREF custom[16] = {RGB(1, 2, 3)};
    CHOOSECOLOR choose{sizeof(CHOOSECOLOR), owner, HWND(), RGB(10, 20, 30), custom, CC_RGBINIT | CC_FULLOPEN, 0, nullptr, nullptr};
    AnswerNextColorDialog(RGB(200, 100, 50));
    ASSERT_TRUE(ChooseColor(&choose));
    EXPECT_EQ(choose.rgbResult, RGB(200, 100, 50));
    ASSERT_EQ(ColorDialogsShown().size(), 1u);
    EXPECT_EQ(ColorDialogsShown()[0].initial, RGB(10, 20, 30));
    EXPECT_EQ(ColorDialogsShown()[0].flags, static_cast<DWORD>(CC_RGBINIT | CC_FULLOPEN));
    EXPECT_EQ(ColorDialogsShown()[0].owner, owner);
    EXPECT_EQ(ColorDialogsShown()[0].customColors.at(0), RGB(1, 2, 3));
    EXPECT_TRUE(otherSeen);  // activation went to the dialog window
    EXPECT_NE(otherSeen, owner);
    // Once the dialog has closed, the owner must be active and enabled again, or the person could
    // not go on working in it.
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_TRUE(IsWindowEnabled(owner));

    AnswerNextColorDialog(std::nullopt);
    EXPECT_FALSE(ChooseColor(&choose));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_FALSE(ChooseColor(&choose));  // no answer queued: Cancel
    // Still the colour from the accepted call, since cancelling leaves the result alone.
    EXPECT_EQ(choose.rgbResult, RGB(200, 100, 50));
    choose.lStructSize = 12;
    EXPECT_FALSE(ChooseColor(&choose));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
    EXPECT_FALSE(ChooseColor(nullptr));
}

// One save attempt. The path is what the file buffer must hold afterwards, which on cancel or
// failure is the initial "*.wmf".
struct SaveCase {
    const char* name;
    const char* answer;  // null: cancel
    const char* defaultExtension;
    DWORD bufferSize;
    BOOL result;
    const char* path;
};

TEST_F(CommonDialogTest, SaveFileAddsTheDefaultExtensionAndBoundsTheCopy) {
    const SaveCase cases[] = {
        {"extension added", "/tmp/chart", "wmf", MAX_PATH, TRUE, "/tmp/chart.wmf"},
        {"extension kept", "/tmp/chart.emf", "wmf", MAX_PATH, TRUE, "/tmp/chart.emf"},
        {"a dot in a folder is no extension", "/tmp/a.b/chart", "wmf", MAX_PATH, TRUE, "/tmp/a.b/chart.wmf"},
        {"no default extension", "/tmp/chart", nullptr, MAX_PATH, TRUE, "/tmp/chart"},
        {"cancelled", nullptr, "wmf", MAX_PATH, FALSE, "*.wmf"},
        {"buffer too small", "/tmp/a-rather-long-name", "wmf", 8, FALSE, "*.wmf"},
    };
    // Label and pattern alternate, each ended by a null. The literal's own terminator supplies the
    // second null that closes the list, giving two pairs.
    static const char filter[] = "Metafile (*.wmf)\0*.wmf\0All files\0*.*\0";
    for (const SaveCase& c : cases) {
        char file[MAX_PATH] = "*.wmf";
        char title[16] = {};
        OPENFILENAME open{};
        open.lStructSize = sizeof(open);
        open.lpstrFilter = filter;
        open.lpstrFile = file;
        open.nMaxFile = c.bufferSize;
        open.lpstrFileTitle = title;
        open.nMaxFileTitle = sizeof(title);
        open.lpstrDefExt = c.defaultExtension;
        open.Flags = OFN_HIDEREADONLY;
        AnswerNextFileDialog(c.answer != nullptr ? std::optional<std::string>(c.answer) : std::nullopt);
        EXPECT_EQ(GetSaveFileName(&open), c.result) << c.name;
        EXPECT_STREQ(file, c.path) << c.name;
        if (c.result) {
            // The offset indexes the name after the last slash: 5 for "/tmp/chart.wmf", which
            // leaves "chart.wmf".
            EXPECT_STREQ(file + open.nFileOffset, std::strrchr(c.path, '/') + 1) << c.name;
            EXPECT_EQ(std::string(title), std::string(file + open.nFileOffset).substr(0, sizeof(title) - 1));
        }
    }
    ASSERT_FALSE(FileDialogsShown().empty());
    const user::FileDialogShown& shown = FileDialogsShown().front();
    EXPECT_EQ(shown.initialName, "*.wmf");
    EXPECT_EQ(shown.defaultExtension, "wmf");
    EXPECT_EQ(shown.flags, static_cast<DWORD>(OFN_HIDEREADONLY));
    ASSERT_EQ(shown.filter.size(), 2u);
    EXPECT_EQ(shown.filter[0], (std::pair<std::string, std::string>{"Metafile (*.wmf)", "*.wmf"}));
    // Holds the outcome of the latest dialog call, so the row with the 8-byte buffer has to stay
    // last in the table.
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
}

TEST_F(CommonDialogTest, OverwritingAnExistingFileIsConfirmedFirst) {
    std::string existing = BuildDirPath("overwrite_me.wmf");
    // Creates an empty file, because the prompt appears only for a path that exists.
    std::fclose(std::fopen(existing.c_str(), "w"));
    char file[MAX_PATH] = "";
    OPENFILENAME open{};
    open.lStructSize = sizeof(open);
    open.lpstrFile = file;
    open.nMaxFile = sizeof(file);
    open.Flags = OFN_OVERWRITEPROMPT;
    // Queued in the order they are used: the existing path raises the prompt, IDNO brings the file
    // dialog back, and the second path is then accepted. That file does not exist, so just one
    // message box is recorded.
    AnswerNextFileDialog(existing);
    AnswerNextMessageBox(IDNO);  // not that one: the person types another name
    AnswerNextFileDialog(BuildDirPath("fresh.wmf"));
    EXPECT_TRUE(GetSaveFileName(&open));
    EXPECT_EQ(std::string(file), BuildDirPath("fresh.wmf"));
    ASSERT_EQ(MessageBoxesShown().size(), 1u);
    EXPECT_NE(MessageBoxesShown()[0].text.find("already exists"), std::string::npos);
    // The same path again, this time confirmed, so one dialog is enough and the existing path is
    // returned.
    AnswerNextFileDialog(existing);
    AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(GetSaveFileName(&open));
    EXPECT_EQ(std::string(file), existing);
    std::remove(existing.c_str());
}

}  // namespace
}  // namespace vxp::testing
