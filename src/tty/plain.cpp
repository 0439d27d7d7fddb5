// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/plain.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "app/app.h"
#include "app/ending.h"
#include "core/catalog.h"
#include "core/text.h"
#include "persistence/savegame.h"
#include "tty/signals.h"
#include "tty/text_input.h"
#include "tty/text_map.h"
#include "world/map.h"

namespace vk::tty {

namespace {

// The slash commands: the window's buttons and menu items, with their short
// forms. The English edition also takes each command's English name and lists
// it in its help; the Spanish names and the short forms work in both.
struct Slash {
  // slash() dispatches on this field, whichever of the three names the player typed.
  const char *name;      // the Spanish name, which the code below goes by
  const char *english;   // "" when none
  const char *shortName; // "" when none
  // With -1 the command is handled by its own branch in slash(); otherwise the command clicks this
  // element on the game screen.
  int element;           // the game-screen element it clicks, or -1
  const char *help;
};

// clang-format off
const Slash kSlashes[] = {
  {"/norte",        "/north",        "/n",   el::ExitNorth,           N_("ir al norte")},
  {"/sur",          "/south",        "/s",   el::ExitSouth,           N_("ir al sur")},
  {"/izquierda",    "/left",         "/iz",  el::ExitLeft,            N_("ir a la izquierda")},
  {"/derecha",      "/right",        "/de",  el::ExitRight,           N_("ir a la derecha")},
  {"/subir",        "/up",           "/su",  el::ExitUp,              N_("subir")},
  {"/bajar",        "/down",         "/ba",  el::ExitDown,            N_("bajar")},
  {"/vale",         "/ok",           "/v",   el::ConfirmButton,       N_("confirmar la orden escrita (Vale)")},
  {"/borrar",       "/clear",        "/b",   el::ClearButton,         N_("borrar la orden (Borrar)")},
  {"/seguir",       "/continue",     "/sg",  el::ContinueButton,      N_("confirmar la elección del encuentro (Seguir)")},
  {"/tirar",        "/roll",         "/t",   el::RollButton,          N_("tirar los dados (Tirar)")},
  {"/respuesta",    "/answer",       "/r",   el::RepeatAnswerButton,  N_("volver a ver la respuesta anterior")},
  {"/orden",        "/command",      "/o",   el::RepeatCommandButton, N_("recuperar la última orden")},
  {"/fortaleza",    "/strength",     "/fo",  el::RaiseStrength,       N_("subir la fortaleza (+)")},
  {"/destreza",     "/dexterity",    "/des", el::RaiseDexterity,      N_("subir la destreza (+)")},
  {"/percepcion",   "/perception",   "/pe",  el::RaisePerception,     N_("subir la percepción (+)")},
  {"/inteligencia", "/intelligence", "/in",  el::RaiseIntelligence,   N_("subir la inteligencia (+)")},
  {"/vida",         "/life",         "/vi",  el::RaiseMaxLife,        N_("subir los puntos de vida (+)")},
  {"/inventario",   "/inventory",    "/inv", -1,                      N_("leer el inventario, numerado")},
  {"/usar",         "/use",          "/u",   -1,                      N_("usar ENTRADA del inventario (nombre o número), como un doble clic")},
  {"/mirar",        "/look",         "/m",   -1,                      N_("leer de nuevo todo lo que muestra la pantalla")},
  {"/guardar",      "/save",         "/g",   -1,                      N_("guardar la partida como NOMBRE")},
  {"/cargar",       "/load",         "/c",   -1,                      N_("cargar la partida NOMBRE")},
  {"/partidas",     "/saves",        "/p",   -1,                      N_("leer la lista de partidas guardadas")},
  {"/diario",       "/journal",      "/di",  el::JournalItem,         N_("leer el diario de la partida")},
  {"/mapa",         "/map",          "/ma",  el::MapItem,             N_("leer el mapa de las salas visitadas, nivel a nivel")},
  {"/menu",         "",              "",     el::BackToMenuItem,      N_("volver al menú")},
  {"/instrucciones","/instructions", "/ins", el::InstructionsButton,  N_("leer las instrucciones")},
  {"/acerca",       "/about",        "",     el::AboutItem,           N_("acerca de El Velmarok")},
  {"/color",        "/colour",       "",     el::BackgroundItem,      N_("cambiar el color de fondo")},
  {"/lenta",        "/slow",         "",     el::SlowItem,            N_("velocidad de la lucha: lenta")},
  {"/normal",       "",              "",     el::NormalItem,          N_("velocidad de la lucha: normal")},
  {"/rapida",       "/fast",         "",     el::FastItem,            N_("velocidad de la lucha: rápida")},
  {"/cancelar",     "/cancel",       "",     -1,                      N_("cerrar el diálogo de guardar o cargar")},
  {"/salir",        "/quit",         "",     -1,                      N_("salir del juego (SALIR)")},
  {"/ayuda",        "/help",         "/?",   -1,                      N_("esta lista")},
};
// clang-format on

std::string trimmed(const std::string &s) {
  // Trims spaces only; tabs and other whitespace stay in place.
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::optional<int> number(const std::string &s) {
  // At most four digits, with no sign, so std::stoi cannot overflow. "0" passes, and callers check
  // the range themselves.
  if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(s);
}

} // namespace

namespace {

// The name a command goes by in `language`.
const char *shownName(const Slash &x, Language language) {
  // The English name is used only in the English edition and only when the command has one.
  return language == Language::English && *x.english ? x.english : x.name;
}

// The answers to a box's Yes and No. The English edition takes its own as well.
struct Answer {
  const char *word;
  MsgAnswer answer;
  // Such words count as answers only when the game is in English.
  bool englishOnly;
};

// clang-format off
const Answer kAnswers[] = {
  {"1",   MsgAnswer::Yes, false},
  {"s",   MsgAnswer::Yes, false},
  {"si",  MsgAnswer::Yes, false},
  {"sí",  MsgAnswer::Yes, false},
  {"y",   MsgAnswer::Yes, true},
  {"yes", MsgAnswer::Yes, true},
  {"2",   MsgAnswer::No,  false},
  {"n",   MsgAnswer::No,  false},
  {"no",  MsgAnswer::No,  false},
};
// clang-format on

} // namespace

const char *slashCommandFor(int element, Language language) {
  // Returns the first command that clicks `element`, or "" when none does.
  for (const Slash &x : kSlashes)
    if (x.element == element) return shownName(x, language);
  return "";
}

std::string PlainScreen::tr(const char *spanish) const {
  return catalog::inLanguage(g_.language(), spanish);
}

PlainScreen::PlainScreen(Session &session, int input, std::FILE *output)
    : s_(session), g_(*session.game), in_(input), out_(output),
      listener_(g_, [this](const std::string &line) { say(line); }) {
  // Every message box is answered through box(). Its title and text are not needed here because
  // the narration has already read them.
  s_.host.onMessageBox = [this](const std::string &, const std::string &, MsgIcon,
                                MsgButtons buttons) { return box(buttons); };
  s_.host.onBeep = [] {};
  // The map is read out as text instead of being shown in a window.
  s_.host.onShowMap = [this] { readMap(); };
  journalListener_ = g_.journal.showRequested.add([this] { say(g_.journal.text()); });
  // Raw mode, and with it the line editor, is used only when both input and output are terminals.
  // editor_ is created only after tcsetattr succeeds, so a non-null editor_ means saved_ has to be
  // restored.
  if (isatty(in_) && isatty(fileno(out_)) && tcgetattr(in_, &saved_) == 0) {
    // Keys one at a time, not echoed: the editor draws the line. Ctrl+C still
    // interrupts.
    termios raw = saved_;
    // With ICANON off, bytes arrive as they are typed; with ECHO off, the editor draws the text
    // itself; with IEXTEN off, Ctrl+V is not taken by the terminal driver. ISIG stays on.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    // read() waits for at least one byte, with no timeout between bytes.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(in_, TCSANOW, &raw) == 0) editor_ = std::make_unique<LineEditor>();
  }
}

PlainScreen::~PlainScreen() {
  g_.journal.showRequested.remove(journalListener_);
  // The map callback captures this, so it must not outlive the screen.
  s_.host.onShowMap = nullptr;
  if (!editor_) return;
  // Clears the prompt line before the terminal settings are put back.
  std::fputs("\r\x1b[K", out_);
  std::fflush(out_);
  tcsetattr(in_, TCSANOW, &saved_);
}

void PlainScreen::say(const std::string &text) {
  // Clears the prompt line, prints the text on its own line, then redraws the prompt with whatever
  // was half-typed, so output and typing never mix.
  if (editor_) std::fputs("\r\x1b[K", out_); // the prompt line goes, and comes back below
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
  if (editor_) std::fputs(editor_->render().c_str(), out_);
  std::fflush(out_);
}

MsgAnswer PlainScreen::box(MsgButtons buttons) {
  // Any box marks the current save as having something to report, so run() does not also announce
  // "Partida guardada".
  boxWhileSaving_ = true;
  // The narration has told the box's title and text: only its choices are left.
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  say(tr(N_("1. Sí\n2. No")));
  while (true) {
    // Blocks inside the game's own call until a whole line arrives. Lines typed ahead, already
    // queued in lines_, are used first.
    while (lines_.empty() && !eof_ && !hungUp())
      readInput(-1);
    // When input has ended or the terminal has hung up, no one can answer, so the box gets No.
    if (lines_.empty()) return MsgAnswer::No;
    // Answers are trimmed and case-folded before matching: "Sí" becomes "sí", which means Yes.
    const std::string a = text::encode(text::foldCase(text::decode(trimmed(lines_.front()))));
    lines_.pop_front();
    const bool english = g_.language() == Language::English;
    for (const Answer &x : kAnswers)
      if (a == x.word && (english || !x.englishOnly)) return x.answer;
    say(tr(N_("Responde 1 (Sí) o 2 (No).")));
  }
}

void PlainScreen::readInput(int timeoutMs) {
  if (eof_) {
    // After end of input the method only sleeps, up to 1 s when asked to wait forever, so the main
    // loop does not spin.
    if (timeoutMs != 0) poll(nullptr, 0, timeoutMs < 0 ? 1000 : timeoutMs);
    return;
  }
  pollfd p{in_, POLLIN, 0};
  const bool sequence = editor_ && editor_->waiting();
  // When part of an escape sequence is waiting, the wait is capped at 50 ms. If nothing follows,
  // the sequence is dropped, so a lone Escape press does not stall the line.
  const int r = poll(&p, 1, sequence && (timeoutMs < 0 || timeoutMs > 50) ? 50 : timeoutMs);
  if (r == 0 && sequence) editor_->flush(); // a lone Escape
  if (r <= 0) return;
  char buf[4096];
  const ssize_t n = read(in_, buf, sizeof buf);
  // A read interrupted by a signal is not end of input; the next loop simply reads again. Other
  // read errors fall through to the end-of-input branch below.
  if (n < 0 && errno == EINTR) return;
  if (n > 0 && editor_) {
    std::vector<std::string> typed;
    editor_->feed(std::string_view(buf, static_cast<size_t>(n)), typed, eof_);
    for (const std::string &line : typed) {
      // The line stays on the screen as typed, and a fresh prompt follows.
      std::fputs(("\r" + editor_->prompt() + line + "\x1b[K\n").c_str(), out_);
      lines_.push_back(cleanInput(line));
    }
    // The prompt is redrawn after every read, so edits and cursor moves show immediately.
    std::fputs(editor_->render().c_str(), out_);
    std::fflush(out_);
    return;
  }
  if (n <= 0) {
    eof_ = true;
    // A final line without a newline is still delivered.
    if (!partial_.empty()) lines_.push_back(cleanInput(partial_));
    partial_.clear();
    return;
  }
  partial_.append(buf, static_cast<size_t>(n));
  // Without the editor, input is split on '\n' only.
  for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
    lines_.push_back(cleanInput(partial_.substr(0, nl)));
    partial_.erase(0, nl + 1);
  }
}

void PlainScreen::runDue() { s_.runDue(); }

void PlainScreen::readMap() {
  // Each level drawn in text, the player's first; then where the player is.
  const world::map::MapView view = world::map::mapView(g_.st, g_.language());
  // The player's current level comes first, followed by the others in the view's order.
  std::vector<int> levels{view.currentLevel};
  for (int l : view.levels)
    if (l != view.currentLevel) levels.push_back(l);
  for (int l : levels) {
    say(tr(N_("Mapa, ")) + levelName(l, g_.language()) + ":");
    for (const std::string &line : textMap(view, l).lines)
      say(line);
  }
  say(tr(N_("@: estás aquí  ▲ subir  ▼ bajar  ↕ subir y bajar  !: un monstruo")));
}

void PlainScreen::listButtons(W w) {
  const Window &win = g_.ui.win(w);
  std::string shown;
  for (const Session::NumberedButton &b : s_.buttonsShown(w)) {
    const Element &e = win.elements[b.element];
    // Disabled buttons are left out, but the remaining ones keep their numbers from buttonsShown,
    // so gaps are possible.
    if (e.enabled) shown += std::to_string(b.number) + ". " + e.text + "\n";
  }
  // The list is read only when it differs from the last one read. announce() and handleLine()
  // clear buttonsShown_ to force a repeat.
  if (shown == buttonsShown_) return;
  buttonsShown_ = shown;
  if (!shown.empty()) {
    // Drops the trailing newline so the list goes out as one say().
    shown.pop_back();
    say(shown);
  }
}

void PlainScreen::listFiles(W w) {
  const Element &files = g_.ui.el(w, persistence::dialog::Files);
  // Names as they may reach a terminal: no escape sequence, no line end.
  say(tr(N_("Carpeta: ")) + text::shownName(g_.ui.el(w, persistence::dialog::Folders).text));
  if (files.entries.empty()) say(tr(N_("(ninguna partida)")));
  for (size_t i = 0; i < files.entries.size(); ++i)
    say(std::to_string(i + 1) + ". " + text::shownName(files.entries[i]));
}

void PlainScreen::announce(W top) {
  announced_ = top;
  // Cleared so the new window's buttons are read, even when their text matches the previous
  // window's.
  buttonsShown_.clear();
  const Window &win = g_.ui.win(top);
  switch (top) {
  case W::MainMenu:
    // The introduction is read only the first time the main menu appears on this screen.
    if (!introRead_) {
      introRead_ = true;
      // The element's text holds a file name relative to the program folder.
      if (auto bytes = s_.host.readFile(s_.host.programFolder() +
                                        win.elements[app::mainmenu::Introduction].text))
        say(documentText(*bytes));
    }
    say("== " + win.title + " ==");
    listButtons(top);
    break;
  case W::InstructionsFromMenu:
  case W::InstructionsFromGame:
    say("== " + win.title + " ==");
    if (auto bytes =
            s_.host.readFile(s_.host.programFolder() + win.elements[app::instructions::Text].text))
      say(documentText(*bytes));
    listButtons(top);
    break;
  case W::AboutFromMenu:
  case W::AboutFromGame:
    say("== " + win.title + " ==");
    say(win.elements[app::about::Title].text);
    say(win.elements[app::about::Text].text);
    listButtons(top);
    break;
  case W::SaveDialog:
  case W::LoadDialog:
    say("== " + win.title + " ==");
    listFiles(top);
    say(top == W::SaveDialog
            ? tr(N_("Escribe el nombre de la partida, el número de una de la lista "
                    "para grabar encima, o /cancelar."))
            : tr(N_("Escribe el nombre o el número de la partida, o /cancelar.")));
    break;
  case W::Ending:
    say("== " + win.title + " ==");
    // Cleared so notice() reads the first page.
    endingPage_.clear();
    break;
  default:
    break;
  }
}

void PlainScreen::notice() {
  const W top = g_.ui.topWindow();
  // There is nothing to read when no window is on top or while the loader is shown.
  if (top == W::Count || top == W::Loader) return;
  if (top != announced_) announce(top);
  if (top == W::GameScreen) {
    // Reads only what changed on the game screen since the last call.
    listener_.look();
  } else if (top == W::Ending) {
    const std::string &page = g_.ui.el(W::Ending, app::ending::PageText).text;
    // Each ending page is read once, when its text changes.
    if (page != endingPage_) {
      endingPage_ = page;
      say(page);
    }
    listButtons(top);
  }
}

void PlainScreen::help() {
  say(tr(N_("Órdenes con «/» (las demás líneas son órdenes para el juego; una línea vacía pulsa "
            "Vale, Seguir o Tirar, el que esté activo):")));
  for (const Slash &x : kSlashes)
    say(std::string("  ") + shownName(x, g_.language()) +
        (*x.shortName ? std::string(" (") + x.shortName + ")" : "") + ": " + tr(x.help));
}

void PlainScreen::runThenType(W w, const std::string &name) {
  // Runs due timers first, so the dialog has finished opening before the name is typed.
  runDue(); // the dialog's first showing opens it in the saves folder
  g_.typeText(w, persistence::dialog::NameBox, name);
  g_.click(w, persistence::dialog::Accept);
}

void PlainScreen::save(const std::string &name) {
  if (name.empty()) {
    say(tr(N_("Falta el nombre: /guardar NOMBRE")));
    return;
  }
  // When the dialog is not already open, it is opened with the Save button. A refused click means
  // saving is not possible now.
  if (g_.ui.topWindow() != W::SaveDialog && !g_.click(W::GameScreen, el::SaveButton)) {
    say(tr(N_("Ahora no se puede guardar.")));
    return;
  }
  // Marked as already announced, so the file list is not read when a name has been given.
  announced_ = W::SaveDialog; // no list to read: the name is given
  runThenType(W::SaveDialog, name);
  saving(name);
}

void PlainScreen::saving(const std::string &name) {
  // The save is recorded only when the dialog has closed and the writer timer is running, meaning
  // the name was accepted. If the dialog is still open, nothing is announced.
  if (g_.ui.topWindow() == W::SaveDialog || !s_.timers.isArmed(Timer::SaveWriter)) return;
  // Said once the writer has run, unless a box said it failed.
  savingAs_ = name;
  // Reset here so that only a box shown during this save suppresses the saved message.
  boxWhileSaving_ = false;
}

void PlainScreen::load(const std::string &name) {
  if (name.empty()) {
    say(tr(N_("Falta el nombre: /cargar NOMBRE")));
    return;
  }
  const W top = g_.ui.topWindow();
  // The || chain stops at the first match, so only the window actually on top is clicked.
  const bool open = top == W::LoadDialog ||
                    (top == W::MainMenu && g_.click(W::MainMenu, app::mainmenu::LoadGame)) ||
                    (top == W::GameScreen && g_.click(W::GameScreen, el::LoadButton));
  if (!open) {
    say(tr(N_("Ahora no se puede cargar.")));
    return;
  }
  announced_ = W::LoadDialog;
  runThenType(W::LoadDialog, name);
  // The dialog closes when a game loads. If it is still on top, the load did not happen and the
  // dialog is cancelled.
  if (g_.ui.topWindow() == W::LoadDialog) {
    // The game has said why; the dialog does not stay waiting for a name.
    g_.click(W::LoadDialog, persistence::dialog::Cancel);
    say(tr(N_("No se ha cargado «")) + name + tr(N_("».")));
  }
}

void PlainScreen::use(const std::string &what) {
  const auto &entries = g_.ui.el(W::GameScreen, el::InventoryList).entries;
  int entry = -1;
  // A number in range selects that entry, counting from 1.
  if (const auto n = number(what); n && *n >= 1 && *n <= static_cast<int>(entries.size()))
    entry = *n - 1;
  const std::u32string wanted = text::foldCase(text::decode(what));
  // Otherwise the first entry whose case-folded text starts with the argument is used. An
  // out-of-range number such as "9" is tried as a prefix too, and an empty argument matches
  // nothing.
  for (size_t i = 0; entry < 0 && !wanted.empty() && i < entries.size(); ++i)
    if (text::foldCase(text::decode(entries[i])).rfind(wanted, 0) == 0) entry = static_cast<int>(i);
  if (entry < 0) {
    say(tr(N_("No tienes «")) + what + tr(N_("». Escribe /inventario para ver la lista.")));
    return;
  }
  if (!g_.doubleClick(W::GameScreen, el::InventoryList, entry))
    say(tr(N_("Ahora no se puede usar.")));
}

bool PlainScreen::slash(const std::string &line) {
  const size_t blank = line.find(' ');
  // The command word is everything up to the first space, case-folded; the rest, trimmed, is the
  // argument.
  const std::string word = text::encode(text::foldCase(text::decode(line.substr(0, blank))));
  const std::string arg = blank == std::string::npos ? "" : trimmed(line.substr(blank + 1));
  const Slash *found = nullptr;
  const bool english = g_.language() == Language::English;
  // The loop does not stop at a match, so the last matching entry wins.
  for (const Slash &x : kSlashes)
    if (word == x.name || (english && *x.english && word == x.english) ||
        (*x.shortName && word == x.shortName))
      found = &x;
  if (!found) {
    say(tr(N_("Orden desconocida: ")) + word + tr(N_(". Escribe /ayuda para ver la lista.")));
    return false;
  }
  const std::string name = found->name;
  if (name == "/ayuda") {
    help();
  } else if (name == "/salir") {
    s_.leaveAsSalir();
  } else if (name == "/mirar") {
    // Resetting announced_ makes the next notice() announce the top window again.
    announced_ = W::Count;
    if (g_.ui.topWindow() == W::GameScreen) listener_.readAll();
  } else if (name == "/guardar") {
    save(arg);
  } else if (name == "/cargar") {
    load(arg);
  } else if (name == "/partidas") {
    const W top = g_.ui.topWindow();
    if (top == W::SaveDialog || top == W::LoadDialog) {
      listFiles(top);
    } else {
      // No dialog open: the saves folder, where both dialogs open.
      std::string folder = s_.host.savesFolder();
      // Trailing slashes are dropped, except for the root "/".
      if (folder.size() > 1 && folder.back() == '/') folder.pop_back(); // as the dialogs show it
      const std::vector<std::string> names = persistence::savedGames(g_, folder);
      say(tr(N_("Carpeta: ")) + text::shownName(folder));
      if (names.empty()) say(tr(N_("(ninguna partida)")));
      for (size_t i = 0; i < names.size(); ++i)
        say(std::to_string(i + 1) + ". " + text::shownName(names[i]));
    }
  } else if (name == "/cancelar") {
    const W top = g_.ui.topWindow();
    // Outside the save and load dialogs, /cancelar does nothing.
    if (top == W::SaveDialog || top == W::LoadDialog) g_.click(top, persistence::dialog::Cancel);
  } else if (name == "/inventario") {
    const auto &entries = g_.ui.el(W::GameScreen, el::InventoryList).entries;
    say(g_.text(el::InventoryCaption));
    for (size_t i = 0; i < entries.size(); ++i)
      say(std::to_string(i + 1) + ". " + entries[i]);
  } else if (name == "/usar") {
    use(arg);
  } else if (found->element >= 0) {
    // Element commands work only on the game screen, and only while the click is accepted.
    if (g_.ui.topWindow() != W::GameScreen || !g_.click(W::GameScreen, found->element))
      say(tr(N_("Ahora no se puede: ")) + shownName(*found, g_.language()) + ".");
  }
  return true;
}

bool PlainScreen::numbered(W w, const std::string &line) {
  const auto n = number(line);
  if (!n) return false;
  // Matches by the shown number only. A disabled button refuses the click, and the player is told
  // so.
  for (const Session::NumberedButton &b : s_.buttonsShown(w))
    if (b.number == *n) {
      if (!g_.click(w, b.element)) say(tr(N_("Ahora no se puede.")));
      return true;
    }
  // False for a non-number or a number not on the list; the caller then repeats the list.
  return false;
}

void PlainScreen::dialogLine(W w, const std::string &line) {
  if (line.empty()) {
    // An empty line cancels the dialog.
    g_.click(w, persistence::dialog::Cancel);
    return;
  }
  const auto &files = g_.ui.el(w, persistence::dialog::Files).entries;
  // A number in range opens that file. Any other text, including an out-of-range number, is typed
  // as a name.
  if (const auto n = number(line); n && *n >= 1 && *n <= static_cast<int>(files.size())) {
    const std::string file = files[static_cast<size_t>(*n - 1)];
    g_.doubleClick(w, persistence::dialog::Files, *n - 1);
    // The saved message uses the file's name as shown on screen.
    if (w == W::SaveDialog) saving(text::shownName(file));
    return;
  }
  g_.typeText(w, persistence::dialog::NameBox, line);
  g_.click(w, persistence::dialog::Accept);
  if (w == W::SaveDialog) saving(line);
}

void PlainScreen::gameLine(const std::string &line) {
  // The key press is reported even for an empty line.
  g_.keyPressed(W::GameScreen);
  // Text is typed only into a command box that is enabled and shown. Otherwise the line just
  // presses Return.
  if (!line.empty() && g_.enabled(el::CommandBox) && g_.shown(el::CommandBox))
    g_.typeText(W::GameScreen, el::CommandBox, line);
  // press() returns false when Return does nothing in the current state.
  if (!s_.press(W::GameScreen, "Return")) {
    say(tr(N_("Ahora no se puede hacer nada con eso.")));
  }
}

void PlainScreen::handleLine(const std::string &raw) {
  const std::string line = trimmed(raw);
  s_.sync();
  const W top = g_.ui.topWindow();
  // Slash commands are handled on every window, including while nothing or the loader is on top.
  if (!line.empty() && line[0] == '/') {
    slash(line);
    return;
  }
  switch (top) {
  case W::GameScreen:
    gameLine(line);
    break;
  case W::SaveDialog:
  case W::LoadDialog:
    dialogLine(top, line);
    break;
  case W::Count:
  case W::Loader:
    break;
  default:
    if (!numbered(top, line)) {
      say(tr(N_("Elige un número de la lista.")));
      // Cleared so the list is read again after the error message.
      buttonsShown_.clear();
      listButtons(top);
    }
    break;
  }
}

int PlainScreen::run() {
  s_.start();
  while (!s_.ended()) {
    if (hungUp()) {
      s_.hangUp();
      break;
    }
    // Runs the timers that are due and returns how long readInput may wait for the next one.
    const int wait = s_.runDue();
    if (s_.ended()) break;
    notice();
    // The save is reported only after the writer timer has disarmed.
    if (!savingAs_.empty() && !s_.timers.isArmed(Timer::SaveWriter)) {
      if (!boxWhileSaving_) say(tr(N_("Partida guardada: ")) + savingAs_ + ".");
      savingAs_.clear();
    }
    // Lines are handled only once the session has settled, and only one at a time. continue lets
    // timers and notice() run before the next line.
    if (s_.settled()) {
      if (!lines_.empty()) {
        const std::string line = lines_.front();
        lines_.pop_front();
        handleLine(line);
        continue;
      }
      if (eof_) {
        // The end of the input leaves as "SALIR" does; when no one is left to
        // answer a box that would hold the game, as a terminal going away does.
        s_.leaveAsSalir();
        if (!s_.ended()) s_.hangUp();
        continue;
      }
    }
    // Waits for input, or until the next timer is due.
    readInput(wait);
  }
  // Runs anything that came due while leaving, before returning 0.
  runDue();
  return 0;
}

} // namespace vk::tty
