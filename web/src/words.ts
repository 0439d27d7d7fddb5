// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own words (its message boxes' buttons, its voice settings, its
// notices) are the game's: it sends them in its language with every change,
// and the page only shows them.
let current: Record<string, string> = {};
let currentLanguage: 'es' | 'en' = 'es';

export function setWords(texts: Record<string, string> | undefined, language: 'es' | 'en' | undefined): void {
  if (texts) current = texts;
  if (language) currentLanguage = language;
}

// The game's language, as last sent.
export function gameLanguage(): 'es' | 'en' {
  return currentLanguage;
}

export function word(id: string): string {
  return current[id] ?? id;
}
