/*
 * Turns a toolkit key event into a key press that carries either a virtual key with its scan code
 * or a character, besides the modifiers. Function keys are tried first, by arithmetic, then the
 * table of named keys, and only what neither knows is read as a character. That order matters,
 * since a keypad digit that stands for a direction would otherwise come out as text.
 */
#include "frontend/platform/qt/qt_keys.h"

#include <QKeyEvent>

#include "base/checked_array.h"
#include "base/input/keys.h"

namespace duskmoor {
namespace {

struct key_row {
    Qt::Key toolkit_key;
    virtual_key key;
    int scan_code;
    Qt::Key keypad_twin = Qt::Key_Any;  ///< What the same key of the keypad gives under Num Lock.
};

constexpr key_row key_rows[] = {
    {Qt::Key_Home, virtual_key::home, 0x47, Qt::Key_7},
    {Qt::Key_Up, virtual_key::up, 0x48, Qt::Key_8},
    {Qt::Key_PageUp, virtual_key::page_up, 0x49, Qt::Key_9},
    {Qt::Key_Left, virtual_key::left, 0x4B, Qt::Key_4},
    {Qt::Key_Clear, virtual_key::clear, 0x4C, Qt::Key_5},
    {Qt::Key_Right, virtual_key::right, 0x4D, Qt::Key_6},
    {Qt::Key_End, virtual_key::end, 0x4F, Qt::Key_1},
    {Qt::Key_Down, virtual_key::down, 0x50, Qt::Key_2},
    {Qt::Key_PageDown, virtual_key::page_down, 0x51, Qt::Key_3},
    {Qt::Key_Insert, virtual_key::insert, 0x52, Qt::Key_0},
    {Qt::Key_Delete, virtual_key::del, 0x53, Qt::Key_Period},
    {Qt::Key_Pause, virtual_key::pause, 0x45},
    {Qt::Key_Print, virtual_key::print_screen, 0x37},
    {Qt::Key_Help, virtual_key::help, 0x63},
    {Qt::Key_Select, virtual_key::select, 0},
    {Qt::Key_Execute, virtual_key::execute, 0},
    {Qt::Key_Printer, virtual_key::print, 0},
};

// Indexed by the distance from F1. A table is needed because the codes do not run on: F10 has
// 0x44, but F11 has 0x57.
constexpr checked_array<int, 24> function_key_scan_codes{{
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x76,
}};

const key_row* row_of(const QKeyEvent& event) {
    // With Shift or Control a keypad digit is a direction, whatever the state of Num Lock.
    const bool twin_counts = event.modifiers().testFlag(Qt::KeypadModifier) &&
                             event.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
    // Shift and the keypad's 7 match the row of Home by its twin. The 7 above the letters lacks
    // the keypad modifier, so it matches no row and stays a character.
    for (const key_row& row : key_rows) {
        if (event.key() == row.toolkit_key || (twin_counts && event.key() == row.keypad_twin)) return &row;
    }
    return nullptr;
}

char character_of(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // This comes before the named keys below, so Alt with Tab or Escape gives no character either.
    if (event.modifiers().testFlag(Qt::AltModifier)) return key::none;
    // From @ to underscore, which takes in the letters, the toolkit's key values equal the ASCII
    // codes, so the cast loses nothing. Control with a key outside this range gets a character
    // only from the switch.
    if (control && event.key() >= Qt::Key_At && event.key() <= Qt::Key_Underscore) {
        return key::control(static_cast<char>(event.key()));
    }
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::tab;
        case Qt::Key_Escape: return key::escape;
        case Qt::Key_Backspace: return control ? key::del : key::backspace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return control ? key::newline : key::enter;
        // Other keys depend on their text, which must be a single UTF-16 unit; a key without text,
        // such as Shift alone, gives none.
        default: break;
    }
    // Control and a digit would come as one of the codes that the key reader keeps for itself.
    return !control && event.text().size() == 1 ? event.text().front().toLatin1() : key::none;
}

}  // namespace

key_press translate_key(const QKeyEvent& event) {
    key_press press{.control = event.modifiers().testFlag(Qt::ControlModifier),
                    .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                    .alt = event.modifiers().testFlag(Qt::AltModifier)};

    // The difference must stay signed: a letter's value lies below that of F1 and gives a negative
    // index, which is no function key. F12 gives 11, hence f1 + 11 and scan code 0x58.
    const int function_key = event.key() - Qt::Key_F1;
    if (function_key_scan_codes.holds(function_key)) {
        press.key = static_cast<virtual_key>(to_int(virtual_key::f1) + function_key);
        press.scan_code = function_key_scan_codes[function_key];
    } else if (const key_row* row = row_of(event)) {
        press.key = row->key;
        press.scan_code = row->scan_code;
    } else {
        press.character = character_of(event);
    }
    return press;
}

}  // namespace duskmoor
