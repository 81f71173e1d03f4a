#include "platform/input/keyboard.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/events.h"
#include "platform/input/key_listener.h"

namespace lumora::platform {
namespace {

/// Virtual key codes and the keyboard's own scan codes are both one byte.
constexpr int kCodeCount = 256;
constexpr int kNoKey = 0;

/// Consecutive X11 symbols that stand for consecutive virtual keys.
struct KeyRun {
    KeySym first;
    KeySym last;
    int first_key;
};

constexpr KeyRun kKeyRuns[] = {
    {XK_0, XK_9, kKey0},
    {XK_a, XK_z, kKeyA},
    {XK_F1, XK_F12, kKeyF1},
    {XK_BackSpace, XK_Tab, kKeyBackspace},
    {XK_Return, XK_Return, kKeyEnter},
    {XK_Escape, XK_Escape, kKeyEscape},
    {XK_space, XK_space, kKeySpace},
    {XK_Home, XK_Down, kKeyHome},
    {XK_Page_Up, XK_End, kKeyPageUp},
    {XK_Insert, XK_Insert, kKeyInsert},
    {XK_Delete, XK_Delete, kKeyDelete},
    {XK_Shift_L, XK_Control_R, kKeyLeftShift},
    {XK_Alt_L, XK_Alt_R, kKeyLeftAlt},
    {XK_KP_0, XK_KP_9, kKeyPad0},
    {XK_KP_Multiply, XK_KP_Divide, kKeyPadMultiply},
    {XK_KP_Enter, XK_KP_Enter, kKeyEnter},
    {XK_KP_Home, XK_KP_Down, kKeyHome},
    {XK_KP_Page_Up, XK_KP_End, kKeyPageUp},
    {XK_KP_Insert, XK_KP_Delete, kKeyInsert},
};

std::array<int, kCodeCount> hits_by_key{};
/// What each held key meant when it went down; Num Lock may have changed by its release.
std::array<int, kCodeCount> held_by_scan_code{};

int KeyOfSymbol(KeySym symbol) {
    for (const KeyRun& run : kKeyRuns) {
        if (symbol >= run.first && symbol <= run.last) {
            return run.first_key + static_cast<int>(symbol - run.first);
        }
    }
    return kNoKey;
}

int KeyOf(const XKeyEvent& event) {
    const auto scan_code = static_cast<KeyCode>(event.keycode);
    KeySym typed = NoSymbol;
    unsigned int used_modifiers = 0;
    XkbLookupKeySym(fl_display, scan_code, event.state, &used_modifiers, &typed);
    if (IsKeypadKey(typed)) return KeyOfSymbol(typed);

    // Other keys mean the same whatever the modifiers. Some layouts have the digits on Shift.
    const int plain = KeyOfSymbol(XkbKeycodeToKeysym(fl_display, scan_code, 0, 0));
    return plain != kNoKey ? plain : KeyOfSymbol(XkbKeycodeToKeysym(fl_display, scan_code, 0, 1));
}

void Press(const XKeyEvent& event) {
    int& held = held_by_scan_code[event.keycode % kCodeCount];
    if (held != kNoKey) return;  // Auto-repeat.
    held = KeyOf(event);
    if (held == kNoKey) return;
    ++hits_by_key[held];
    PostEvent({.id = EventId::kKeyDown, .key = held});
}

void Release(int& held) {
    if (held != kNoKey) PostEvent({.id = EventId::kKeyUp, .key = std::exchange(held, kNoKey)});
}

int Dispatch(int event, Fl_Window* window) {
    if (event == FL_KEYDOWN) {
        Press(fl_xevent->xkey);
    } else if (event == FL_KEYUP) {
        Release(held_by_scan_code[fl_xevent->xkey.keycode % kCodeCount]);
    } else if (event == FL_UNFOCUS || event == FL_FOCUS) {
        // Releases go to whichever window has the focus, so some may never arrive here.
        std::for_each(held_by_scan_code.begin(), held_by_scan_code.end(), Release);
    }
    return Fl::handle_(event, window);
}

bool IsKey(int key) { return key > kNoKey && key < kCodeCount; }

}  // namespace

void ListenForKeys() { Fl::event_dispatch(Dispatch); }

int KeyHit(int key) {
    PollSystem();
    return IsKey(key) ? std::exchange(hits_by_key[key], 0) : 0;
}

bool KeyDown(int key) {
    PollSystem();
    return IsKey(key) && std::ranges::find(held_by_scan_code, key) != held_by_scan_code.end();
}

void ClearKeyHits() { hits_by_key.fill(0); }

}  // namespace lumora::platform
