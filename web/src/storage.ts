// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page itself keeps in the browser (its voice settings), and the
// request that the browser keep the site's storage, saved games included.
// A browser that refuses says so once, and the game goes on.

import { word } from './words.js';

const kPrefix = 'velmarok.';

export function loadSetting<T>(key: string): T | null {
  try {
    const text = window.localStorage.getItem(kPrefix + key);
    return text === null ? null : (JSON.parse(text) as T);
  } catch {
    return null;
  }
}

export function saveSetting(key: string, value: unknown): boolean {
  try {
    window.localStorage.setItem(kPrefix + key, JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}

// Asks that the saved games be kept when the browser is short of space;
// `notice` tells the player when it is not granted.
export async function askToKeepGames(notice: (text: string) => void): Promise<void> {
  const storage = navigator.storage;
  if (!storage?.persist) return;
  try {
    if (await storage.persisted()) return;
    if (!(await storage.persist()) && !loadSetting<boolean>('persistencia-avisada')) {
      saveSetting('persistencia-avisada', true);
      notice(word('storageAtRisk'));
    }
  } catch {
    // Without the storage manager the games are kept as the browser keeps them.
  }
}
