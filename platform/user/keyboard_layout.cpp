/*
 * Translates between virtual keys and characters in both directions: a key with its modifiers
 * gives a character, and a character gives a key with its shift flag. Both directions read the
 * same symbol table and digit string, so a change to either alters both. Nothing is remembered
 * between calls; modifiers come in as arguments.
 */
#include "platform/user/keyboard_layout.h"

#include <cstring>

namespace vxp::user {
namespace {

struct SymbolKey {
    int virtualKey;
    char plain;
    char shifted;
};

constexpr SymbolKey kSymbolKeys[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'}, {0xBE, '.', '>'},  {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};
// Indexed by the digit: position 2 holds '@', so Shift+2 types '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

char ControlCharacter(int virtualKey) {
    switch (virtualKey) {
        case VK_BACK: return '\b';
        case VK_TAB: return '\t';
        case VK_RETURN: return '\r';
        case VK_ESCAPE: return 27;
        case VK_SPACE: return ' ';
        case VK_MULTIPLY: return '*';
        case VK_ADD: return '+';
        case VK_SUBTRACT: return '-';
        case VK_DECIMAL: return '.';
        case VK_DIVIDE: return '/';
        default: return 0;
    }
}

}  // namespace

char CharacterForKey(int virtualKey, bool shift, bool capsLock, bool control) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // Control maps letters to 1 through 26, whatever shift and caps lock say: Ctrl+C gives 3.
        if (control) return static_cast<char>(virtualKey - 'A' + 1);
        // Shift and caps lock cancel each other, so with both on the A key gives 'a'.
        return static_cast<char>(shift != capsLock ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (control) return 0;
    if (virtualKey >= '0' && virtualKey <= '9')
        return shift ? kShiftedDigits[virtualKey - '0'] : static_cast<char>(virtualKey);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<char>('0' + virtualKey - VK_NUMPAD0);
    for (const SymbolKey& key : kSymbolKeys)
        if (key.virtualKey == virtualKey) return shift ? key.shifted : key.plain;
    return ControlCharacter(virtualKey);
}

// On failure virtualKey is left untouched and shift is false.
bool KeyForCharacter(char character, int& virtualKey, bool& shift) {
    shift = false;
    if (character >= 'a' && character <= 'z') {
        virtualKey = character - 'a' + 'A';
        return true;
    }
    if (character >= 'A' && character <= 'Z') {
        virtualKey = character;
        shift = true;
        return true;
    }
    if (character >= '0' && character <= '9') {
        virtualKey = character;
        return true;
    }
    // strchr also matches the terminating zero, hence the extra test for '\0'. This comes before
    // the symbol table, so '*' becomes Shift+8.
    if (const char* at = std::strchr(kShiftedDigits, character); at != nullptr && character != '\0') {
        virtualKey = '0' + static_cast<int>(at - kShiftedDigits);
        shift = true;
        return true;
    }
    for (const SymbolKey& key : kSymbolKeys) {
        if (key.plain == character || key.shifted == character) {
            virtualKey = key.virtualKey;
            shift = key.shifted == character;
            return true;
        }
    }
    // A newline is typed with Return as well. The numeric pad operators are left out because their
    // characters were already matched on the main keys.
    for (int vk : {VK_BACK, VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE}) {
        if (ControlCharacter(vk) == character || (vk == VK_RETURN && character == '\n')) {
            virtualKey = vk;
            return true;
        }
    }
    return false;
}

}  // namespace vxp::user
