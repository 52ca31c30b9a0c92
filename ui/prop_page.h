// What every page of the customization sheet does: it loads its controls
// from the chart's values in use each time it becomes the active page,
// marks itself changed on a click, selection change or edit, and on leaving
// writes its controls into the chart's user set (the host set while the
// chart keeps no user set), refreshes the rest of the user set from what is
// shown and redraws the chart.  A page says only what its controls are.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/afx/wnd/property_sheet.h"
#include "ui/page_controls.h"

class RBaseEnt;

// The help context of the controls first..last of a page.
struct PageControlHelp {
    int first;
    int last;
    WORD context;
};

class CChartPage : public CPropertyPage {
    DECLARE_DYNAMIC(CChartPage)
public:
    // nHelpContext: the context of the page and its controls.
    CChartPage(UINT nIDTemplate, WORD nHelpContext);
    ~CChartPage() override;

    RBaseEnt* m_pChart = nullptr;  // set by the sheet before the page is added; not owned
    BOOL m_bChanged = FALSE;       // edits not applied yet

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // A page's help contexts by chart kind.
    struct KindContexts {
        WORD graph, pie, scientificOrPolar, surface;
    };
    static WORD HelpContextOf(const RBaseEnt& chart, const KindContexts& contexts);

    // The title font for a chart character set other than 0: "simsun" for
    // the character sets 134 and 136, else "MS Sans Serif"; null for 0.
    static HFONT CreateTitleFont(int nCharSet);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Fills the lists and gives option groups their menu visibility.
    virtual void InitControls() {}
    // Loads every control from the chart's values in use.
    virtual void LoadControls() {}
    // FALSE keeps the page active and writes nothing; the page has told the
    // person why.
    virtual bool ControlsValid() { return true; }
    // Writes the controls: the settings that exist once directly, each
    // triple into the target that UserSetTarget() names.
    virtual void ApplyControls() {}
    // The pages whose changes take effect at once mark nothing.
    virtual bool MarksChanges() const { return true; }
    // The General pages: their title edits take the title font.
    virtual bool HasTitleEdits() const { return false; }
    // The pages that write only settings without host and user copies
    // leave the settings sets alone when they apply.
    virtual bool WritesSettingsSets() const { return true; }
    virtual bool WritesSubsetSelection() const { return false; }
    virtual bool WritesPointSelection() const { return false; }
    // The controls that take a help context of their own; none listed: all
    // of them take the page's.
    virtual std::span<const PageControlHelp> ControlHelpContexts() const { return {}; }

    // TRUE: the page writes the user values; FALSE: the chart keeps no user
    // set and the page writes the host values.
    bool UserSetTarget() const;
    // A triple's new value: in use, and in the target that UserSetTarget()
    // names, so that the user set taken from what is shown keeps it.
    template <class T>
    void WriteSetting(T& host, T& user, T& inUse, const T& value) const {
        inUse = value;
        (UserSetTarget() ? user : host) = value;
    }
    // A triple chosen by a radio group: the checked button's offset, or the
    // value in use when none is checked.
    void WriteChoice(vx::page::RadioGroup group, int& host, int& user, int& inUse) const {
        WriteSetting(host, user, inUse, vx::page::CheckedRadio(m_hWnd, group, inUse));
    }
    // A popup-menu visibility (VXMV_HIDE, VXMV_SHOW, VXMV_GRAY) for an
    // option group: its controls, the group box among them.
    void ShowAsMenu(int nVisibility, std::initializer_list<int> controls);
    // The chart customized, rebuilt from its settings in use (with
    // bReinitialize, everything derived from the settings anew) and
    // repainted; false when the host destroyed it meanwhile.
    bool RedrawChart(bool bReinitialize = false);
    // After the controls are written: the user set taken from what is shown
    // (or the host set put in use), then the redraw.  The last step of an
    // apply: the host may destroy the chart, and the sheet with it.
    virtual void ApplyToChart();

    afx_msg void OnClose();

private:
    void ApplyTitleFont();
    void RegisterHelpContexts();
    void RemoveHelpContexts();

    WORD m_nHelpContext;
    HFONT m_hTitleFont{};
    std::vector<HWND> m_helpWindows;

    DECLARE_MESSAGE_MAP()
};
