// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen model as DOM: each window one root node (data-window), each
// element one node (data-element), kept equal to the model by apply(). A click,
// a double-click, a choice in a list, typing and focus go back to the game as
// they are; what they mean is the game's business.

import type { Changes, ElementState, GameDocument, WindowState } from './game.js';
import { iconUrl, showPicture } from './pictures.js';
import { drawDocument } from './documents.js';

// The input calls of the game, one at a time (the page queues them).
export interface Input {
  click(window: string, element: string): void;
  doubleClick(window: string, element: string, entry: number): void;
  select(window: string, element: string, entry: number): void;
  typeText(window: string, element: string, text: string): void;
  focusGained(window: string, element: string): void;
  closeWindow(window: string): void;
  activated(window: string): void;
  // The document a richtext element names, as the game reads it.
  document(name: string): Promise<GameDocument>;
}

const kGameScreen = 'Form2';
// How long two taps may lie apart to count as a double-tap.
const kDoubleTapMs = 400;

interface ElementView {
  state: ElementState;
  node: HTMLElement;
  control: HTMLElement; // what takes the focus and the disabled state
  list?: HTMLElement;
}

interface WindowView {
  state: WindowState | null;
  root: HTMLElement;
  body: HTMLElement;
  menubar: HTMLElement;
  heading: HTMLElement;
  panels: Map<string, HTMLElement>;
  elements: Map<string, ElementView>;
}

// The caption of a control with its mnemonic ("&Vale": V underlined).
function setCaption(node: HTMLElement, text: string): void {
  node.replaceChildren();
  const parts = text.split('&&');
  parts.forEach((part, i) => {
    if (i > 0) node.append('&');
    const at = part.indexOf('&');
    if (at < 0 || at === part.length - 1) {
      node.append(part.replace('&', ''));
      return;
    }
    node.append(part.slice(0, at));
    const u = document.createElement('u');
    u.textContent = part.charAt(at + 1);
    node.append(u, part.slice(at + 2));
  });
}

function captionText(text: string): string {
  return text.replace(/&(&?)/g, '$1');
}

// The text colour that reads best on `background` (at least 4.5:1 against any).
function inkFor(background: string): string {
  const m = /^#([0-9a-f]{6})$/i.exec(background);
  if (!m || m[1] === undefined) return '';
  const n = parseInt(m[1], 16);
  const lin = (c: number): number => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  const l = 0.2126 * lin((n >> 16) & 255) + 0.7152 * lin((n >> 8) & 255) + 0.0722 * lin(n & 255);
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? '#000000' : '#ffffff';
}

const kCursors: Record<WindowState['pointer'], string> = {
  default: '',
  cross: 'crosshair',
  uparrow: 'n-resize',
  nodrop: 'no-drop',
};

export class ScreenView {
  private readonly windows = new Map<string, WindowView>();
  private ownFocus = false; // the page is moving the focus itself
  private focusMoved = false; // the game moved the focus in this change
  private lastTap = { node: null as HTMLElement | null, entry: -1, time: 0 };

  constructor(
    private readonly host: HTMLElement,
    private readonly input: Input,
  ) {}

  apply(changes: Changes): void {
    for (const e of changes.elements) this.applyElement(e);
    const shown = changes.windows.some((w) => w.visible && !this.windows.get(w.name)?.state?.visible);
    for (const w of changes.windows) this.applyWindow(w);
    this.order();
    this.followFocus();
    // A window just shown has its size now: its pictures are chosen again.
    if (shown) this.refreshPictures();
  }

  // The window in front, as the game says.
  topWindow(): string {
    let top = '';
    for (const [name, view] of this.windows) {
      if (view.state?.visible && view.state.top) top = name;
    }
    return top;
  }

  // The window that holds `node`, or "".
  windowOf(node: Node | null): string {
    const root = node instanceof Element ? node.closest<HTMLElement>('[data-window]') : null;
    return root?.dataset['window'] ?? '';
  }

  // The chords on the menus of window `window` ("F3", "Ctrl+S").
  shortcuts(window: string): Set<string> {
    const out = new Set<string>();
    for (const e of this.windows.get(window)?.elements.values() ?? [])
      if (e.state.shortcut && e.state.visible) out.add(e.state.shortcut);
    return out;
  }

  element(window: string, name: string): HTMLElement | null {
    return this.windows.get(window)?.elements.get(name)?.node ?? null;
  }

  // The focusable controls of a window, in the order they stand.
  controls(window: string): HTMLElement[] {
    const view = this.windows.get(window);
    if (!view) return [];
    return [...view.root.querySelectorAll<HTMLElement>('button, input, textarea, [role=listbox], [tabindex="0"]')].filter(
      (n) => !n.closest('[hidden]') && !(n as HTMLButtonElement).disabled && !n.closest('[role=menu]'),
    );
  }

  // Pictures come at 2x when drawn bigger: shown again after a resize.
  refreshPictures(): void {
    for (const view of this.windows.values())
      for (const e of view.elements.values())
        if (e.state.kind === 'picture' || e.state.kind === 'roompicture') showPicture(e.node, e.state.picture);
  }

  private windowView(name: string): WindowView {
    const known = this.windows.get(name);
    if (known) return known;
    const game = name === kGameScreen;
    const root = document.createElement(game ? 'main' : 'section');
    root.dataset['window'] = name;
    root.className = game ? 'window game-screen' : 'window';
    root.hidden = true;
    if (!game) {
      root.setAttribute('role', 'dialog');
    }
    const heading = document.createElement('h2');
    heading.className = 'title';
    heading.id = `title-${name}`;
    root.setAttribute('aria-labelledby', heading.id);
    const close = document.createElement('button');
    close.className = 'close';
    close.type = 'button';
    close.textContent = '×';
    close.setAttribute('aria-label', 'Cerrar');
    close.addEventListener('click', () => this.input.closeWindow(name));
    const bar = document.createElement('header');
    bar.className = 'titlebar';
    bar.append(heading, close);
    const menubar = document.createElement('nav');
    menubar.className = 'menubar';
    menubar.setAttribute('role', 'menubar');
    menubar.hidden = true;
    const body = document.createElement('div');
    body.className = 'body';
    root.append(bar, menubar, body);
    root.addEventListener('pointerdown', () => {
      const state = this.windows.get(name)?.state;
      if (state && state.visible && !state.top) this.input.activated(name);
    });
    this.host.append(root);
    const view: WindowView = { state: null, root, body, menubar, heading, panels: new Map(), elements: new Map() };
    this.windows.set(name, view);
    return view;
  }

  private panel(view: WindowView, name: string): HTMLElement {
    const known = view.panels.get(name);
    if (known) return known;
    const panel = document.createElement('div');
    panel.className = 'panel';
    panel.dataset['panel'] = name || 'main';
    // The game screen's right column groups four panels, as on the desktop.
    const side = view.root.classList.contains('game-screen') && ['dice', 'exits', 'actions', 'inventory'].includes(name);
    let into = view.body;
    if (side) {
      let column = view.body.querySelector<HTMLElement>(':scope > .side');
      if (!column) {
        column = document.createElement('div');
        column.className = 'side';
        view.body.append(column);
      }
      into = column;
    }
    into.append(panel);
    view.panels.set(name, panel);
    return panel;
  }

  private applyWindow(w: WindowState): void {
    const view = this.windowView(w.name);
    const root = view.root;
    if (w.focus && (view.state?.focus !== w.focus || view.state.top !== w.top || !view.state.visible)) this.focusMoved = true;
    view.state = w;
    view.heading.textContent = w.title;
    if (w.name === kGameScreen) root.setAttribute('aria-label', w.title);
    root.hidden = !w.visible;
    root.inert = !w.enabled;
    root.classList.toggle('top', w.top);
    root.style.setProperty('--window-bg', w.background || '');
    root.style.setProperty('--window-ink', inkFor(w.background));
    const pictures = view.panels.get('pictures');
    if (pictures) pictures.style.cursor = kCursors[w.pointer] ?? '';
    if (w.top && w.visible) document.title = w.title;
    if (w.name === kGameScreen) {
      if (w.fullScreen && !document.fullscreenElement) document.documentElement.requestFullscreen?.().catch(() => {});
      if (!w.fullScreen && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    }
  }

  // Windows stack as the game has them: the one in front last.
  private order(): void {
    let z = 1;
    for (const view of this.windows.values()) {
      view.root.style.zIndex = String(view.state?.top ? 50 : z++);
    }
  }

  // The focus goes where the game puts it, when the game moves it.
  private followFocus(): void {
    if (!this.focusMoved) return;
    this.focusMoved = false;
    const top = this.windows.get(this.topWindow());
    if (!top?.state?.focus) return;
    const e = top.elements.get(top.state.focus);
    if (!e || document.activeElement === e.control || e.node.hidden) return;
    if (document.querySelector('dialog[open]')) return;
    this.ownFocus = true;
    e.control.focus({ preventScroll: true });
    this.ownFocus = false;
  }

  private applyElement(s: ElementState): void {
    const view = this.windowView(s.window);
    let e = view.elements.get(s.name);
    if (!e) {
      e = this.create(view, s);
      view.elements.set(s.name, e);
    }
    const old = e.state;
    e.state = s;
    const { node, control } = e;
    node.hidden = !s.visible;
    if ('disabled' in control) (control as HTMLButtonElement).disabled = !s.enabled;
    else control.setAttribute('aria-disabled', String(!s.enabled));
    if (s.accessibleName) control.setAttribute('aria-label', s.accessibleName);
    else control.removeAttribute('aria-label');
    if (s.accessibleDescription) control.setAttribute('aria-description', s.accessibleDescription);
    else control.removeAttribute('aria-description');
    if (s.tooltip) node.title = s.tooltip;
    else node.removeAttribute('title');
    const fresh = old === s;
    switch (s.kind) {
      case 'button':
        setCaption(control, s.text);
        if (s.picture) {
          control.classList.add('with-icon');
          control.style.backgroundImage = `url("${iconUrl(s.picture)}")`;
        }
        break;
      case 'menu':
        setCaption(control, s.text);
        break;
      case 'menuitem': {
        const caption = control.querySelector<HTMLElement>('.caption');
        const key = control.querySelector<HTMLElement>('.key');
        if (caption) setCaption(caption, s.text);
        if (key) key.textContent = s.shortcut;
        control.setAttribute('role', s.checked ? 'menuitemcheckbox' : 'menuitem');
        if (s.checked) control.setAttribute('aria-checked', 'true');
        else control.removeAttribute('aria-checked');
        break;
      }
      case 'separator':
        break;
      case 'textbox': {
        const box = control as HTMLInputElement | HTMLTextAreaElement;
        if (s.maxLength > 0) box.maxLength = s.maxLength;
        if (box.value !== s.text) {
          box.value = s.text;
          if (box instanceof HTMLTextAreaElement) box.scrollTop = box.scrollHeight;
        }
        break;
      }
      case 'picture':
      case 'roompicture':
        if (fresh || old.picture !== s.picture || old.visible !== s.visible) showPicture(node, s.visible ? s.picture : '');
        if (!s.accessibleName && !s.tooltip) control.setAttribute('aria-hidden', 'true');
        else control.removeAttribute('aria-hidden');
        break;
      case 'list':
      case 'filelist':
        if (fresh || old.entries.join('\n') !== s.entries.join('\n')) this.fillList(e, s);
        break;
      case 'progress':
        (control as HTMLProgressElement).value = Number(s.text) || 0;
        break;
      case 'richtext':
        if (fresh || old.text !== s.text) {
          control.replaceChildren();
          this.input.document(s.text).then(
            (doc) => {
              if (e && e.state.text === s.text) drawDocument(control, doc);
            },
            (err: unknown) => console.error(err),
          );
        }
        break;
      default:
        control.textContent = s.text;
    }
    if (s.kind === 'label') node.classList.toggle('empty', s.text === '');
  }

  private create(view: WindowView, s: ElementState): ElementView {
    const { window, name } = s;
    let node: HTMLElement;
    let control: HTMLElement;
    let list: HTMLElement | undefined;
    switch (s.kind) {
      case 'button': {
        const b = document.createElement('button');
        b.type = 'button';
        b.addEventListener('click', () => this.input.click(window, name));
        node = control = b;
        break;
      }
      case 'textbox': {
        const box = s.maxLength > 0 || (window === kGameScreen && name === 'Text2') ? document.createElement('input') : document.createElement('textarea');
        if (box instanceof HTMLInputElement) {
          box.type = 'text';
          box.autocomplete = 'off';
          box.spellcheck = false;
          box.enterKeyHint = 'done';
          box.addEventListener('input', () => this.input.typeText(window, name, box.value));
        } else {
          box.readOnly = true;
        }
        node = control = box;
        break;
      }
      case 'list':
      case 'filelist': {
        const ul = document.createElement('ul');
        ul.setAttribute('role', 'listbox');
        ul.tabIndex = 0;
        node = control = list = ul;
        break;
      }
      case 'progress': {
        const p = document.createElement('progress');
        p.max = 100;
        node = control = p;
        break;
      }
      case 'picture':
      case 'roompicture': {
        const d = document.createElement('div');
        d.setAttribute('role', 'img');
        d.addEventListener('click', () => this.input.click(window, name));
        node = control = d;
        break;
      }
      case 'richtext': {
        const d = document.createElement('div');
        d.setAttribute('role', 'document');
        d.tabIndex = 0;
        node = control = d;
        break;
      }
      case 'menu': {
        const wrap = document.createElement('div');
        wrap.className = 'menu';
        wrap.setAttribute('role', 'none');
        const b = document.createElement('button');
        b.type = 'button';
        b.setAttribute('role', 'menuitem');
        b.setAttribute('aria-haspopup', 'menu');
        b.setAttribute('aria-expanded', 'false');
        const pop = document.createElement('div');
        pop.className = 'popup';
        pop.setAttribute('role', 'menu');
        pop.hidden = true;
        b.addEventListener('click', (ev) => {
          ev.stopPropagation();
          const open = pop.hidden;
          if (!s.parent) this.closeMenus();
          pop.hidden = !open;
          b.setAttribute('aria-expanded', String(open));
        });
        wrap.append(b, pop);
        node = wrap;
        control = b;
        list = pop;
        break;
      }
      case 'menuitem': {
        const b = document.createElement('button');
        b.type = 'button';
        b.setAttribute('role', 'menuitem');
        const caption = document.createElement('span');
        caption.className = 'caption';
        const key = document.createElement('span');
        key.className = 'key';
        b.append(caption, key);
        b.addEventListener('click', () => {
          this.closeMenus();
          this.input.click(window, name);
        });
        node = control = b;
        break;
      }
      case 'separator': {
        const hr = document.createElement('hr');
        hr.setAttribute('role', 'separator');
        node = control = hr;
        break;
      }
      default: {
        const d = document.createElement('div');
        d.className = s.kind;
        d.addEventListener('click', () => this.input.click(window, name));
        node = control = d;
      }
    }
    node.dataset['element'] = name;
    node.dataset['index'] = String(s.index);
    node.classList.add(`kind-${s.kind}`);
    control.addEventListener('focus', () => {
      if (!this.ownFocus) this.input.focusGained(window, name);
    });
    this.place(view, s, node);
    const made: ElementView = { state: s, node, control };
    if (list) made.list = list;
    return made;
  }

  // Puts a new node among its panel's nodes in the order of the element table.
  private place(view: WindowView, s: ElementState, node: HTMLElement): void {
    let into: HTMLElement;
    if (s.kind === 'menu' && !s.parent) {
      view.menubar.hidden = false;
      into = view.menubar;
    } else if (s.kind === 'menu' || s.kind === 'menuitem' || s.kind === 'separator') {
      into = view.elements.get(s.parent)?.list ?? this.panel(view, s.parent);
    } else {
      into = this.panel(view, s.parent);
    }
    const p = s.over;
    if (p) {
      node.classList.add('over', `anchor-${p.anchor}`);
      node.style.left = `${p.x * 100}%`;
      node.style.top = `${p.y * 100}%`;
      node.style.width = `${p.w * 100}%`;
      node.style.height = `${p.h * 100}%`;
      node.style.zIndex = String(2 + p.layer);
    }
    const after = [...into.children].find((c) => Number((c as HTMLElement).dataset['index'] ?? -1) > s.index);
    into.insertBefore(node, after ?? null);
  }

  private closeMenus(): void {
    for (const pop of this.host.querySelectorAll<HTMLElement>('.popup')) pop.hidden = true;
    for (const b of this.host.querySelectorAll<HTMLElement>('[aria-haspopup]')) b.setAttribute('aria-expanded', 'false');
  }

  closeAllMenus(): void {
    this.closeMenus();
  }

  private fillList(e: ElementView, s: ElementState): void {
    const ul = e.control;
    ul.replaceChildren();
    s.entries.forEach((text, i) => {
      const li = document.createElement('li');
      li.setAttribute('role', 'option');
      li.dataset['entry'] = String(i);
      li.textContent = text;
      li.addEventListener('click', () => this.input.select(s.window, s.name, i));
      li.addEventListener('dblclick', () => this.input.doubleClick(s.window, s.name, i));
      li.addEventListener('pointerup', (ev) => {
        if (ev.pointerType !== 'touch') return;
        const now = performance.now();
        if (this.lastTap.node === ul && this.lastTap.entry === i && now - this.lastTap.time < kDoubleTapMs) {
          this.lastTap.node = null;
          ev.preventDefault();
          this.input.doubleClick(s.window, s.name, i);
        } else {
          this.lastTap = { node: ul, entry: i, time: now };
        }
      });
      ul.append(li);
    });
  }
}

export { captionText };
