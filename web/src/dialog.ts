// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own modal windows: the game's message boxes, the map, the
// journal; and the notices the program gives about itself.

import type { MessageBoxAnswer, MessageBoxRequest, MsgIcon } from './game.js';
import { word } from './words.js';

const kIcons: Record<MsgIcon, string> = {
  none: '',
  exclamation: '⚠',
  question: '?',
  critical: '⛔',
  information: 'ℹ',
};

function el<K extends keyof HTMLElementTagNameMap>(tag: K, className = '', text = ''): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text) node.textContent = text;
  return node;
}

// A modal dialog with a title; `build` fills its body and returns its buttons
// row. Resolves with the value one of them settles on.
function modal<T>(
  className: string,
  title: string,
  build: (body: HTMLElement, settle: (value: T) => void) => HTMLElement | null,
  onCancel: T | null,
): Promise<T> {
  return new Promise((resolve) => {
    const dialog = el('dialog', `modal ${className}`);
    const heading = el('h2', 'title', title);
    heading.id = `modal-${Math.random().toString(36).slice(2)}`;
    dialog.setAttribute('aria-labelledby', heading.id);
    const body = el('div', 'modal-body');
    dialog.append(heading, body);
    let done = false;
    const settle = (value: T): void => {
      if (done) return;
      done = true;
      dialog.close();
      dialog.remove();
      resolve(value);
    };
    const buttons = build(body, settle);
    if (buttons) dialog.append(buttons);
    dialog.addEventListener('cancel', (ev) => {
      ev.preventDefault();
      if (onCancel !== null) settle(onCancel);
    });
    document.body.append(dialog);
    dialog.showModal();
    const first = dialog.querySelector<HTMLElement>('[autofocus]');
    first?.focus();
  });
}

// A message box of the game; Enter presses the default button (it has the
// focus), Escape answers as the box's cancel button when it has one.
export function messageBox(r: MessageBoxRequest): Promise<MessageBoxAnswer> {
  let ticked = false;
  const cancel: MessageBoxAnswer | null = r.buttons === 'ok' ? { answer: 'ok', ticked: false } : null;
  return modal<MessageBoxAnswer>(
    'message-box',
    r.title,
    (body, settle) => {
      const icon = el('span', `icon icon-${r.icon}`, kIcons[r.icon]);
      icon.setAttribute('aria-hidden', 'true');
      const text = el('p', 'text', r.text);
      body.append(icon, text);
      let box: HTMLInputElement | null = null;
      if (r.check) {
        const label = el('label', 'check');
        box = el('input');
        box.type = 'checkbox';
        label.append(box, r.check);
        body.after(label);
        box.addEventListener('change', () => (ticked = box?.checked ?? false));
      }
      const row = el('div', 'buttons');
      const button = (caption: string, answer: MessageBoxAnswer['answer'], isDefault: boolean): void => {
        const b = el('button', isDefault ? 'default' : '', caption);
        b.type = 'button';
        b.dataset['answer'] = answer;
        if (isDefault) b.autofocus = true;
        b.addEventListener('click', () => settle({ answer, ticked }));
        row.append(b);
      };
      if (r.buttons === 'ok') button(word('ok'), 'ok', true);
      else {
        button(word('yes'), 'yes', r.buttons === 'yesno');
        button(word('no'), 'no', r.buttons === 'yesno-nodefault');
      }
      return row;
    },
    cancel,
  );
}

function closeRow(settle: (v: void) => void): HTMLElement {
  const row = el('div', 'buttons');
  const b = el('button', 'default', word('close'));
  b.type = 'button';
  b.autofocus = true;
  b.addEventListener('click', () => settle());
  row.append(b);
  return row;
}

// The journal: everything the game has told, for reading again.
export function showJournal(text: string): Promise<void> {
  return modal<void>(
    'journal',
    'Diario',
    (body, settle) => {
      const log = el('div', 'journal-text', text);
      log.setAttribute('role', 'document');
      log.tabIndex = 0;
      body.append(log);
      queueMicrotask(() => (log.scrollTop = log.scrollHeight));
      return closeRow(settle);
    },
    undefined,
  );
}

// The map of the rooms visited, as the game lays it out: one level at a time.
interface MapCell {
  place?: { x: number; y: number; level: number };
  caption?: string;
  description?: string;
  region?: boolean;
  current?: boolean;
  monster?: boolean;
  up?: boolean;
  down?: boolean;
}
interface MapData {
  cells?: MapCell[];
  links?: { from: number; to: number }[];
  levels?: number[];
  currentLevel?: number;
}

const SVG = 'http://www.w3.org/2000/svg';
function svg<K extends keyof SVGElementTagNameMap>(tag: K, attrs: Record<string, string | number>): SVGElementTagNameMap[K] {
  const node = document.createElementNS(SVG, tag);
  for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, String(v));
  return node;
}

function drawLevel(data: MapData, level: number): SVGSVGElement {
  const cells = (data.cells ?? []).map((c, i) => ({ c, i })).filter(({ c }) => (c.place?.level ?? 0) === level);
  const xs = cells.map(({ c }) => c.place?.x ?? 0);
  const ys = cells.map(({ c }) => c.place?.y ?? 0);
  const minX = Math.min(0, ...xs);
  const minY = Math.min(0, ...ys);
  const step = 56;
  const size = 40;
  const width = (Math.max(0, ...xs) - minX + 1) * step;
  const height = (Math.max(0, ...ys) - minY + 1) * step;
  const root = svg('svg', { viewBox: `0 0 ${width} ${height}`, width, height, role: 'img' });
  root.setAttribute('aria-label', `Nivel ${level}`);
  const centre = (c: MapCell): [number, number] => [((c.place?.x ?? 0) - minX) * step + step / 2, ((c.place?.y ?? 0) - minY) * step + step / 2];
  const all = data.cells ?? [];
  for (const link of data.links ?? []) {
    const a = all[link.from];
    const b = all[link.to];
    if (!a || !b || (a.place?.level ?? 0) !== level) continue;
    const [x1, y1] = centre(a);
    const [x2, y2] = centre(b);
    root.append(svg('line', { x1, y1, x2, y2, class: 'link' }));
  }
  for (const { c } of cells) {
    const [x, y] = centre(c);
    const g = svg('g', { class: `cell${c.current ? ' current' : ''}${c.monster ? ' monster' : ''}${c.region ? ' region' : ''}` });
    const title = svg('title', {});
    title.textContent = c.description ?? '';
    const label = svg('text', { x, y: y + 4, 'text-anchor': 'middle' });
    label.textContent = `${c.caption ?? ''}${c.up ? '↑' : ''}${c.down ? '↓' : ''}`;
    g.append(title, svg('rect', { x: x - size / 2, y: y - size / 2, width: size, height: size, rx: 4 }), label);
    root.append(g);
  }
  return root;
}

export function showMap(data: unknown): Promise<void> {
  const map = (data ?? {}) as MapData;
  return modal<void>(
    'map',
    'Mapa',
    (body, settle) => {
      const levels = map.levels?.length ? map.levels : [map.currentLevel ?? 0];
      let level = map.currentLevel ?? levels[0] ?? 0;
      const picture = el('div', 'map-picture');
      const choose = el('div', 'levels');
      const draw = (): void => {
        picture.replaceChildren(drawLevel(map, level));
        for (const b of choose.querySelectorAll<HTMLButtonElement>('button')) b.setAttribute('aria-pressed', String(Number(b.dataset['level']) === level));
      };
      if (levels.length > 1) {
        for (const l of levels) {
          const b = el('button', '', `Nivel ${l}`);
          b.type = 'button';
          b.dataset['level'] = String(l);
          b.addEventListener('click', () => {
            level = l;
            draw();
          });
          choose.append(b);
        }
        body.append(choose);
      }
      body.append(picture);
      draw();
      return closeRow(settle);
    },
    undefined,
  );
}

// A word of the program about itself (a save that could not be written,
// storage refused): it stays on screen until the player closes it.
export function notice(text: string): void {
  const area = document.getElementById('notices');
  if (!area) return;
  const item = el('div', 'notice');
  item.setAttribute('role', 'alert');
  const p = el('p', '', text);
  const close = el('button', '', word('understood'));
  close.type = 'button';
  close.addEventListener('click', () => item.remove());
  item.append(p, close);
  area.append(item);
}

export function anyModalOpen(): boolean {
  return document.querySelector('dialog[open]') !== null;
}

export { el, modal };
