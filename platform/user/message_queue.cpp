/*
 * Retrieves messages from one process-wide queue state and delivers them to window procedures.
 * Retrieve tries its sources in a fixed order, and the first with a match wins; when none has one,
 * the finished drawing is presented. PumpUntilIdle repeats this with removal, then translates and
 * dispatches. DispatchMessage goes through SendMessage to CallWindowProc, where the nesting of
 * handlers is counted. The state has no lock, as a single thread is assumed.
 */
#include "platform/user/message_queue.h"

#include <deque>

#include "platform/user/display_bridge.h"
#include "platform/user/input_state.h"
#include "platform/user/message_clock.h"
#include "platform/user/message_sources.h"
#include "platform/user/paint.h"
#include "platform/user/proc_tokens.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

// Deeper than any real chain of handlers; beyond it a send fails instead of
// overflowing the stack.
constexpr int kMaxSendDepth = 400;

struct QueueState {
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
    MSG last{};  // the last message retrieved, for GetMessageTime/Pos
    int sendDepth = 0;
    std::function<bool(MSG&)> preTranslate;
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

const HWND kThreadOnly(0xFFFFFFFFu);

// Returns the oldest posted message that passes the filter and leaves the others in their order.
// Messages of windows that no longer exist are erased on the way, even when only peeking; those
// posted without a window are kept.
std::optional<MSG> TakePosted(const MessageFilter& filter, bool remove) {
    auto& posted = Queue().posted;
    for (auto it = posted.begin(); it != posted.end();) {
        if (it->hwnd && FindWindowRecord(it->hwnd) == nullptr) {
            it = posted.erase(it);  // its window went away
            continue;
        }
        if (filter.Accepts(it->hwnd, it->message)) {
            MSG msg = *it;
            if (remove) posted.erase(it);
            return msg;
        }
        ++it;
    }
    return std::nullopt;
}

// The quit request is a flag, not a queue entry, so it surfaces only once no posted message
// matches. It takes no filter: a retrieval limited to one window or range still gets WM_QUIT.
std::optional<MSG> TakeQuit(bool remove) {
    if (!Queue().quit) return std::nullopt;
    MSG msg{};
    msg.message = WM_QUIT;
    msg.wParam = static_cast<WPARAM>(Queue().quitCode);
    StampMessage(msg);
    if (remove) Queue().quit = false;
    return msg;
}

std::optional<MSG> Retrieve(const MessageFilter& filter, UINT removeFlags) {
    bool remove = (removeFlags & PM_REMOVE) != 0;
    PollDisplay();
    std::optional<MSG> msg = TakePosted(filter, remove);
    if (!msg) msg = TakeQuit(remove);
    if (!msg) msg = TakeInputMessage(filter, remove);
    if (!msg) msg = TakePaintMessage(filter);
    // A paint message stays pending until its window is validated, so timers wait as long as a
    // matching window needs paint.
    if (!msg) msg = TakeTimerMessage(filter, remove);
    if (!msg) {
        PresentDisplay();  // idle: what the paint messages drew goes to the screen
        return std::nullopt;
    }
    // The hooks get the message by reference before it is remembered and returned, so a change
    // they make reaches both. A peek that leaves the message in place skips them.
    if (remove) RunGetMessageHooks(*msg, removeFlags);
    Queue().last = *msg;
    return msg;
}

}  // namespace

bool MessageFilter::Accepts(HWND target, UINT message) const {
    if (hwnd == kThreadOnly) {
        if (target) return false;
    } else if (hwnd && target != hwnd) {
        return false;
    }
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
}

void DiscardPostedMessages(HWND hwnd) { std::erase_if(Queue().posted, [&](const MSG& m) { return m.hwnd == hwnd; }); }

bool QuitPending() { return Queue().quit; }

void StampMessage(MSG& msg) {
    msg.time = CurrentTime();
    msg.pt = CursorPosition();
}

void SetMessagePreTranslator(std::function<bool(MSG&)> preTranslate) {
    Queue().preTranslate = std::move(preTranslate);
}

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Retrieving the quit cleared its flag. It is set again so that the loop which called
            // this pump sees the quit too and can end.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (Queue().preTranslate && Queue().preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace vxp::user

using namespace vxp::user;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    proc = ResolveProc(proc);
    if (proc == nullptr) return 0;
    QueueState& queue = Queue();
    // Counts the window procedures now on the stack, including those entered directly through
    // CallWindowProc. With 400 running, the next call returns 0 and sets an error without running
    // its procedure.
    if (queue.sendDepth >= kMaxSendDepth) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    ++queue.sendDepth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    --queue.sendDepth;
    return result;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND(0xFFFFu)) {  // HWND_BROADCAST: every top-level window
        // Works on a copy of the list, because a handler may create or destroy top-level windows;
        // a target destroyed meanwhile is turned away by CheckedWindow in its own call.
        std::vector<HWND> targets = TopLevelWindows();
        for (HWND target : targets) SendMessage(target, message, wParam, lParam);
        return 0;
    }
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return 0;
    return CallWindowProc(window->proc, hwnd, message, wParam, lParam);
}

BOOL InSendMessage(void) { return FALSE; }  // one thread: nothing arrives from another

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && CheckedWindow(hwnd) == nullptr) return FALSE;
    MSG msg{hwnd, message, wParam, lParam, 0, {}};
    // The time and cursor position are those of the posting, not of the retrieval.
    StampMessage(msg);
    Queue().posted.push_back(msg);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Queue().quit = true;
    Queue().quitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (msg == nullptr) return FALSE;
    std::optional<MSG> found = Retrieve(MessageFilter{hwnd, filterMin, filterMax}, removeFlags);
    if (!found) return FALSE;
    *msg = *found;
    return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    for (;;) {
        if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
        if (!WaitForDisplay()) break;
    }
    *msg = MSG{};
    // Reached when WaitForDisplay reports that there is nothing to wait for. This quit is made up
    // on the spot with exit code 0 and leaves the queue's own quit flag unset.
    msg->message = WM_QUIT;
    StampMessage(*msg);
    return FALSE;
}

BOOL WaitMessage(void) {
    MSG msg;
    return PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE) || WaitForDisplay();
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr || !msg->hwnd) {
        if (msg != nullptr && msg->message == WM_TIMER && msg->lParam != 0) {
            if (TIMERPROC proc = LiveTimerProc(HWND(), msg->wParam, msg->lParam))
                proc(HWND(), WM_TIMER, msg->wParam, msg->time);
        }
        return 0;
    }
    // A timer with a procedure bypasses the window procedure. When LiveTimerProc yields none, the
    // message is dropped and not sent to the window instead.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        if (TIMERPROC proc = LiveTimerProc(msg->hwnd, msg->wParam, msg->lParam))
            proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (msg->message == WM_PAINT) {
        // Not a plain SendMessage: DeliverPaint validates a window whose handler ignored the
        // message. Otherwise the same WM_PAINT would be found again each time and PumpUntilIdle
        // would not finish.
        DeliverPaint(msg->hwnd);
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos(void) {
    const MSG& last = Queue().last;
    return static_cast<DWORD>(MAKELONG(last.pt.x, last.pt.y));
}

LONG GetMessageTime(void) { return static_cast<LONG>(Queue().last.time); }
