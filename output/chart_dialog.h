// What the chart's export, print and text-export dialogs share: the
// placement on the screen, the keyboard hook that gives a modeless dialog
// the dialog keys in a host whose loop knows nothing of it, the help
// contexts of the dialog and its controls, the Help button and the
// closing rules of a modal and a modeless run.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/afx/wnd/dialog_window.h"

class RBaseEnt;

namespace vx {
// Centred across the screen with a third of the room left above it,
// without repainting.
void PlaceDialogOnScreen(CWnd& dialog);
}  // namespace vx

class CChartDialog : public CDialog {
public:
    // The object goes before the chart.  With bHookPassesChar the hook
    // offers WM_CHAR to the pre-translation too.
    CChartDialog(UINT nIDTemplate, CWnd* pParentWnd, RBaseEnt* pChart, UINT nHelpContext, bool bHookPassesChar);
    // A modeless dialog still open when the chart goes is closed here, so
    // that its hook and help contexts go with it.
    ~CChartDialog() override;

    BOOL m_bModal = TRUE;  // run by DoModal: closing ends the run
    // Set while the dialog's own message box or file dialog is open: a
    // modeless dialog then stays open when it loses the activation.
    BOOL m_bBusy = FALSE;

    void OnCancel() override;
    // The hook this dialog installed, null when none is.
    HHOOK KeyboardHook() const { return m_hKeyboardHook; }

protected:
    // The framework's initialisation, the hook and the placement; the
    // derived OnInitDialog starts with it.
    BOOL InitChartDialog();
    void PlaceOnScreen() { vx::PlaceDialogOnScreen(*this); }
    // The dialog and the controls under the dialog's help context while it
    // is open; the Help button hidden when the chart has no help.
    void RegisterHelpContexts(std::initializer_list<WORD> controls, WORD helpButton);
    // All the dialog's controls.
    void RegisterHelpContexts(WORD helpButton);
    // WinHelp on the owner with the chart's help file and the context.
    void ShowHelp();
    // After a modeless OK did its work.
    void CloseAfterExport();

    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();

    RBaseEnt* m_pChart;

private:
    void AddHelpContext(HWND window);
    void HideHelpButton(WORD helpButton);
    void RemoveHelpContexts();
    void RemoveKeyboardHook();

    UINT m_nHelpContext;
    bool m_bHookPassesChar;
    HHOOK m_hKeyboardHook{};
    std::vector<HWND> m_helpWindows;

    DECLARE_MESSAGE_MAP()
};
