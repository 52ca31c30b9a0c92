// What stands in for the person at the screen: answers queued by a test or
// host for the next popup menu or message box (dialogs add their own), and
// the record of what was shown.  With no answer queued the wait ends at once
// with the cancel or default path.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::user {

template <class Shown, class Answer>
class AnswerQueue {
public:
    using Responder = std::function<Answer(const Shown&)>;

    void Push(Responder responder) { answers_.push_back(std::move(responder)); }
    // The next answer for what is shown now, or none when nothing is queued.
    std::optional<Answer> Take(const Shown& shown) {
        shown_.push_back(shown);
        if (answers_.empty()) return std::nullopt;
        Responder next = std::move(answers_.front());
        answers_.pop_front();
        return next(shown_.back());
    }
    bool HasAnswer() const { return !answers_.empty(); }
    const std::vector<Shown>& History() const { return shown_; }
    void Clear() {
        answers_.clear();
        shown_.clear();
    }

private:
    std::deque<Responder> answers_;
    std::vector<Shown> shown_;
};

struct PopupMenuShown {
    HMENU menu;
    UINT flags = 0;
    POINT screen{0, 0};
    HWND owner;
    // The menu as drawn (owner-draw items by their owner), for tests to read.
    std::shared_ptr<gdi::Surface> image;
};
// A command id, or none for a click outside the menu.
using PopupMenuAnswers = AnswerQueue<PopupMenuShown, std::optional<UINT>>;
PopupMenuAnswers& PopupMenuScript();

struct MessageBoxShown {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type = 0;
};
// The button id pressed; one the box does not offer counts as none.
using MessageBoxAnswers = AnswerQueue<MessageBoxShown, int>;
MessageBoxAnswers& MessageBoxScript();

struct WinHelpCall {
    HWND hwnd;
    std::string file;
    UINT command = 0;
    ULONG_PTR data = 0;
};
std::vector<WinHelpCall>& WinHelpCalls();

}  // namespace vxp::user
