// CCmdTarget: the root of the classes that receive messages and commands
// through message maps.  A map is a table of entries, each naming a message
// (or a command id range with its notification code), the handler member
// and the call that cracks the message's parameters for it; a class's map
// chains to its base class's.
#pragma once

#include <cstring>

#include "platform/afx/afx.h"
#include "vxplatform.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)();
#define afx_msg

// Calls the handler with the message's parameters cracked for its
// signature; answers FALSE when the message was not handled after all.
typedef BOOL (*AFX_MSGCALL)(CCmdTarget* target, AFX_PMSG handler, WPARAM wParam, LPARAM lParam, LRESULT* result);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND for command entries; 0 ends the map
    UINT nCode;     // the notification code of a command entry
    UINT nID;       // command entries: the id range
    UINT nLastID;
    AFX_MSGCALL pfnCall;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Routes a command (WM_COMMAND's id and code) through the message map.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The wait cursor, counted: shown from the first Begin to the last End.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The entry of this class chain that handles a message (nID 0) or a
    // command, or null.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode,
                                                           UINT nID);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                                    \
protected:                                                       \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();         \
    const AFX_MSGMAP* GetMessageMap() const override;            \
                                                                 \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                            \
        using ThisClass [[maybe_unused]] = theClass;                                    \
        using TheBaseClass [[maybe_unused]] = baseClass;                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                  \
    {0, 0, 0, 0, nullptr, nullptr}                                                         \
    }                                                                                      \
    ;                                                                                      \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                    \
    }

namespace vxp::afx {
// A handler member as the map stores it, and back: its bits are kept as
// they are (every member function pointer has the one layout here), so the
// call that reads it back with its own type calls it as declared.
template <class Signature>
inline AFX_PMSG MapHandler(Signature handler) {
    static_assert(sizeof(Signature) == sizeof(AFX_PMSG));
    AFX_PMSG stored;
    std::memcpy(&stored, &handler, sizeof stored);
    return stored;
}
template <class Signature>
inline Signature HandlerAs(AFX_PMSG stored) {
    static_assert(sizeof(Signature) == sizeof(AFX_PMSG));
    Signature handler;
    std::memcpy(&handler, &stored, sizeof handler);
    return handler;
}
BOOL CallVoid(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallCommandRange(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
}  // namespace vxp::afx

// Commands: menu items and accelerators (code 0) and control notifications.
#define ON_COMMAND(id, memberFxn)                                  \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), \
     &::vxp::afx::CallVoid, ::vxp::afx::MapHandler(static_cast<void (CCmdTarget::*)()>(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)))},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                        \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), \
     &::vxp::afx::CallCommandRange,                                    \
     ::vxp::afx::MapHandler(static_cast<void (CCmdTarget::*)(UINT)>(static_cast<void (ThisClass::*)(UINT)>(&ThisClass::memberFxn)))},
#define ON_CONTROL(code, id, memberFxn)                                                          \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),         \
     &::vxp::afx::CallVoid, ::vxp::afx::MapHandler(static_cast<void (CCmdTarget::*)()>(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)

#pragma GCC visibility pop
