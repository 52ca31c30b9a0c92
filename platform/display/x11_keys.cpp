/*
 * Turns a keysym into a virtual key in two steps: letters, digits, keypad digits and F1 to F12 are
 * runs of consecutive keysyms and are computed by offset, and the rest are looked up in a table.
 * Nothing is kept between calls, and a keysym found in neither gives 0.
 */
#include "platform/display/x11_keys.h"

#include <X11/keysym.h>

namespace vxp::display {
namespace {

struct KeyPair {
    KeySym keysym;
    int virtualKey;
};

// Several keysyms may share one virtual key, as the left and right Shift do, so the table cannot
// be read backwards. XK_ISO_Left_Tab is what Tab commonly gives with Shift held.
constexpr KeyPair kNamedKeys[] = {
    {XK_BackSpace, VK_BACK},    {XK_Tab, VK_TAB},           {XK_ISO_Left_Tab, VK_TAB},   {XK_Return, VK_RETURN},
    {XK_Escape, VK_ESCAPE},     {XK_space, VK_SPACE},       {XK_Pause, VK_PAUSE},        {XK_Caps_Lock, VK_CAPITAL},
    {XK_Prior, VK_PRIOR},       {XK_Next, VK_NEXT},         {XK_End, VK_END},            {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},         {XK_Up, VK_UP},             {XK_Right, VK_RIGHT},        {XK_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},     {XK_Delete, VK_DELETE},     {XK_Print, VK_SNAPSHOT},     {XK_Help, VK_HELP},
    {XK_Shift_L, VK_SHIFT},     {XK_Shift_R, VK_SHIFT},     {XK_Control_L, VK_CONTROL},  {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},        {XK_Alt_R, VK_MENU},        {XK_Meta_L, VK_MENU},        {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    // The keypad without NumLock moves the caret, as the keys it doubles.
    {XK_KP_Home, VK_HOME},      {XK_KP_End, VK_END},        {XK_KP_Prior, VK_PRIOR},     {XK_KP_Next, VK_NEXT},
    {XK_KP_Left, VK_LEFT},      {XK_KP_Up, VK_UP},          {XK_KP_Right, VK_RIGHT},     {XK_KP_Down, VK_DOWN},
    {XK_KP_Insert, VK_INSERT},  {XK_KP_Delete, VK_DELETE},  {XK_KP_Begin, VK_CLEAR},     {XK_KP_Enter, VK_RETURN},
    {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD},     {XK_KP_Subtract, VK_SUBTRACT}, {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},  {XK_KP_Separator, VK_SEPARATOR},
    {XK_semicolon, 0xBA},       {XK_equal, 0xBB},           {XK_comma, 0xBC},            {XK_minus, 0xBD},
    {XK_period, 0xBE},          {XK_slash, 0xBF},           {XK_grave, 0xC0},            {XK_bracketleft, 0xDB},
    {XK_backslash, 0xDC},       {XK_bracketright, 0xDD},    {XK_apostrophe, 0xDE},
};

}  // namespace

int VirtualKeyOfKeysym(KeySym keysym) {
    // Both cases of a letter give the capital's code: XK_c lies 2 after XK_a and so gives 'C'.
    if (keysym >= XK_a && keysym <= XK_z) return int('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return int('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return int('0' + (keysym - XK_0));
    // Keypad digits stay apart from the main row: XK_KP_7 gives VK_NUMPAD0 + 7, while XK_7 gives
    // '7'.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return int(VK_NUMPAD0 + (keysym - XK_KP_0));
    if (keysym >= XK_F1 && keysym <= XK_F12) return int(VK_F1 + (keysym - XK_F1));
    for (const KeyPair& pair : kNamedKeys)
        if (pair.keysym == keysym) return pair.virtualKey;
    return 0;
}

}  // namespace vxp::display
