/*
 * Waits for S, Enter or N and ignores other keys; small letters count too, since ReadKeyCode gives
 * both cases one code.
 */
#include "textui/ConfirmSN.h"

#include "textui/KeyCodes.h"
#include "textui/TextScreen.h"

bool ConfirmSN(Program& p) {
    WriteCentred(p, 25, "I dati sono esatti? (S/N)");
    for (;;) {
        switch (ReadKeyCode(p)) {
        case KEY_S:
        case KEY_ENTER:
            return true;
        case KEY_N:
            return false;
        default:
            break;
        }
    }
}
