// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: loads the game with a progress bar, mirrors its screen model, runs
// its real-clock loop, and passes every input in, one at a time.
//
// The game comes from the site's game/velmarok.js, a module that exports
//   loadGame(progress: (fraction: number) => void): Promise<Game>
// (progress from 0 to 1 while the program is fetched and compiled).

import type { Changes, Game, MessageBoxAnswer, MessageBoxRequest, PageHooks } from './game.js';
import { ScreenView, type Input } from './view.js';
import { chordOf, heldForGame } from './keys.js';
import { anyModalOpen, messageBox, notice, showJournal, showMap } from './dialog.js';
import { editVoiceSettings, speak, stopSpeaking } from './speech.js';
import { askToKeepGames } from './storage.js';
import { downloadBytes, pickFile, type PickedFile } from './files.js';
import { documentOf } from './documents.js';
import { setWords } from './words.js';

interface GameModule {
  loadGame(progress: (fraction: number) => void): Promise<Game>;
}

// What the page offers the game beyond PageHooks: the journal and the voice
// settings as windows of the page, and files to and from the player's disk.
export interface PageServices extends PageHooks {
  showJournal(): void;
  voiceSettings(): void;
  download(name: string, bytes: Uint8Array): void;
  pickFile(accept: string): Promise<PickedFile | null>;
}

const kBridge = new URL('../game/velmarok.js', import.meta.url).href;
// The game screen is drawn at 800 by 600 and scales as one canvas.
const kWidth = 800;
const kHeight = 600;
const kPortrait = '(orientation: portrait) and (max-width: 760px)';
// A script replayed through the page (scripts/web-replay.sh, tests/web/replay-scripts.mjs):
// the page's address says ?replay, and the replay has put the script folder's
// files in window.velmarokReplayFiles before the page loaded.
const kReplaying = new URLSearchParams(location.search).has('replay');

interface ReplayFile {
  path: string; // where it goes ("/saves/partida.sav": the script's own folder is /saves)
  bytes: number[];
}

// What the replay calls in the page (window.velmarokReplay).
export interface PageReplay {
  started: Promise<string>; // the loading window's work done: "" or a failure
  answers: ('yes' | 'no')[]; // answers queued for Yes/No boxes
  problems: string[]; // what went wrong while the page answered boxes
  // Runs a line that is no player's doing, then what is due; answers the
  // boxes that come up meanwhile.
  line(text: string, number: number): Promise<string>;
  // After a line done on the DOM: waits for the game, answering boxes, then runs what is due.
  settle(number: number): Promise<string>;
  windowOf(element: string): string;
  top(): string;
}

class Page {
  private game: Game | null = null;
  private replayed: Game | null = null; // a replayed game, even once ended
  private queue: Promise<void> = Promise.resolve();
  private timer = 0;
  private readonly view: ScreenView;
  private readonly live: HTMLElement;

  constructor() {
    const screen = document.getElementById('screen');
    const live = document.getElementById('told');
    if (!screen || !live) throw new Error('page without #screen or #told');
    this.live = live;
    const act = (f: (g: Game) => Promise<unknown>): void => this.act(f);
    const input: Input = {
      click: (w, e) => act((g) => g.click(w, e)),
      doubleClick: (w, e, i) => act((g) => g.doubleClick(w, e, i)),
      select: (w, e, i) => act((g) => g.select(w, e, i)),
      typeText: (w, e, t) => act((g) => g.typeText(w, e, t)),
      focusGained: (w, e) => act((g) => g.focusGained(w, e)),
      closeWindow: (w) => act((g) => g.closeWindow(w)),
      activated: (w) => act((g) => g.activated(w)),
      document: (name) => (this.game ? documentOf(this.game, name) : Promise.reject(new Error('sin juego'))),
    };
    this.view = new ScreenView(screen, input);
  }

  async start(): Promise<void> {
    const bar = document.querySelector<HTMLProgressElement>('#boot progress');
    const module = (await import(kBridge)) as GameModule;
    const game = await module.loadGame((fraction) => {
      if (bar) bar.value = Math.round(Math.min(1, Math.max(0, fraction)) * 100);
    });
    this.game = game;
    if (kReplaying) {
      game.replay?.begin();
      this.replayed = game;
    }
    const hooks: PageServices = {
      messageBox: (r: MessageBoxRequest): Promise<MessageBoxAnswer> => {
        this.refresh();
        return messageBox(r);
      },
      showMap: () => void showMap(game.map()),
      notice: (text) => notice(text),
      beep: () => beep(),
      showJournal: () => void showJournal(game.journal()),
      voiceSettings: () => void editVoiceSettings(),
      download: downloadBytes,
      pickFile,
    };
    if (kReplaying) hooks.fixtures = writeFixtures;
    await game.start(hooks);
    document.getElementById('boot')?.remove();
    this.apply(game.all());
    this.listen();
    if (kReplaying) {
      this.offerReplay(game);
      return;
    }
    if (game.keepsSaves()) void askToKeepGames(notice);
    this.arm(0);
  }

  // Runs `f` after the inputs before it; its result once done.
  private inTurn<T>(f: (g: Game) => Promise<T>): Promise<T> {
    const game = this.game ?? this.replayed;
    if (!game) return Promise.reject(new Error('el programa ha terminado'));
    const done = this.queue.then(() => f(game));
    this.queue = done.then(
      () => this.refresh(),
      (e: unknown) => console.error(e),
    );
    return done;
  }

  // Until every input passed in has been done, answering each message box
  // that comes up with the answers the script queued.
  private async idle(replay: PageReplay): Promise<void> {
    for (;;) {
      const queue = this.queue;
      const done = await Promise.race([queue.then(() => true), new Promise<boolean>((r) => window.setTimeout(() => r(false), 15))]);
      if (done && queue === this.queue) return;
      if (done) continue;
      const box = document.querySelector<HTMLDialogElement>('dialog.message-box[open]');
      if (!box) continue;
      const buttons = [...box.querySelectorAll<HTMLButtonElement>('.buttons button')];
      const named = (caption: string): HTMLButtonElement | undefined => buttons.find((b) => b.textContent === caption);
      let button = named('Aceptar') ?? named('OK');
      if (!button) {
        const answer = replay.answers.shift();
        if (!answer) replay.problems.push(`a Yes/No box asked "${box.querySelector('p')?.textContent ?? ''}" and no answer was queued`);
        button = answer === 'yes' ? (named('Sí') ?? named('Yes')) : (named('No') ?? buttons[buttons.length - 1]);
      }
      button?.click();
      await new Promise((r) => window.setTimeout(r, 0));
    }
  }

  // The calls of the replay, on the window (the page's clock stays virtual:
  // nothing runs by itself).
  private offerReplay(game: Game): void {
    const calls = game.replay;
    if (!calls) return;
    const withBoxes = async (f: (g: Game) => Promise<string>): Promise<string> => {
      const result = this.inTurn(f);
      await this.idle(replay);
      const text = await result;
      if (text) return text;
      const problem = replay.problems.shift();
      return problem ?? '';
    };
    const replay: PageReplay = {
      started: Promise.resolve(''),
      answers: [],
      problems: [],
      line: (text, number) => withBoxes(() => calls.line(text, number)),
      settle: async (number) => {
        await this.idle(replay);
        const problem = replay.problems.shift();
        if (problem) return `${number}: ${problem}`;
        const text = await withBoxes(() => calls.settle(number));
        return text && !/^\d+: /.test(text) ? `${number}: ${text}` : text;
      },
      windowOf: (element) => calls.windowOf(element),
      top: () => calls.top(),
    };
    replay.started = withBoxes(() => calls.startUp());
    (window as unknown as { velmarokReplay: PageReplay }).velmarokReplay = replay;
  }

  // Passes one input in after those before it, then mirrors what changed and
  // runs the clock again.
  act(f: (g: Game) => Promise<unknown>): void {
    const game = this.game;
    if (!game) return;
    this.queue = this.queue
      .then(() => f(game))
      .then(
        () => this.refresh(),
        (e: unknown) => console.error(e),
      );
    this.arm(0);
  }

  private refresh(): void {
    if (this.game) this.apply(this.game.changes());
  }

  private apply(changes: Changes): void {
    setWords(changes.texts, changes.language);
    this.view.apply(changes);
    const speaking = this.view.element('Form2', 'vozalta')?.getAttribute('aria-checked') === 'true';
    for (const text of changes.told) {
      // The live region reads what the game tells (never the player's own
      // command: the game does not tell it).
      if (!text.trim()) continue;
      const p = document.createElement('p');
      p.textContent = text;
      this.live.append(p);
      while (this.live.childElementCount > 20) this.live.firstElementChild?.remove();
      if (speaking) speak(text, changes.language);
    }
    if (!speaking && changes.told.length) stopSpeaking();
    if (changes.ended) {
      window.clearTimeout(this.timer);
      this.game = null;
    }
  }

  // The real-clock loop: runs what is due, and waits for what comes next.
  private arm(ms: number): void {
    if (kReplaying) return; // the replay moves the clock
    window.clearTimeout(this.timer);
    this.timer = window.setTimeout(() => this.tick(), Math.max(0, ms));
  }

  private tick(): void {
    const game = this.game;
    if (!game) return;
    this.queue = this.queue
      .then(() => game.run())
      .then(
        (next) => {
          this.refresh();
          if (next >= 0) this.arm(next);
        },
        (e: unknown) => console.error(e),
      );
  }

  private listen(): void {
    document.addEventListener('keydown', (ev) => this.key(ev), true);
    document.addEventListener('click', (ev) => {
      if (!(ev.target instanceof Element && ev.target.closest('.menu'))) this.view.closeAllMenus();
    });
    const leave = (): void => {
      // A replayed script's `restart` ends the program as the driver does.
      if (kReplaying) return;
      // A game waiting for a message box cannot be called into: it leaves
      // when the box is answered.
      this.act((g) => g.leaving());
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') leave();
    });
    window.addEventListener('pagehide', leave);
    let pending = 0;
    const fit = (): void => {
      fitCanvas();
      window.clearTimeout(pending);
      pending = window.setTimeout(() => this.view.refreshPictures(), 150);
    };
    window.addEventListener('resize', fit);
    window.matchMedia(kPortrait).addEventListener('change', fit);
    fitCanvas();
  }

  // Every key the game sees goes to its key handling; the browser's own
  // meaning of the chords the game may use is prevented at once.
  private key(ev: KeyboardEvent): void {
    if (ev.isComposing || anyModalOpen() || !this.game) return;
    const chord = chordOf(ev);
    if (!chord) return;
    const window = this.view.windowOf(ev.target as Node) || this.view.topWindow();
    if (!window) return;
    const held = heldForGame(chord, this.view.shortcuts(window));
    if (held) ev.preventDefault();
    const from = ev.target instanceof HTMLElement ? ev.target : null;
    this.act(async (g) => {
      const used = await g.pressKey(window, chord);
      // Tab the game left alone moves among the window's controls.
      if (!used && held && (chord === 'Tab' || chord === 'Shift+Tab')) this.moveFocus(window, from, chord === 'Tab' ? 1 : -1);
    });
  }

  private moveFocus(window: string, from: HTMLElement | null, step: number): void {
    const controls = this.view.controls(window);
    if (!controls.length) return;
    const at = from ? controls.indexOf(from) : -1;
    const next = controls[(at + step + controls.length) % controls.length];
    next?.focus();
  }
}

// The replayed script's folder, into the saves folder before the game starts;
// the saves folder is the program's working folder, as the script's own
// folder is the driver's.
function writeFixtures(fs: unknown): void {
  const files = (window as unknown as { velmarokReplayFiles?: ReplayFile[] }).velmarokReplayFiles ?? [];
  const FS = fs as { mkdirTree(path: string): void; writeFile(path: string, bytes: Uint8Array): void; chdir(path: string): void };
  FS.chdir('/saves');
  for (const f of files) {
    FS.mkdirTree(f.path.slice(0, f.path.lastIndexOf('/')));
    FS.writeFile(f.path, new Uint8Array(f.bytes));
  }
}

function fitCanvas(): void {
  const portrait = window.matchMedia(kPortrait).matches;
  const scale = portrait ? 1 : Math.min(window.innerWidth / kWidth, window.innerHeight / kHeight);
  document.documentElement.style.setProperty('--scale', String(scale));
  document.documentElement.classList.toggle('portrait', portrait);
}

let audio: AudioContext | null = null;
function beep(): void {
  try {
    audio ??= new AudioContext();
    const osc = audio.createOscillator();
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    osc.frequency.value = 880;
    osc.connect(gain).connect(audio.destination);
    osc.start();
    osc.stop(audio.currentTime + 0.12);
  } catch {
    // No sound: the beep is only a courtesy.
  }
}

function failed(e: unknown): void {
  console.error(e);
  const boot = document.getElementById('boot');
  const text = document.createElement('p');
  text.className = 'failure';
  text.setAttribute('role', 'alert');
  text.textContent = 'No se ha podido cargar el juego. Comprueba la conexión y vuelve a cargar la página.';
  boot?.append(text);
}

fitCanvas();
// The service worker keeps the site for playing offline (sw.js).
if ('serviceWorker' in navigator && location.protocol !== 'file:') navigator.serviceWorker.register('sw.js').catch(() => {});
new Page().start().catch(failed);
