// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys as the game names them: a keydown becomes a chord written as on the
// game's menus ("Alt+Left", "Return", "F2", "Ctrl+S", "Shift+Tab").

const kNamed: Record<string, string> = {
  Enter: 'Return',
  Escape: 'Escape',
  Tab: 'Tab',
  Backspace: 'Backspace',
  Delete: 'Del',
  Insert: 'Ins',
  Home: 'Home',
  End: 'End',
  PageUp: 'PgUp',
  PageDown: 'PgDown',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ' ': 'Space',
};

// The chord of a keydown, or "" for a modifier pressed alone.
export function chordOf(e: KeyboardEvent): string {
  if (['Control', 'Alt', 'Shift', 'Meta', 'AltGraph', 'CapsLock'].includes(e.key)) return '';
  let key = kNamed[e.key];
  if (key === undefined) {
    if (/^F\d{1,2}$/.test(e.key)) key = e.key;
    else if (/^Key[A-Z]$/.test(e.code) && (e.ctrlKey || e.altKey)) key = e.code.slice(3);
    else if (/^Digit\d$/.test(e.code) && (e.ctrlKey || e.altKey)) key = e.code.slice(5);
    else if (e.key.length === 1) key = e.key.toUpperCase();
    else key = e.key;
  }
  let chord = '';
  if (e.ctrlKey) chord += 'Ctrl+';
  if (e.altKey) chord += 'Alt+';
  if (e.shiftKey && (key.length > 1 || e.ctrlKey || e.altKey)) chord += 'Shift+';
  return chord + key;
}

// Whether the browser must not act on the chord while the game has the focus:
// the game's own shortcuts (from its menus), and every chord that the browser
// would take for itself (Alt+Left goes back a page, F5 reloads, Ctrl+S saves
// the page, Tab leaves the game's controls). Typing and editing keys stay the
// text box's own.
export function heldForGame(chord: string, shortcuts: ReadonlySet<string>): boolean {
  if (shortcuts.has(chord)) return true;
  if (/^(Shift\+)?F\d{1,2}$/.test(chord)) return true;
  if (chord.startsWith('Alt+') || chord.startsWith('Ctrl+Alt+')) return true;
  return ['Return', 'Escape', 'Tab', 'Shift+Tab', 'Ctrl+S', 'Ctrl+P', 'Ctrl+O', 'Ctrl+F', 'Ctrl+G'].includes(chord);
}
