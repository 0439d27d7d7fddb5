// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/bridge.h"

#include <cstdio>
#include <filesystem>

#include "assembly/assemble.h"
#include "core/accessible_texts.h"
#include "core/catalog.h"
#include "core/game_screen_panels.h"
#include "core/rich_text.h"
#include "persistence/savegame.h"
#include "web/json.h"
#include "world/map.h"

namespace vk::web {

namespace {

// The kinds as web/src/game.ts spells them, in the order of Kind.
const char *kindName(Kind k) {
  // Indexed by the enum's value, so this list must keep the order and count of Kind's members.
  static const char *const kNames[] = {"label",       "textbox",  "button",   "picture",
                                       "roompicture", "list",     "menu",     "menuitem",
                                       "separator",   "progress", "richtext", "filelist"};
  // A Kind outside the table would read past its end.
  return kNames[static_cast<int>(k)];
}

// Any pointer without its own case, Default included, is written as "default".
const char *pointerName(Pointer p) {
  switch (p) {
  case Pointer::Cross:
    return "cross";
  case Pointer::UpArrow:
    return "uparrow";
  case Pointer::NoDrop:
    return "nodrop";
  case Pointer::Default:
    break;
  }
  return "default";
}

// The page's own words: its message boxes' buttons, its voice settings and
// its notices. The page shows them in the game's language like every other
// text, so they are the game's, one row each.
struct PageText {
  const char *id;      // what the page asks for
  const char *spanish; // the text, translated through the catalog
};
// The notice of a browser that may not keep the saved games.
constexpr const char *kStorageAtRisk =
    N_("El navegador no garantiza conservar las partidas guardadas si le falta espacio. Usa "
       "\"Exportar...\" para llevarte una copia de tus partidas.");
// Each id becomes a key of the "texts" object that write() sends. Every text is looked up again in
// the current language on each write, so a change of language reaches the page on the next look.
constexpr PageText kPageTexts[] = {
    {"ok",             N_("Aceptar")                     },
    {"yes",            N_("Sí")                         },
    {"no",             N_("No")                          },
    {"cancel",         N_("Cancelar")                    },
    {"close",          N_("Cerrar")                      },
    {"understood",     N_("Entendido")                   },
    {"voiceSettings",  N_("Ajustes de voz")              },
    {"voiceAutomatic", N_("La voz española del sistema")},
    {"voice",          N_("Voz")                         },
    {"rate",           N_("Velocidad")                   },
    {"pitch",          N_("Tono")                        },
    {"volume",         N_("Volumen")                     },
    {"tryVoice",       N_("Probar")                      },
    {"welcome",        N_("Bienvenido a El Velmarok.")   },
    {"storageAtRisk",  kStorageAtRisk                    },
};

std::string colour(uint32_t rgb) {
  char text[8];
  // Only the low 24 bits count: 0x12ff8000 is written as "#ff8000". Eight bytes hold '#', six hex
  // digits and the terminator.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffffu));
  return text;
}

void writeElement(Json &j, W w, const Window &win, int index, Language language) {
  const Element &e = win.elements[static_cast<size_t>(index)];
  // No accessible text registered for this window and element leaves the accessible name and
  // description empty.
  const AccessibleText *a = accessibleText(win.name, e.name);
  j.beginObject()
      .member("window", win.name)
      .member("index", index)
      .member("name", e.name)
      .member("kind", kindName(e.kind))
      .member("text", e.text)
      .member("enabled", e.enabled)
      .member("visible", e.visible)
      .member("checked", e.checked)
      .member("picture", e.picture.describe())
      .member("entries", e.entries)
      .member("parent", e.parent)
      .member("shortcut", e.shortcut)
      .member("maxLength", e.maxLength)
      .member("accessibleName", a ? nameIn(*a, language) : "")
      .member("accessibleDescription", a ? descriptionIn(*a, language) : "")
      .member("tooltip", panels::tooltipOf(w, index, language));
  // A picture over the room picture: where it stands, and its layer (later
  // rows in front).
  if (const panels::PictureOver *p = w == W::GameScreen ? panels::pictureOverOf(index) : nullptr) {
    // Indexed by the anchor's enum value, so this order must follow its declaration.
    static const char *const kAnchors[] = {"bottom", "centre", "top"};
    j.key("over")
        .beginObject()
        .member("x", p->x)
        .member("y", p->y)
        .member("w", p->w)
        .member("h", p->h)
        .member("anchor", kAnchors[static_cast<int>(p->anchor)])
        .member("layer", static_cast<int>(p - panels::kPicturesOver));
    j.endObject();
  }
  j.endObject();
}

// The alignments as the page writes them (CSS text-align), in the order of rich::Align.
const char *alignName(rich::Align a) {
  // Indexed by rich::Align's value, in the order left, center, right, justify.
  static const char *const kNames[] = {"left", "center", "right", "justify"};
  return kNames[static_cast<int>(a)];
}

} // namespace

std::string documentJson(const std::string &name, const std::string &bytes) {
  // A file counts as rich text by its content or by an ".rtf" or ".RTF" ending; any other casing
  // of the extension relies on the content test.
  const bool rtf = rich::isRtf(bytes) ||
                   (name.size() >= 4 && (name.ends_with(".rtf") || name.ends_with(".RTF")));
  rich::Document doc;
  if (rtf) {
    doc = rich::readRtf(bytes);
  } else {
    // A plain text: a paragraph a line, in the reader's own format.
    const std::string text = rich::decodePlainText(bytes);
    size_t from = 0;
    for (;;) {
      const size_t end = text.find('\n', from);
      // When no newline is left, `end` is npos and substr takes the rest of the text.
      std::string line = text.substr(from, end == std::string::npos ? end : end - from);
      // Stripping '\r' lets Windows line ends pass: "a\r\nb\n" gives the paragraphs "a", "b" and a
      // last empty one.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      rich::Paragraph p;
      // An empty line still becomes a paragraph, one with no runs, so blank lines keep their
      // place.
      if (!line.empty()) p.runs.push_back({.text = std::move(line)});
      doc.paragraphs.push_back(std::move(p));
      if (end == std::string::npos) break;
      from = end + 1;
    }
  }
  Json j;
  j.beginObject().key("paragraphs").beginArray();
  for (const rich::Paragraph &p : doc.paragraphs) {
    j.beginObject().member("align", alignName(p.align)).key("runs").beginArray();
    for (const rich::Run &r : p.runs) {
      j.beginObject()
          .member("text", r.text)
          .member("bold", r.bold)
          .member("italic", r.italic)
          .member("underline", r.underline)
          .member("halfPoints", r.halfPoints);
      if (r.colour) {
        // The colour's parts are packed as 0xRRGGBB: red 255, green 128, blue 0 give 0xff8000,
        // written "#ff8000". A run with no colour has no "colour" member at all.
        const uint32_t rgb = static_cast<uint32_t>(r.colour->red) << 16 |
                             static_cast<uint32_t>(r.colour->green) << 8 | r.colour->blue;
        j.member("colour", colour(rgb));
      }
      j.endObject();
    }
    j.endArray().endObject();
  }
  j.endArray().endObject();
  return j.text();
}

std::vector<std::string> toldTexts(const Game &g, const Tellings &t) {
  std::vector<std::string> out;
  for (const Telling &p : t) {
    // A message with a title reads "title: text". Every other telling takes its words from
    // heardOf.
    std::string text = p.what == Told::Message
                           ? (p.title.empty() ? p.text : p.title + ": " + p.text)
                           : heardOf(g, p);
    // Tellings that give no text are dropped, so the page is never given an empty string to read.
    if (!text.empty()) out.push_back(std::move(text));
  }
  return out;
}

Bridge::Bridge(Host &host, RealClock::Source clock, Random *random) {
  // Without a random source the member random_ is used. Both it and timers_ are declared before
  // game_, so they are built before the game and destroyed after it.
  game_ = assembledGame(timers_, random ? *random : random_, host);
  clock_ = std::make_unique<RealClock>(*game_, std::move(clock));
  game_->ui.addObserver(this);
  // The ids returned by `add` are kept so the destructor can remove exactly these callbacks. Each
  // of them captures `this`.
  listener_ = game_->narration.told.add([this](const Tellings &t) {
    for (std::string &s : toldTexts(*game_, t))
      told_.push_back(std::move(s));
  });
  journalListener_ = game_->journal.showRequested.add([this] { showJournal(); });
  voiceListener_ = game_->narration.voiceSettingsRequested.add([this] { voiceSettings(); });
}

Bridge::~Bridge() {
  // The listeners and the observer are removed before the members go, so no telling or screen
  // change reaches a destroyed Bridge.
  game_->narration.told.remove(listener_);
  game_->journal.showRequested.remove(journalListener_);
  game_->narration.voiceSettingsRequested.remove(voiceListener_);
  game_->ui.removeObserver(this);
}

void Bridge::start(bool canSpeak) {
  // Speech availability is set before startProgram, so the first window already knows whether
  // speech can be used.
  game_->narration.setSpeechAvailable(canSpeak);
  clock_->sync();
  game_->startProgram();
}

void Bridge::changed(W window, int element, Prop prop) {
  (void)prop;
  // The property that changed does not matter: any change resends the whole element. Changes with
  // no element (negative) are not recorded, since every window is written on each look anyway.
  if (element >= 0) changedElements_.insert({static_cast<int>(window), element});
}

std::string Bridge::all() { return write(true); }
std::string Bridge::changes() { return write(false); }

// Shared by all() and changes(). Both clear the pending changes and tellings at the end, so an
// all() also restarts what the next changes() reports.
std::string Bridge::write(bool everything) {
  const Screen &ui = game_->ui;
  const W top = ui.topWindow();
  Json j;
  j.beginObject().key("windows").beginArray();
  // Every window, always: they are few, and which one is in front changes
  // with any other's showing.
  for (int w = 0; w < static_cast<int>(W::Count); ++w) {
    const Window &win = ui.win(static_cast<W>(w));
    // A focus index outside the element list, -1 included, is sent as an empty name.
    const std::string focus = win.focus >= 0 && win.focus < static_cast<int>(win.elements.size())
                                  ? win.elements[static_cast<size_t>(win.focus)].name
                                  : "";
    j.beginObject()
        .member("name", win.name)
        .member("title", win.title)
        .member("visible", win.visible)
        .member("enabled", win.enabled)
        .member("focus", focus)
        .member("background", colour(win.background))
        .member("pointer", pointerName(win.pointer))
        .member("fullScreen", win.fullScreen)
        .member("top", static_cast<W>(w) == top);
    j.endObject();
  }
  j.endArray().key("elements").beginArray();
  for (int w = 0; w < static_cast<int>(W::Count); ++w) {
    const Window &win = ui.win(static_cast<W>(w));
    for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
      if (everything || changedElements_.contains({w, e}))
        writeElement(j, static_cast<W>(w), win, e, game_->language());
  }
  j.endArray()
      .member("told", told_)
      .member("language", std::string(languageCode(game_->language())))
      .key("texts")
      .beginObject();
  for (const PageText &t : kPageTexts)
    j.member(t.id, catalog::inLanguage(game_->language(), std::string_view(t.spanish)));
  j.endObject().member("ended", game_->ended()).endObject();
  // Clearing after the JSON is built means whatever the game changes while the page reads this
  // reply is kept for the next call.
  changedElements_.clear();
  told_.clear();
  return j.text();
}

// A linear search through every window. No match gives W::Count, which the input handlers take as
// "ignore".
W Bridge::windowNamed(const std::string &name) const {
  for (int w = 0; w < static_cast<int>(W::Count); ++w)
    if (game_->ui.win(static_cast<W>(w)).name == name) return static_cast<W>(w);
  return W::Count;
}

int Bridge::elementNamed(W w, const std::string &name) const {
  // An unknown window yields -1 without looking any element up.
  return w == W::Count ? -1 : game_->ui.win(w).find(name);
}

void Bridge::click(const std::string &window, const std::string &element) {
  const W w = windowNamed(window);
  const int e = elementNamed(w, element);
  // Unknown names and input after the game has ended are both silently dropped. The clock is
  // synced only once the input is going to be used.
  if (e < 0 || game_->ended()) return;
  clock_->sync();
  game_->click(w, e);
}

void Bridge::doubleClick(const std::string &window, const std::string &element, int entry) {
  const W w = windowNamed(window);
  const int e = elementNamed(w, element);
  if (e < 0 || game_->ended()) return;
  clock_->sync();
  game_->doubleClick(w, e, entry);
}

void Bridge::select(const std::string &window, const std::string &element, int entry) {
  const W w = windowNamed(window);
  const int e = elementNamed(w, element);
  if (e < 0 || game_->ended()) return;
  clock_->sync();
  game_->select(w, e, entry);
}

void Bridge::typeText(const std::string &window, const std::string &element,
                      const std::string &text) {
  const W w = windowNamed(window);
  const int e = elementNamed(w, element);
  if (e < 0 || game_->ended()) return;
  clock_->sync();
  game_->typeText(w, e, text);
}

void Bridge::focusGained(const std::string &window, const std::string &element) {
  const W w = windowNamed(window);
  // An empty element name means the window itself, passed to the game as -1. A non-empty name that
  // matches no element is ignored.
  const int e = element.empty() ? -1 : elementNamed(w, element);
  if (w == W::Count || (e < 0 && !element.empty()) || game_->ended()) return;
  // Unlike most other input here, focus reaches the game without syncing the clock first.
  game_->focusGained(w, e);
}

bool Bridge::pressKey(const std::string &window, const std::string &chord) {
  const W w = windowNamed(window);
  if (w == W::Count || game_->ended()) return false;
  clock_->sync();
  const bool used = game_->pressKey(w, chord);
  // Then the window's look at every key, as the desktop's window has it.
  if (!game_->ended() && Game::previewSees(chord)) game_->keyPressed(w);
  return used;
}

void Bridge::closeWindow(const std::string &window) {
  const W w = windowNamed(window);
  if (w == W::Count || game_->ended()) return;
  clock_->sync();
  game_->closeWindow(w);
}

void Bridge::activated(const std::string &window) {
  const W w = windowNamed(window);
  if (w == W::Count || game_->ended()) return;
  game_->activated(w);
}

int Bridge::run() {
  const std::optional<int64_t> wait = clock_->run();
  // No pending wait becomes -1, which the page reads as "wait for input".
  return wait ? static_cast<int>(*wait) : -1;
}

void Bridge::leaving() {
  if (game_->ended()) return;
  clock_->sync();
  (void)game_->keepGame(Game::Going::Signal);
}

std::string Bridge::journal() const { return game_->journal.text(); }

std::string Bridge::map() const {
  const world::map::MapView v = world::map::mapView(game_->st, game_->language());
  Json j;
  j.beginObject().key("cells").beginArray();
  for (const world::map::Cell &c : v.cells) {
    j.beginObject()
        .member("x", c.place.x)
        .member("y", c.place.y)
        .member("level", c.place.level)
        .member("room", c.room)
        .member("caption", c.caption)
        .member("description", c.description)
        .member("region", c.region)
        .member("current", c.current)
        .member("monster", c.monster)
        .member("up", c.up)
        .member("down", c.down);
    j.endObject();
  }
  j.endArray().key("links").beginArray();
  for (const world::map::Link &l : v.links)
    j.beginObject().member("from", l.from).member("to", l.to).endObject();
  j.endArray().key("levels").beginArray();
  for (int level : v.levels)
    j.value(level);
  j.endArray().member("currentLevel", v.currentLevel).endObject();
  return j.text();
}

std::optional<std::string> Bridge::exportSave(const std::string &name) {
  // Only the last path component is kept, so "../x/partida.sav" reads "partida.sav" from the saves
  // folder. A name ending in a separator leaves nothing and gets no bytes.
  const std::string base = std::filesystem::path(name).filename().string();
  if (base.empty()) return std::nullopt;
  return game_->host.readFile(game_->host.savesFolder() + base);
}

bool Bridge::importSave(const std::string &name, const std::string &bytes) {
  // After the end of the game nothing is imported. The import goes through the load dialog's
  // window, as the dialog's own button does.
  if (game_->ended()) return false;
  clock_->sync();
  return persistence::importSavedGame(*game_, W::LoadDialog, name, bytes);
}

} // namespace vk::web
