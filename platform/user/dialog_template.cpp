/*
 * Converts dialog templates to DLGTEMPLATE resource bytes and back. Writer appends values to a
 * growing buffer, while Reader walks a given block and checks each read against its size. Both
 * directions follow one order: header, menu, class, caption, the font if DS_SETFONT is set, then
 * the controls, each starting on a 4-byte boundary. The bytes carry no field names, so a change to
 * the order on one side must be made on the other.
 */
#include "platform/user/dialog_template.h"

#include <strings.h>

#include <array>
#include <cstring>

#include "platform/kernel/resources.h"

namespace vxp {
namespace {

struct PredefinedClass {
    WORD code;
    const char* name;
};
// Used both ways: PutClass looks up a code by name, and Reader::ClassName a name by code.
constexpr std::array<PredefinedClass, 6> kPredefined{{{DLG_CLASS_BUTTON, "BUTTON"},
                                                      {DLG_CLASS_EDIT, "EDIT"},
                                                      {DLG_CLASS_STATIC, "STATIC"},
                                                      {DLG_CLASS_LISTBOX, "LISTBOX"},
                                                      {DLG_CLASS_SCROLLBAR, "SCROLLBAR"},
                                                      {DLG_CLASS_COMBOBOX, "COMBOBOX"}}};

class Writer {
public:
    template <class T>
    void Put(const T& value) {
        // The object's memory is copied as it stands, so the layout of T is the file format; only
        // plain structs and integers belong here.
        const auto* bytes = reinterpret_cast<const BYTE*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
    }
    void PutText(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
    }
    void PutOrdinal(WORD code) {
        bytes_.push_back(DLG_ORDINAL_MARK);
        Put(code);
    }
    // Counted from the start of the buffer: 18 bytes are padded with zeros to 20, and 20 stay as
    // they are.
    void AlignToDword() {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    }
    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    std::vector<BYTE> bytes_;
};

// The position never passes size_, so `size_ - at_` cannot wrap and is the number of bytes left.
class Reader {
public:
    Reader(const BYTE* data, size_t size) : data_(data), size_(size) {}
    template <class T>
    bool Get(T& value) {
        if (size_ - at_ < sizeof(T)) return false;
        // Copied rather than cast, because a value after a text may sit at an odd address.
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    // A text, or an ordinal turned into the text callers know it by.
    bool GetText(std::string& text, bool classCodes) {
        if (at_ < size_ && data_[at_] == DLG_ORDINAL_MARK) {
            ++at_;
            WORD code = 0;
            if (!Get(code)) return false;
            // For a class the code becomes its name; elsewhere ordinal 5 becomes the text "#5".
            text = classCodes ? ClassName(code) : "#" + std::to_string(code);
            return true;
        }
        // The search stops at the end of the block, so a text without its terminator fails instead
        // of running on.
        const void* end = std::memchr(data_ + at_, 0, size_ - at_);
        if (end == nullptr) return false;
        size_t length = static_cast<size_t>(static_cast<const BYTE*>(end) - (data_ + at_));
        text.assign(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length + 1;
        return true;
    }
    bool AlignToDword() {
        // Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8. Missing padding at the end
        // counts as a short template.
        size_t aligned = (at_ + 3) & ~size_t(3);
        if (aligned > size_) return false;
        at_ = aligned;
        return true;
    }
    bool Skip(size_t bytes) {
        if (size_ - at_ < bytes) return false;
        at_ += bytes;
        return true;
    }

private:
    static std::string ClassName(WORD code) {
        for (const PredefinedClass& cls : kPredefined)
            if (cls.code == code) return cls.name;
        // An unknown class code is kept as text and does not fail the read.
        return "#" + std::to_string(code);
    }
    const BYTE* data_;
    size_t size_;
    size_t at_ = 0;
};

void PutClass(Writer& out, const std::string& name) {
    for (const PredefinedClass& cls : kPredefined) {
        // Case is ignored, so "button" is stored as its code and reads back as "BUTTON".
        if (strcasecmp(cls.name, name.c_str()) == 0) {
            out.PutOrdinal(cls.code);
            return;
        }
    }
    out.PutText(name);
}

bool ReadControl(Reader& in, DialogControlTemplate& control) {
    DLGITEMTEMPLATE item{};
    WORD extraBytes = 0;
    // The order of these calls is the byte order of an item, and the first failure stops the
    // chain. Creation data at the end is skipped, not kept.
    if (!in.AlignToDword() || !in.Get(item) || !in.GetText(control.className, true) ||
        !in.GetText(control.text, false) || !in.Get(extraBytes) || !in.Skip(extraBytes))
        return false;
    control.style = item.style;
    control.exStyle = item.dwExtendedStyle;
    control.id = item.id;
    control.x = item.x;
    control.y = item.y;
    control.cx = item.cx;
    control.cy = item.cy;
    return true;
}

}  // namespace

std::vector<BYTE> DialogTemplateBytes(const DialogTemplate& dialog) {
    Writer out;
    // A face name switches DS_SETFONT on, because the reader learns only from this bit that a font
    // follows the caption.
    DWORD style = dialog.style | (dialog.face.empty() ? 0 : DS_SETFONT);
    out.Put(DLGTEMPLATE{style, dialog.exStyle, static_cast<WORD>(dialog.controls.size()), dialog.x, dialog.y,
                        dialog.cx, dialog.cy});
    out.PutText("");  // no menu
    out.PutText(dialog.className);
    out.PutText(dialog.caption);
    // Tests the combined style that went into the header. If the caller set the bit without a
    // face, a size and an empty name are still written, as the reader expects them.
    if (style & DS_SETFONT) {
        out.Put(dialog.pointSize);
        out.PutText(dialog.face);
    }
    for (const DialogControlTemplate& control : dialog.controls) {
        out.AlignToDword();
        out.Put(DLGITEMTEMPLATE{control.style, control.exStyle, control.x, control.y, control.cx, control.cy,
                                control.id});
        PutClass(out, control.className);
        out.PutText(control.text);
        // The count of creation data bytes; zero means none follow.
        out.Put(WORD{0});
    }
    return out.Take();
}

std::optional<DialogTemplate> ReadDialogTemplate(const BYTE* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Reader in(data, size);
    DLGTEMPLATE head{};
    DialogTemplate dialog;
    std::string menu;
    // The menu is read only to get past it, and its text is dropped.
    if (!in.Get(head) || !in.GetText(menu, false) || !in.GetText(dialog.className, false) ||
        !in.GetText(dialog.caption, false))
        return std::nullopt;
    dialog.style = head.style;
    dialog.exStyle = head.dwExtendedStyle;
    dialog.x = head.x;
    dialog.y = head.y;
    dialog.cx = head.cx;
    dialog.cy = head.cy;
    if ((head.style & DS_SETFONT) && (!in.Get(dialog.pointSize) || !in.GetText(dialog.face, false)))
        return std::nullopt;
    // The count comes from a WORD in the header, so even a damaged template asks for at most 65535
    // entries; one that cannot be read fails the whole template.
    dialog.controls.resize(head.cdit);
    for (DialogControlTemplate& control : dialog.controls)
        if (!ReadControl(in, control)) return std::nullopt;
    return dialog;
}

BOOL RegisterDialogTemplate(HINSTANCE module, WORD id, const DialogTemplate& dialog) {
    std::vector<BYTE> bytes = DialogTemplateBytes(dialog);
    return RegisterResource(module, RT_DIALOG, MAKEINTRESOURCE(id), bytes.data(), bytes.size());
}

}  // namespace vxp
