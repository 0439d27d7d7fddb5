// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game compiled to WebAssembly, as the page sees it. The C++ side
// (src/web/bridge.cpp) keeps the screen model; the page only mirrors what
// these calls report and passes input back in. No rule of the game lives on
// this side.

// One element of a window's element table, as the game has it now.
export interface ElementState {
  window: string; // own name of its window ("Form2")
  index: number; // row of the window's element table
  name: string; // own name ("Text2", "norte", "Command11")
  kind:
    | 'label'
    | 'textbox'
    | 'button'
    | 'picture'
    | 'roompicture'
    | 'list'
    | 'menu'
    | 'menuitem'
    | 'separator'
    | 'progress'
    | 'richtext'
    | 'filelist';
  text: string;
  enabled: boolean;
  visible: boolean;
  checked: boolean;
  picture: string; // "9/3" (strip 9, cell 3), a design picture id ("lobo"), or ""
  entries: string[];
  parent: string; // the panel, or for a menu item its menu
  shortcut: string; // "F3", "Ctrl+S"
  maxLength: number; // text boxes: 0 = no limit
  accessibleName: string; // from the game's one table ("" when the caption says it)
  accessibleDescription: string;
  tooltip: string;
  // A picture over the room picture: its box as fractions of the room's
  // frame, the edge it keeps to inside it, and its layer (higher in front).
  over?: { x: number; y: number; w: number; h: number; anchor: 'bottom' | 'centre' | 'top'; layer: number };
}

export interface WindowState {
  name: string; // "Formpre", "Form1", "Form2", ...
  title: string;
  visible: boolean;
  enabled: boolean;
  focus: string; // own name of the element holding the focus, "" for none
  background: string; // "#rrggbb"
  pointer: 'default' | 'cross' | 'uparrow' | 'nodrop';
  fullScreen: boolean;
  top: boolean; // the window in front
}

// What changed since the last call of changes() (everything, from all()).
export interface Changes {
  windows: WindowState[];
  elements: ElementState[];
  told: string[]; // what the narration told, in order: each new text once
  language: 'es' | 'en'; // the game's language now: the one to read the texts in
  texts: Record<string, string>; // the page's own words in that language (src/web/bridge.cpp)
  ended: boolean; // the program has ended (quit)
}

export type MsgIcon = 'none' | 'exclamation' | 'question' | 'critical' | 'information';
export type MsgButtons = 'ok' | 'yesno' | 'yesno-nodefault';
export interface MessageBoxRequest {
  text: string;
  title: string;
  icon: MsgIcon;
  buttons: MsgButtons;
  check: string; // caption of a check box under the text, "" for none
}
export interface MessageBoxAnswer {
  answer: 'ok' | 'yes' | 'no';
  ticked: boolean;
}

// A document the game shows for reading, as the game reads its file: each
// paragraph with its alignment and its runs of text in one format.
export interface DocumentRun {
  text: string; // '\n' breaks the line inside the paragraph, '\t' a tab
  bold: boolean;
  italic: boolean;
  underline: boolean;
  halfPoints: number; // font size in half points
  colour?: string; // "#rrggbb"; none: the reader's own colour
}
export interface GameDocument {
  paragraphs: { align: 'left' | 'center' | 'right' | 'justify'; runs: DocumentRun[] }[];
}

// What the page provides to the game (set before start()).
export interface PageHooks {
  // A modal message box; the game waits for the answer.
  messageBox(request: MessageBoxRequest): Promise<MessageBoxAnswer>;
  // The map of the rooms visited, as JSON of world::map::mapView (see map()).
  showMap(): void;
  // A word of the program about itself (a save that could not be written).
  notice(text: string): void;
  beep(): void;
  // The player asked for the journal ("Diario", F2): journal() has its text.
  showJournal(): void;
  // The player asked for the voice's settings (voice, rate, pitch, volume).
  voiceSettings(): void;
  // The game's "Exportar...": hand these bytes to the player as a download.
  download(name: string, bytes: Uint8Array): void;
  // The game's "Importar...": ask the player for a file (`accept`: ".sav";
  // null: none chosen).
  pickFile(accept: string): Promise<{ name: string; bytes: Uint8Array } | null>;
  // A replayed script only: puts its folder's files into the saves folder
  // (the module's file system) before the game starts.
  fixtures?(fs: unknown): void;
}

// A script replayed through the page (scripts/web-replay.sh): what no player
// does, and the expectations, go to the driver's own tables in the module.
// Each returns "" when the line went well, else "LINE: MESSAGE".
export interface ReplayCalls {
  begin(): void; // before start(): the clock becomes virtual
  startUp(): Promise<string>; // the loading window's work
  line(text: string, number: number): Promise<string>;
  settle(number: number): Promise<string>; // what is due now runs
  windowOf(element: string): string; // the window a line's element name means
  top(): string; // the window in front
}

// The calls into the game. Every input call may open a message box, so each
// returns a promise; the page passes one input at a time.
export interface Game {
  start(hooks: PageHooks): Promise<void>;
  all(): Changes;
  changes(): Changes;
  click(window: string, element: string): Promise<void>;
  doubleClick(window: string, element: string, entry: number): Promise<void>;
  select(window: string, element: string, entry: number): Promise<void>;
  typeText(window: string, element: string, text: string): Promise<void>;
  focusGained(window: string, element: string): Promise<void>;
  // A key chord as menus write it ("Return", "Escape", "Alt+Up", "F5",
  // "Ctrl+S"); false when the game has no use for it.
  pressKey(window: string, chord: string): Promise<boolean>;
  closeWindow(window: string): Promise<void>;
  activated(window: string): Promise<void>;
  // Runs what is due on the real clock; milliseconds until something is due
  // next, or -1 when nothing is armed.
  run(): Promise<number>;
  // The page is going away or hidden: keep the game in progress.
  leaving(): Promise<void>;
  // Whether the saves folder is kept in the browser (false: in memory only,
  // and the game has told the player so).
  keepsSaves(): boolean;
  journal(): string;
  map(): unknown;
  // A document file's bytes (a richtext element's text names the file under
  // the site's docs/) read as the game reads it.
  document(name: string, bytes: Uint8Array): GameDocument;
  // Saved games kept in the browser, byte for byte as on the desktop.
  exportSave(path: string): Uint8Array | null;
  importSave(name: string, bytes: Uint8Array): Promise<boolean>;
  replay?: ReplayCalls; // the real module has them; a stand-in may not
}
