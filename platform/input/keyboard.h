#pragma once

namespace lumora::platform {

/// Virtual key codes. A digit or a letter has the code of its character: '7', 'W'.
enum Key : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKey0 = 48,     ///< The other digits follow.
    kKeyA = 65,     ///< The other letters follow.
    kKeyPad0 = 96,  ///< The other digits follow. Without Num Lock they are the cursor keys.
    kKeyPadMultiply = 106,
    kKeyPadAdd = 107,
    kKeyPadSubtract = 109,
    kKeyPadDecimal = 110,
    kKeyPadDivide = 111,
    kKeyF1 = 112,
    kKeyF2,
    kKeyF3,
    kKeyF4,
    kKeyF5,
    kKeyF6,
    kKeyF7,
    kKeyF8,
    kKeyF9,
    kKeyF10,
    kKeyF11,
    kKeyF12,
    kKeyLeftShift = 160,
    kKeyRightShift = 161,
    kKeyLeftControl = 162,
    kKeyRightControl = 163,
    kKeyLeftAlt = 164,
    kKeyRightAlt = 165,
};

/// How often `key` was pressed since the last call for it. Auto-repeat does not count.
int KeyHit(int key);

/// Whether `key` is held now. Keys are let go when the program loses the focus.
bool KeyDown(int key);

/// Forgets the hits so far. Opening graphics does this, so that typing in a dialog leaves none.
void ClearKeyHits();

}  // namespace lumora::platform
