/*
 * Exercises dialogs from reading a template, through modal and modeless runs, to failures and
 * stale handles. A modal call does not return until the dialog has ended, so such tests queue a
 * script with ScriptDialog before RunFixture, and the script plays the user from inside the run.
 * Scripts pass their findings out through captured locals, which are checked after the run. The
 * dialog procedure's behaviour is steered by the hooks in Log(), and DialogTest resets these
 * between tests and checks that nothing leaked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_test_support.h"

namespace vxp::testing {
namespace {

using DialogTemplateTest = DialogTest;

TEST_F(DialogTemplateTest, BytesReadBackAsWrittenAndCutBytesAreRefused) {
    DialogTemplate written = FixtureTemplate();
    std::vector<BYTE> bytes = DialogTemplateBytes(written);
    std::optional<DialogTemplate> read = ReadDialogTemplate(bytes.data(), bytes.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->caption, "Fixture");
    EXPECT_EQ(read->face, "Arial");
    EXPECT_EQ(read->pointSize, 8);
    // Stops the test on a mismatch, since the loop indexes both vectors by the written count.
    ASSERT_EQ(read->controls.size(), written.controls.size());
    for (size_t i = 0; i < written.controls.size(); ++i) {
        EXPECT_EQ(read->controls[i].className, written.controls[i].className);
        EXPECT_EQ(read->controls[i].text, written.controls[i].text);
        EXPECT_EQ(read->controls[i].id, written.controls[i].id);
        EXPECT_EQ(read->controls[i].style, written.controls[i].style);
        EXPECT_EQ(read->controls[i].cx, written.controls[i].cx);
    }
    // Cuts at nothing, inside the start, at half and one byte short of the end. A cut template
    // must be refused as a whole, not read as a dialog with fewer controls.
    for (size_t cut : {size_t(0), size_t(10), size_t(20), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(ReadDialogTemplate(bytes.data(), cut)) << cut;
}

TEST_F(DialogTemplateTest, DialogUnitsFollowTheTemplateFont) {
    // The template's 8 points come to 8 * 96 / 72 = 10.67 pixels at 96 dpi, rounded to 11. The
    // minus sign asks for that character height rather than the cell height.
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint32(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    // The font has to be out of the device context before it is deleted. TearDown compares the
    // numbers of live contexts and GDI objects, so both must go.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    // The average width of the 52 letters, rounded to the nearest pixel. A width of 286 gives 286
    // / 26 = 11, twice the average of 5.5, and (11 + 1) / 2 = 6.
    int baseX = (extent.cx / 26 + 1) / 2;
    int baseY = metrics.tmHeight;

    HWND dialog = CreateDialogParam(module_, MAKEINTRESOURCE(kFixtureTemplate), HWND(), &FixtureProc, 0);
    ASSERT_TRUE(dialog);
    struct Case {
        RECT units;
    };
    // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY; adding 2 or 4
    // rounds to nearest. With baseX 6, 7 units are (42 + 2) / 4 = 11 pixels. The first case maps
    // to the base values themselves.
    for (Case c : {Case{{0, 0, 4, 8}}, Case{{40, 5, 120, 17}}, Case{{7, 140, 57, 154}}}) {
        RECT mapped = c.units;
        ASSERT_TRUE(MapDialogRect(dialog, &mapped));
        EXPECT_EQ(mapped.left, (c.units.left * baseX + 2) / 4);
        EXPECT_EQ(mapped.top, (c.units.top * baseY + 4) / 8);
        EXPECT_EQ(mapped.right, (c.units.right * baseX + 2) / 4);
        EXPECT_EQ(mapped.bottom, (c.units.bottom * baseY + 4) / 8);
    }
    RECT edit;
    GetWindowRect(GetDlgItem(dialog, kEdit), &edit);
    POINT topLeft{edit.left, edit.top};
    ScreenToClient(dialog, &topLeft);
    // The template puts the edit at 40,5 with size 80 by 12, so its far corner is 120,17. Since 40
    // and 120 are multiples of four, the width does not depend on rounding.
    RECT expected{40, 5, 120, 17};
    MapDialogRect(dialog, &expected);
    EXPECT_EQ(topLeft.x, expected.left);
    EXPECT_EQ(topLeft.y, expected.top);
    EXPECT_EQ(edit.right - edit.left, expected.right - expected.left);
    RECT client;
    GetClientRect(dialog, &client);
    // The template's 220 by 160 units give the client area; caption and frame are added around it.
    RECT whole{0, 0, 220, 160};
    MapDialogRect(dialog, &whole);
    EXPECT_EQ(client.right, whole.right);
    EXPECT_EQ(client.bottom, whole.bottom);
    // The dialog hands its own font to its controls, so both report the same handle.
    EXPECT_EQ(SendMessage(GetDlgItem(dialog, kEdit), WM_GETFONT, 0, 0), SendMessage(dialog, WM_GETFONT, 0, 0));
    DestroyWindow(dialog);
}

// The owner is enabled as the dialog ends, so the activation goes straight
// back to it, not to another window on top.
TEST_F(DialogTest, ModalRunDisablesTheOwnerAndGivesActivationBack) {
    HWND owner = CreateTop();
    SetActiveWindow(owner);
    // Created after the owner, this window is the other candidate for activation when the dialog
    // goes away.
    const HWND other = CreateTop();
    // Starts as true so that a script that never ran makes the check after the run fail.
    bool ownerEnabledDuringRun = true;
    HWND activeDuringRun;
    HWND activeOnEnding{};
    ScriptDialog([&](HWND dialog) {
        ownerEnabledDuringRun = IsWindowEnabled(owner) != FALSE;
        activeDuringRun = GetActiveWindow();
        EXPECT_EQ(activeDuringRun, dialog);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));  // the first tab stop
        ClickDialogItem(dialog, IDOK);
        // Read inside the script, straight after the click and before RunFixture returns, to catch
        // the activation at the moment the dialog ends.
        activeOnEnding = GetActiveWindow();
    });
    EXPECT_EQ(RunFixture(owner), IDOK);
    EXPECT_TRUE(IsWindow(other));
    EXPECT_EQ(activeOnEnding, owner);
    EXPECT_FALSE(ownerEnabledDuringRun);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    ASSERT_EQ(DialogsShown().size(), 1u);
    EXPECT_EQ(DialogsShown()[0].templateId, kFixtureTemplate);
    EXPECT_EQ(DialogsShown()[0].caption, "Fixture");
}

TEST_F(DialogTest, TabAndShiftTabVisitTheTabStopsInOrder) {
    std::vector<int> forward;
    std::vector<int> backward;
    ScriptDialog([&](HWND dialog) {
        // The focus is noted before Tab is pressed, so ten entries are the starting control and
        // nine moves. The tenth Tab wraps round to the edit, where the backward walk begins.
        for (int i = 0; i < 10; ++i) {
            forward.push_back(GetDlgCtrlID(GetFocus()));
            PressKeys({VK_TAB});
        }
        for (int i = 0; i < 3; ++i) {
            PressWithShift(VK_TAB);
            backward.push_back(GetDlgCtrlID(GetFocus()));
        }
        (void)dialog;
    });
    RunFixture();
    // The radio buttons appear once, since only the first has WS_TABSTOP. The label and the group
    // box have none and are skipped.
    EXPECT_EQ(forward, (std::vector<int>{kEdit, kCheck, kRadioA, kList, kCombo, kScroll, kSwatchCombo, kSwatchButton,
                                         IDOK, IDCANCEL}));
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL, IDOK, kSwatchButton}));  // from the first, wrapped
}

TEST_F(DialogTest, KeysAndCloseEndTheDialog) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        INT_PTR result;
    };
    const Case cases[] = {
        {"Enter presses the default button", [](HWND) { PressKeys({VK_RETURN}); }, IDOK},
        {"Esc cancels", [](HWND) { PressKeys({VK_ESCAPE}); }, IDCANCEL},
        {"WM_CLOSE cancels", [](HWND d) { SendMessage(d, WM_CLOSE, 0, 0); }, IDCANCEL},
        {"Enter on a focused push button presses it",
         [](HWND d) {
             // With the focus on Cancel, Enter must press that button although OK is the default
             // one.
             SetFocus(GetDlgItem(d, IDCANCEL));
             PressKeys({VK_RETURN});
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        // A fresh log for each case keeps records and hooks from one run out of the next.
        Log() = FixtureLog{};
        ScriptDialog(c.act);
        EXPECT_EQ(RunFixture(), c.result) << c.name;
    }
}

TEST_F(DialogTest, MnemonicOfACheckBoxTogglesItAndALabelsMovesToTheNextControl) {
    UINT check = 0;
    HWND focusAfterLabel;
    ScriptDialog([&](HWND dialog) {
        SetFocus(GetDlgItem(dialog, kCheck));
        KeyDown(VK_MENU);
        PressKeys({'C'});
        KeyUp(VK_MENU);
        RunUntilIdle();
        check = IsDlgButtonChecked(dialog, kCheck);
        // Focus goes to OK first, so that the later arrival at the edit can only come from the
        // mnemonic.
        SetFocus(GetDlgItem(dialog, IDOK));
        KeyDown(VK_MENU);
        // The "&Name:" label cannot take the focus itself and passes it to the control that
        // follows it in the template, the edit.
        PressKeys({'N'});
        KeyUp(VK_MENU);
        RunUntilIdle();
        focusAfterLabel = GetFocus();
        EXPECT_EQ(focusAfterLabel, GetDlgItem(dialog, kEdit));
    });
    RunFixture();
    EXPECT_EQ(check, BST_CHECKED);
}

TEST_F(DialogTest, ArrowKeysMoveAndCheckWithinTheRadioGroup) {
    std::vector<std::vector<UINT>> states;
    ScriptDialog([&](HWND dialog) {
        SetFocus(GetDlgItem(dialog, kRadioA));
        // With focus on A and nothing checked, Down checks B, Right checks C, Down wraps to A and
        // Up wraps back to C. The group runs from the WS_GROUP on A up to the one on the list box.
        for (int key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_UP}) {
            PressKeys({key});
            states.push_back({IsDlgButtonChecked(dialog, kRadioA), IsDlgButtonChecked(dialog, kRadioB),
                              IsDlgButtonChecked(dialog, kRadioC)});
        }
    });
    RunFixture();
    EXPECT_EQ(states, (std::vector<std::vector<UINT>>{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}}));
}

TEST_F(DialogTest, EndDialogInsideInitDialogReturnsItsResultWithoutShowing) {
    for (INT_PTR result : {INT_PTR(1109), INT_PTR(1015), INT_PTR(1016), INT_PTR(59904)}) {
        Log() = FixtureLog{};
        // The result is captured by value, and EndDialog runs before the dialog is shown. The run
        // must return the number unchanged, even when it is no standard button id.
        Log().onInit = [result](HWND dialog) {
            EndDialog(dialog, result);
            return TRUE;
        };
        EXPECT_EQ(RunFixture(), result);
    }
    // The record lists dialogs that were shown, so runs that ended during initialisation leave no
    // entry.
    EXPECT_TRUE(DialogsShown().empty());
}

TEST_F(DialogTest, WithoutAScriptTheCancelPathRunsAfterInitDialog) {
    // No script is queued, yet the run ends by itself, through a Cancel click that reaches
    // FixtureProc as a user's would.
    EXPECT_EQ(RunFixture(), IDCANCEL);
    auto init = std::find(Log().messages.begin(), Log().messages.end(), UINT(WM_INITDIALOG));
    ASSERT_NE(init, Log().messages.end());
    EXPECT_TRUE(std::any_of(Log().commands.begin(), Log().commands.end(),
                            [](const Notification& n) { return n.id == IDCANCEL && n.code == BN_CLICKED; }));
}

TEST_F(DialogTest, ADialogThatIgnoresCancelIsStillEnded) {
    DialogTemplate t = FixtureTemplate();
    std::vector<BYTE> bytes = DialogTemplateBytes(t);
    // Answers WM_INITDIALOG and nothing else, so a Cancel command never leads to EndDialog here.
    // The run must still return instead of waiting for good.
    auto ignoring = [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG; };
    EXPECT_EQ(DialogBoxIndirectParam(module_, reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), HWND(), ignoring, 0),
              IDCANCEL);
}

TEST_F(DialogTest, FailuresGiveMinusOne) {
    FailNextDialogCreation();
    EXPECT_EQ(RunFixture(), -1);
    EXPECT_EQ(RunFixture(), IDCANCEL);  // the switch fails one creation only
    // No template is registered under 999, so there is nothing to create a dialog from.
    EXPECT_EQ(DialogBoxParam(module_, MAKEINTRESOURCE(999), HWND(), &FixtureProc, 0), -1);
    // A dialog destroyed during its own initialisation counts as a failed creation, unlike one
    // destroyed later by a script, which gives IDCANCEL.
    Log().onInit = [](HWND dialog) {
        DestroyWindow(dialog);
        return FALSE;
    };
    EXPECT_EQ(RunFixture(), -1);
}

TEST_F(DialogTest, AScriptMayDestroyTheDialogOrAControlInAHandler) {
    ScriptDialog([](HWND dialog) { DestroyWindow(dialog); });
    EXPECT_EQ(RunFixture(), IDCANCEL);
    // The check box is destroyed while its own click is still being handled. The dialog has to
    // survive that and still accept OK.
    Log().onCommand = [](HWND dialog, int id, int code) {
        if (id == kCheck && code == BN_CLICKED) DestroyWindow(GetDlgItem(dialog, kCheck));
    };
    ScriptDialog([](HWND dialog) {
        ClickDialogItem(dialog, kCheck);
        EXPECT_FALSE(GetDlgItem(dialog, kCheck));
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(RunFixture(), IDOK);
}

TEST_F(DialogTest, AMessageBoxInsideAScriptIsAnswered) {
    int answer = 0;
    ScriptDialog([&](HWND dialog) {
        // The answer must be set up beforehand, because MessageBox does not return until it has
        // one.
        AnswerNextMessageBox(IDNO);
        answer = MessageBox(dialog, "Replace?", "Fixture", MB_YESNO);
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(RunFixture(), IDOK);
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(MessageBoxesShown().size(), 1u);
}

TEST_F(DialogTest, ScriptsAreMatchedByTemplateOrCaption) {
    std::vector<std::string> ran;
    // This script is queued first but asks for template 999, so it must neither run nor hold up
    // the one behind it.
    ScriptDialog([&](HWND) { ran.push_back("other"); }, DialogMatch{999, std::nullopt});
    ScriptDialog([&](HWND dialog) {
        ran.push_back("fixture");
        ClickDialogItem(dialog, IDOK);
    }, DialogMatch{std::nullopt, "Fixture"});
    EXPECT_EQ(RunFixture(), IDOK);
    EXPECT_EQ(ran, std::vector<std::string>{"fixture"});
}

TEST_F(DialogTest, ModelessDialogNavigatesThroughIsDialogMessage) {
    HWND owner = CreateTop();
    HWND dialog = CreateDialogParam(module_, MAKEINTRESOURCE(kFixtureTemplate), owner, &FixtureProc, 0);
    ASSERT_TRUE(dialog);
    // The template has no WS_VISIBLE, so a modeless dialog stays hidden until it is shown
    // explicitly.
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(FindDialog(kFixtureTemplate), dialog);
    EXPECT_EQ(FindDialogByCaption("Fixture"), dialog);
    EXPECT_EQ(DialogsOwnedBy(owner), std::vector<HWND>{dialog});
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));
    // A Tab message built by hand and aimed at the focused edit. IsDialogMessage returns TRUE
    // because it used the key itself, moving the focus to the check box.
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessage(dialog, &tab));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCheck));
    // The owner is not part of the dialog, so its messages are left for normal dispatch.
    MSG elsewhere{owner, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(IsDialogMessage(dialog, &elsewhere));
    EXPECT_TRUE(EndDialog(dialog, IDOK));  // a modeless dialog is only hidden
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowVisible(dialog));
    DestroyWindow(dialog);
    EXPECT_EQ(LiveDialogs(), dialogsBefore_);
}

// Globals, because a hook procedure is a plain function with no argument for caller data. The
// count is set back to zero by the test that uses it.
int olderHookCalls = 0;
HHOOK olderHook;
// Counts the call and passes it on, so that the other hooks in the chain still run.
LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM lParam) {
    ++olderHookCalls;
    return CallNextHookEx(olderHook, code, wParam, lParam);
}

TEST_F(DialogTest, NestedModalRunsKeepNavigationAndTheHooksInstalledBefore) {
    olderHookCalls = 0;
    olderHook = SetWindowsHookEx(WH_GETMESSAGE, &CountingHook, HINSTANCE(), 0);
    INT_PTR inner = 0;
    HWND focusAfterInner;
    ScriptDialog([&](HWND outer) {
        // Queued from within the outer script, just before the inner run that it has to end.
        ScriptDialog([](HWND dialog) { ClickDialogItem(dialog, IDOK); });
        inner = RunFixture(outer);
        EXPECT_EQ(GetActiveWindow(), outer);
        SetFocus(GetDlgItem(outer, kEdit));
        // The inner run is over by now, so this Tab works only if its end left the outer dialog's
        // navigation in place.
        PressKeys({VK_TAB});
        focusAfterInner = GetFocus();
        EXPECT_EQ(focusAfterInner, GetDlgItem(outer, kCheck));
        ClickDialogItem(outer, IDOK);
    });
    EXPECT_EQ(RunFixture(), IDOK);
    EXPECT_EQ(inner, IDOK);
    EXPECT_GT(olderHookCalls, 0);
    // A hook left installed would go on counting in later tests.
    UnhookWindowsHookEx(olderHook);
}

TEST_F(DialogTest, CallsOnStaleOrForeignHandlesFail) {
    // A live window that is no dialog, next to a handle whose window is gone: the dialog calls
    // must refuse both.
    HWND top = CreateTop();
    HWND stale = CreateTop();
    DestroyWindow(stale);
    EXPECT_FALSE(EndDialog(top, IDOK));
    EXPECT_FALSE(EndDialog(stale, IDOK));
    RECT rect{0, 0, 4, 8};
    EXPECT_FALSE(MapDialogRect(top, &rect));
    // The null message is harmless only if the stale handle is refused before the message is read.
    EXPECT_FALSE(IsDialogMessage(stale, nullptr));
    EXPECT_EQ(SendDlgItemMessage(stale, kEdit, WM_GETTEXTLENGTH, 0, 0), 0);
    char buffer[8] = "x";
    EXPECT_EQ(GetDlgItemText(stale, kEdit, buffer, sizeof(buffer)), 0u);
    // The buffer held "x", so a failed call must still write an empty string.
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(CheckDlgButton(stale, kCheck, BST_CHECKED));
    EXPECT_FALSE(GetNextDlgTabItem(stale, HWND(), FALSE));
}

// Drops WM_NCDESTROY, the last message a window gets, and passes the rest on. The dialog's
// original procedure therefore never learns that way that its window has gone.
LRESULT CALLBACK SwallowingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCDESTROY ? 0 : DefDlgProc(hwnd, message, wParam, lParam);
}

TEST_F(DialogTest, ASubclassThatKeepsNcDestroyLeavesNoDialogBehind) {
    HWND dialog = CreateDialogParam(module_, MAKEINTRESOURCE(kFixtureTemplate), HWND(), &FixtureProc, 0);
    SetWindowLongPtr(dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SwallowingProc));
    DestroyWindow(dialog);
    EXPECT_EQ(LiveDialogs(), dialogsBefore_);
    EXPECT_FALSE(EndDialog(dialog, IDOK));
}

TEST_F(DialogTest, ItemCallsReachControlsById) {
    HWND dialog = CreateDialogParam(module_, MAKEINTRESOURCE(kFixtureTemplate), HWND(), &FixtureProc, 0);
    // The value travels as UINT; TRUE for signed makes it the text "-42" and reads it back as
    // such.
    EXPECT_TRUE(SetDlgItemInt(dialog, kEdit, static_cast<UINT>(-42), TRUE));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog, kEdit, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    // Text with a trailing letter is not a whole number. The flag was TRUE from the read before,
    // so FALSE shows that this call set it.
    SetDlgItemText(dialog, kEdit, "12x");
    GetDlgItemInt(dialog, kEdit, &ok, TRUE);
    EXPECT_FALSE(ok);
    // Four bytes take three characters and the terminator, and the return value leaves the
    // terminator out.
    char cut[4];
    SetDlgItemText(dialog, kEdit, "abcdef");
    EXPECT_EQ(GetDlgItemText(dialog, kEdit, cut, sizeof(cut)), 3u);
    EXPECT_STREQ(cut, "abc");
    CheckRadioButton(dialog, kRadioA, kRadioC, kRadioB);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), 1u);
    // DM_GETDEFID puts a flag in the high word, so only the low word is compared with the id.
    EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), IDOK);
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace vxp::testing
