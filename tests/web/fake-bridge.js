// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own words, as the game sends them with every change (Spanish).
const kTexts = {
  ok: 'Aceptar', yes: 'Sí', no: 'No', cancel: 'Cancelar', close: 'Cerrar', understood: 'Entendido',
  voiceSettings: 'Ajustes de voz', voiceAutomatic: 'La voz española del sistema', voice: 'Voz',
  rate: 'Velocidad', pitch: 'Tono', volume: 'Volumen', tryVoice: 'Probar',
  welcome: 'Bienvenido a El Velmarok.',
  storageAtRisk: 'El navegador no garantiza conservar las partidas guardadas si le falta espacio. ' +
    'Usa "Exportar..." para llevarte una copia de tus partidas.',
};

// A stand-in for the game in WebAssembly, for testing the page alone: the
// Game interface of web/src/game.ts over a tiny fixed screen model. It keeps
// every call it gets in window.__calls and the page's hooks in window.__hooks.
// The meaning it gives to clicks and keys is its own, only for the tests.

const calls = [];
const answers = [];
window.__calls = calls;
window.__answers = answers;

function element(window, index, name, kind, fields = {}) {
  return {
    window, index, name, kind, text: '', enabled: true, visible: true, checked: false, picture: '',
    entries: [], parent: '', shortcut: '', maxLength: 0, accessibleName: '', accessibleDescription: '', tooltip: '',
    ...fields,
  };
}

function makeModel() {
  const rows = [
    ['Formpre', 'ProgressBar1', 'progress', { text: '100', accessibleName: 'Carga del juego' }],
    ['Form1', 'Command1', 'button', { text: '&Nueva partida' }],
    ['Form1', 'Command2', 'button', { text: '&Continuar partida', enabled: false }],
    ['Form2', 'Image1', 'roompicture', { picture: '9/3', parent: 'pictures', accessibleName: 'Imagen del lugar' }],
    ['Form2', 'lobo', 'picture', { picture: 'lobo', parent: 'pictures', visible: false, over: { x: 0.26, y: 0.28, w: 0.48, h: 0.68, anchor: 'bottom', layer: 55 } }],
    ['Form2', 'Label21', 'label', { text: 'Estás en una cueva húmeda. Al norte se ve luz.', parent: 'description' }],
    ['Form2', 'Label22', 'label', { text: 'Tirada:', parent: 'dice' }],
    ['Form2', 'Label11', 'label', { parent: 'dice' }],
    ['Form2', 'marcador', 'label', { text: '0', parent: 'dice' }],
    ['Form2', 'Text3', 'textbox', { parent: 'dice' }],
    ['Form2', 'Label12', 'label', { text: 'Total=--', parent: 'dice' }],
    ['Form2', 'tirada', 'button', { text: '&Tirar', enabled: false, parent: 'dice' }],
    ['Form2', 'Command11', 'button', { text: '&Vale', parent: 'actions' }],
    ['Form2', 'Command12', 'button', { text: '&Borrar', parent: 'actions' }],
    ['Form2', 'Command10', 'button', { text: '&Seguir', enabled: false, parent: 'actions' }],
    ['Form2', 'norte', 'button', { text: '/\\', parent: 'exits', accessibleName: 'Norte', accessibleDescription: 'Ir hacia el norte.' }],
    ['Form2', 'sur', 'button', { text: '\\/', enabled: false, parent: 'exits', accessibleName: 'Sur' }],
    ['Form2', 'izquierda', 'button', { text: '<', enabled: false, parent: 'exits', accessibleName: 'Oeste' }],
    ['Form2', 'derecha', 'button', { text: '>', enabled: false, parent: 'exits', accessibleName: 'Este' }],
    ['Form2', 'subir', 'button', { text: 'S', visible: false, parent: 'exits', accessibleName: 'Subir' }],
    ['Form2', 'bajar', 'button', { text: 'B', enabled: false, parent: 'exits', accessibleName: 'Bajar' }],
    ['Form2', 'Text1', 'textbox', { text: '¿Qué vas a hacer ahora? >>>>', parent: 'messages', accessibleName: 'Respuesta' }],
    ['Form2', 'Text2', 'textbox', { parent: 'messages', maxLength: 134, accessibleName: 'Orden' }],
    ['Form2', 'Label10', 'label', { text: 'Inventario:', parent: 'inventory' }],
    ['Form2', 'List1', 'list', { entries: ['Antorcha', 'Cantimplora'], parent: 'inventory', accessibleName: 'Inventario' }],
    ['Form2', 'Label9', 'label', { text: 'Fortaleza :', parent: 'character' }],
    ['Form2', 'fortaleza', 'label', { text: '1', parent: 'character' }],
    ['Form2', 'Command5', 'button', { text: '+ (3P)', enabled: false, parent: 'character' }],
    ['Form2', 'Label3', 'label', { text: 'P.V :', parent: 'character' }],
    ['Form2', 'vidas', 'label', { text: '5', parent: 'character' }],
    ['Form2', 'Label18', 'label', { text: '/', parent: 'character' }],
    ['Form2', 'Label17', 'label', { text: '5', parent: 'character' }],
    ['Form2', 'command1', 'button', { picture: 'guardar', parent: 'files', accessibleName: 'Guardar partida' }],
    ['Form2', 'archivo', 'menu', { text: '&Archivo' }],
    ['Form2', 'sali', 'menuitem', { text: 'S&alir', parent: 'archivo', shortcut: 'Ctrl+S' }],
    ['Form2', 'op', 'menu', { text: '&Opciones' }],
    ['Form2', 'vozalta', 'menuitem', { text: 'Leer en voz alta', parent: 'op' }],
    ['Form2', 'ayuda', 'menu', { text: 'Ay&uda' }],
    ['Form2', 'mapa', 'menuitem', { text: '&Mapa', parent: 'ayuda', shortcut: 'F7' }],
    ['Form2', 'diario', 'menuitem', { text: 'Diario', parent: 'ayuda', shortcut: 'F2' }],
  ];
  const counters = {};
  const elements = rows.map(([w, name, kind, fields]) => {
    counters[w] = (counters[w] ?? -1) + 1;
    return element(w, counters[w], name, kind, fields);
  });
  const win = (name, title, fields = {}) => ({
    name, title, visible: false, enabled: true, focus: '', background: '#d8d2c4', pointer: 'default', fullScreen: false, top: false, ...fields,
  });
  const windows = [
    win('Formpre', 'Cargando', { visible: true, top: true }),
    win('Form1', 'El Velmarok'),
    win('Form2', 'El Velmarok V1.5', { focus: 'Text2' }),
  ];
  return { elements, windows };
}

class FakeGame {
  constructor() {
    this.model = makeModel();
    this.dirtyElements = new Set();
    this.dirtyWindows = new Set();
    this.told = [];
    this.ended = false;
    this.room = 1;
  }
  el(window, name) {
    return this.model.elements.find((e) => e.window === window && e.name === name);
  }
  set(window, name, fields) {
    Object.assign(this.el(window, name), fields);
    this.dirtyElements.add(`${window}/${name}`);
  }
  show(name) {
    for (const w of this.model.windows) {
      const on = w.name === name;
      if (w.visible !== on || w.top !== on) this.dirtyWindows.add(w.name);
      w.visible = on;
      w.top = on;
    }
  }
  async start(hooks) {
    calls.push(['start']);
    this.hooks = hooks;
    window.__hooks = hooks;
    this.show('Form1');
  }
  all() {
    this.dirtyElements.clear();
    this.dirtyWindows.clear();
    const told = this.told;
    this.told = [];
    return { windows: structuredClone(this.model.windows), elements: structuredClone(this.model.elements), told, language: 'es', texts: kTexts, ended: false };
  }
  changes() {
    const elements = [...this.dirtyElements].map((k) => structuredClone(this.el(...k.split('/'))));
    const windows = this.model.windows.filter((w) => this.dirtyWindows.has(w.name)).map((w) => structuredClone(w));
    this.dirtyElements.clear();
    this.dirtyWindows.clear();
    const told = this.told;
    this.told = [];
    return { windows, elements, told, language: 'es', texts: kTexts, ended: this.ended };
  }
  answer(text) {
    this.set('Form2', 'Text1', { text });
    this.told.push(text);
  }
  walk() {
    this.room += 1;
    const description = `Has llegado a la sala ${this.room}.`;
    this.set('Form2', 'Label21', { text: description });
    this.set('Form2', 'Image1', { picture: `9/${this.room % 4}` });
    this.told.push(description);
  }
  async click(window, element) {
    calls.push(['click', window, element]);
    if (window === 'Form1' && element === 'Command1') this.show('Form2');
    if (window === 'Form2' && element === 'norte') this.walk();
    if (window === 'Form2' && element === 'Command11') this.confirm();
    if (window === 'Form2' && element === 'vozalta') this.set('Form2', 'vozalta', { checked: !this.el('Form2', 'vozalta').checked });
    if (window === 'Form2' && element === 'diario') this.hooks.showJournal?.();
    if (window === 'Form2' && element === 'mapa') this.hooks.showMap();
    if (window === 'Form2' && element === 'command1') {
      const a = await this.hooks.messageBox({ text: '¿Quieres guardar la partida?', title: 'Guardar', icon: 'question', buttons: 'yesno', check: '' });
      answers.push(a);
      this.answer(a.answer === 'yes' ? 'Partida guardada.' : 'No se ha guardado.');
    }
  }
  confirm() {
    const command = this.el('Form2', 'Text2').text;
    this.set('Form2', 'Text2', { text: '' });
    this.answer(command === 'mirar' ? 'Ves una cueva húmeda.' : 'No entiendo.');
  }
  async doubleClick(window, element, entry) {
    calls.push(['doubleClick', window, element, entry]);
  }
  async select(window, element, entry) {
    calls.push(['select', window, element, entry]);
  }
  async typeText(window, element, text) {
    calls.push(['typeText', window, element, text]);
    this.set(window, element, { text });
  }
  async focusGained(window, element) {
    calls.push(['focusGained', window, element]);
  }
  async pressKey(window, chord) {
    calls.push(['pressKey', window, chord]);
    if (window !== 'Form2') return false;
    if (chord === 'Return') {
      this.confirm();
      return true;
    }
    if (chord === 'Alt+Up') {
      this.walk();
      return true;
    }
    if (chord === 'Alt+Left' || chord === 'F5' || chord === 'Ctrl+S') return true;
    if (chord === 'F2') {
      this.hooks.showJournal?.();
      return true;
    }
    return false;
  }
  async closeWindow(window) {
    calls.push(['closeWindow', window]);
  }
  async activated(window) {
    calls.push(['activated', window]);
  }
  async run() {
    calls.push(['run']);
    return -1;
  }
  async leaving() {
    calls.push(['leaving']);
  }
  keepsSaves() {
    return true;
  }
  journal() {
    return 'Estás en una cueva húmeda.\n> mirar\nVes una cueva húmeda.';
  }
  document(name, bytes) {
    calls.push(['document', name]);
    const text = new TextDecoder().decode(bytes);
    return { paragraphs: text.split('\n').map((line) => ({ align: 'left', runs: line ? [{ text: line, bold: false, italic: false, underline: false, halfPoints: 24 }] : [] })) };
  }
  map() {
    return {
      cells: [
        { place: { x: 0, y: 0, level: 0 }, room: 1, caption: '1', description: 'La cueva', current: true },
        { place: { x: 0, y: -1, level: 0 }, room: 2, caption: '2', description: 'La salida', monster: true },
      ],
      links: [{ from: 0, to: 1 }],
      levels: [0],
      currentLevel: 0,
    };
  }
  exportSave() {
    return new Uint8Array([1, 2, 3]);
  }
  async importSave(name, bytes) {
    calls.push(['importSave', name, bytes.length]);
    return true;
  }
}

export async function loadGame(progress) {
  progress(0.5);
  await new Promise((r) => setTimeout(r, 20));
  progress(1);
  return new FakeGame();
}
