// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Leer en voz alta" with the browser's speech synthesis, in the game's
// language: a voice of Spain's Spanish, or of British English, when there is
// one, with the voice, rate, pitch and volume kept in the browser.

import { el, modal } from './dialog.js';
import { loadSetting, saveSetting } from './storage.js';
import { gameLanguage, word } from './words.js';

export interface VoiceSettings {
  voice: string; // a voice's name; "" for the preferred one
  rate: number; // 0.5 .. 2
  pitch: number; // 0 .. 2
  volume: number; // 0 .. 1
}

const kKey = 'voz';
const kDefaults: VoiceSettings = { voice: '', rate: 1, pitch: 1, volume: 1 };

export function voiceSettings(): VoiceSettings {
  const saved = loadSetting<Partial<VoiceSettings>>(kKey) ?? {};
  const num = (v: unknown, d: number, lo: number, hi: number): number =>
    typeof v === 'number' && Number.isFinite(v) ? Math.min(hi, Math.max(lo, v)) : d;
  return {
    voice: typeof saved.voice === 'string' ? saved.voice : '',
    rate: num(saved.rate, kDefaults.rate, 0.5, 2),
    pitch: num(saved.pitch, kDefaults.pitch, 0, 2),
    volume: num(saved.volume, kDefaults.volume, 0, 1),
  };
}

export type Language = 'es' | 'en';

// The language's own country first (Spain's Spanish, British English), then
// any of the language, then the browser's default. The chosen voice, when it
// speaks the language.
export function preferredVoice(voices: readonly SpeechSynthesisVoice[], wanted: string, language: Language = 'es'): SpeechSynthesisVoice | null {
  const home = language === 'en' ? 'en-gb' : 'es-es';
  const rank = (v: SpeechSynthesisVoice): number => {
    const lang = v.lang.toLowerCase().replace('_', '-');
    if (!lang.startsWith(language)) return 3;
    if (wanted && v.name === wanted) return 0;
    if (lang === home) return 1;
    return 2;
  };
  let best: SpeechSynthesisVoice | null = null;
  for (const v of voices) if (rank(v) < 3 && (!best || rank(v) < rank(best))) best = v;
  return best;
}

function synth(): SpeechSynthesis | null {
  return 'speechSynthesis' in window ? window.speechSynthesis : null;
}

export function speak(text: string, language: Language = 'es'): void {
  const s = synth();
  if (!s || !text.trim()) return;
  const settings = voiceSettings();
  const u = new SpeechSynthesisUtterance(text);
  const voice = preferredVoice(s.getVoices(), settings.voice, language);
  if (voice) u.voice = voice;
  u.lang = voice?.lang ?? (language === 'en' ? 'en-GB' : 'es-ES');
  u.rate = settings.rate;
  u.pitch = settings.pitch;
  u.volume = settings.volume;
  s.speak(u);
}

export function stopSpeaking(): void {
  synth()?.cancel();
}

// The voice settings window: a voice, rate, pitch and volume, tried aloud.
export function editVoiceSettings(): Promise<void> {
  const current = voiceSettings();
  return modal<void>(
    'voice',
    word('voiceSettings'),
    (body, settle) => {
      const voices = synth()?.getVoices() ?? [];
      const form = el('div', 'voice-form');
      const select = el('select');
      select.id = 'voice-name';
      const auto = el('option', '', word('voiceAutomatic'));
      auto.value = '';
      select.append(auto);
      for (const v of voices) {
        const o = el('option', '', `${v.name} (${v.lang})`);
        o.value = v.name;
        o.selected = v.name === current.voice;
        select.append(o);
      }
      const label = (text: string, control: HTMLElement): HTMLLabelElement => {
        const l = el('label', '', text);
        l.append(control);
        return l;
      };
      const range = (min: number, max: number, value: number): HTMLInputElement => {
        const r = el('input');
        r.type = 'range';
        r.min = String(min);
        r.max = String(max);
        r.step = '0.1';
        r.value = String(value);
        return r;
      };
      const rate = range(0.5, 2, current.rate);
      const pitch = range(0, 2, current.pitch);
      const volume = range(0, 1, current.volume);
      form.append(label(word('voice'), select), label(word('rate'), rate), label(word('pitch'), pitch), label(word('volume'), volume));
      body.append(form);
      const read = (): VoiceSettings => ({ voice: select.value, rate: Number(rate.value), pitch: Number(pitch.value), volume: Number(volume.value) });
      const row = el('div', 'buttons');
      const add = (caption: string, action: () => void, isDefault = false): void => {
        const b = el('button', isDefault ? 'default' : '', caption);
        b.type = 'button';
        if (isDefault) b.autofocus = true;
        b.addEventListener('click', action);
        row.append(b);
      };
      add(word('tryVoice'), () => {
        const before = voiceSettings();
        saveSetting(kKey, read());
        stopSpeaking();
        speak(word('welcome'), gameLanguage());
        saveSetting(kKey, before);
      });
      add(
        word('ok'),
        () => {
          saveSetting(kKey, read());
          settle();
        },
        true,
      );
      add(word('cancel'), () => settle());
      return row;
    },
    undefined,
  );
}
