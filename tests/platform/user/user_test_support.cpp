/*
 * Passes the messages of the recording window classes through one shared Recorder: RecordingProc
 * logs each message, offers it to the handler installed for that window and otherwise calls
 * DefWindowProc. SetUp registers the classes once and notes how many windows, menus and hooks are
 * alive; TearDown resets the platform and expects the same numbers again. The log and the handler
 * map are shared by all tests in the process, so both are emptied between tests.
 */
#include "user_test_support.h"

#include <algorithm>

namespace vxp::testing {

Recorder& Recorder::Instance() {
    static Recorder recorder;
    return recorder;
}

std::vector<UINT> Recorder::MessagesOf(HWND hwnd) const {
    std::vector<UINT> out;
    for (const Delivered& d : log)
        if (d.hwnd == hwnd) out.push_back(d.message);
    return out;
}

// A null hwnd accepts the messages of any window; otherwise both the window and the kind must
// match.
std::vector<UINT> Recorder::Only(std::initializer_list<UINT> kinds, HWND hwnd) const {
    std::vector<UINT> out;
    for (const Delivered& d : log)
        if ((!hwnd || d.hwnd == hwnd) && std::find(kinds.begin(), kinds.end(), d.message) != kinds.end())
            out.push_back(d.message);
    return out;
}

int Recorder::Count(HWND hwnd, UINT message) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const Delivered& d) { return d.hwnd == hwnd && d.message == message; }));
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& recorder = Recorder::Instance();
    // Logging comes before the handler runs, so messages sent from inside the handler appear after
    // the one that caused them.
    recorder.log.push_back(Delivered{hwnd, message, wParam, lParam});
    auto it = recorder.handlers.find(hwnd.value);
    if (it != recorder.handlers.end()) {
        auto handler = it->second;  // the handler may replace itself
        // Any value, even 0, ends the message here; only nullopt lets it go on to DefWindowProc.
        if (std::optional<LRESULT> answer = handler(hwnd, message, wParam, lParam)) return *answer;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

namespace {
void RegisterRecordingClass(const char* name, UINT style) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = name;
    wc.hbrBackground = HBRUSH(uint32_t(COLOR_WINDOW + 1));
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    RegisterClass(&wc);
}
}  // namespace

void UserTest::SetUp() {
    // The flag lasts for the whole process, so the classes are expected to survive the Reset in
    // TearDown.
    static bool registered = false;
    if (!registered) {
        RegisterRecordingClass("RecTop", 0);
        RegisterRecordingClass("RecChild", 0);
        RegisterRecordingClass("RecDbl", CS_DBLCLKS);
        registered = true;
    }
    windowsBefore_ = LiveWindows();
    menusBefore_ = LiveMenus();
    hooksBefore_ = LiveHooks();
    recorder.Clear();
}

void UserTest::TearDown() {
    // Handlers go first because they may refer to locals of the test body, which has already
    // ended. The log is cleared after Reset, which may add messages to it.
    recorder.handlers.clear();
    Reset();
    recorder.Clear();
    EXPECT_EQ(LiveWindows(), windowsBefore_);
    EXPECT_EQ(LiveMenus(), menusBefore_);
    EXPECT_EQ(LiveHooks(), hooksBefore_);
}

HWND UserTest::CreateTop(DWORD style, RECT rect) {
    // The rectangle gives edges while CreateWindowEx wants a size: the default {100, 100, 500,
    // 400} becomes 400 by 300.
    return CreateWindowEx(0, "RecTop", "Top", style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, HWND(), HMENU(), HINSTANCE(), nullptr);
}

HWND UserTest::CreateChild(HWND parent, int id, DWORD style, RECT rect, const char* className) {
    return CreateWindowEx(0, className, "Child", style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, parent, HMENU(uint32_t(id)), HINSTANCE(), nullptr);
}

void UserTest::On(HWND hwnd, std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler) {
    // Handlers are keyed by the handle's value, and a second call for the same window replaces the
    // first handler.
    recorder.handlers[hwnd.value] = std::move(handler);
}

}  // namespace vxp::testing
