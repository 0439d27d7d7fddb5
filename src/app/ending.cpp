// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ending window and its timeline: page 1 at once, page 2 after 22 s, then
// a page every 15 s, "FIN" after the sixth, and then the three buttons.
#include "app/ending.h"

#include <memory>

#include "core/catalog.h"
#include "core/game.h"

namespace vk::app::ending {

namespace {

// clang-format off
const ElementSpec kEnding[] = {
  // name        kind           text                    en     vis   parent key pic max
  {"Image1",   Kind::Picture, "",                     true,  true, "",    "", "", 0},
  {"Label1",   Kind::Label,   "",                     true,  true, "",    "", "", 0},
  {"Command1", Kind::Button,  N_("Volver a comenzar..."), false, true, "",    "", "", 0},
  {"Command4", Kind::Button,  N_("Ver final de nuevo"),   false, true, "",    "", "", 0},
  {"Command6", Kind::Button,  "SALIR",                true,  true, "",    "", "", 0},
};
static_assert(sizeof kEnding / sizeof kEnding[0] == Count);

// The six pages: the text of `PageText` and the picture of `PagePicture`, a cell of
// the ending's strip 1 or 2.
struct Page {
  const char *text;
  int strip, cell;
};
const Page kPages[] = {
  // 1
  {N_("¡Has eliminado a la bruja!.Al caer,un amuleto se le suelta del cuello.Te lo pones y,de "
   "repente,tu espíritu sale de tu cuerpo.Así es como la bruja salía de este mundo,para atraer "
   "a víctimas inocentes que luego se quedaban aquí prisioneras."),                                  1, 0},
  // 2
  {N_("Tus compañeros estaban prisioneros en el castillo.Una vez libres,descubrís que la única "
   "forma de salir de esta tierra es atraer a inocentes del Mundo de la Superficie y escapar en "
   "su lugar.El príncipe te da las gracias y te pide que salgas con el amuleto y atraigas a un "
   "grupo."),                                                                                        1, 1},
  // 3
  {N_("Ya en la Superficie,gracias al amuleto,pronto encuentras a un grupo de soldados "
   "enanos.Codiciosos,entran en la cueva en busca de una joya preciosa de la que les has "
   "hablado.En cuanto están dentro,la compañía escapa."),                                            1, 2},
  // 4
  {N_("Pero la compañía no abandona a los enanos:les deja una nota que explica cómo salir,"
   "engañando a un grupo de la superficie y escapando en su lugar,y les deja también el amuleto "
   "de la bruja."),                                                                                  1, 3},
  // 5
  {N_("Poco después,los enanos conseguían salir,y dejaron una nota y el amuleto al grupo que quedó "
   "dentro."),                                                                                       2, 0},
  // 6
  {N_("Desde entonces,muchos grupos han entrado y salido del Mundo de las Tinieblas.Quizás algún "
   "día entres en una cueva...y descubras que ya no puedes salir."),                                 2, 1},
};
// clang-format on
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];

// The ending window's own variable.
struct Ending {
  int16_t pagina = 0; // pages shown so far, 0 to 7 (7: "FIN")
};

void showPage(Game &g, int n) {
  const Page &p = kPages[n - 1];
  g.ui.setText(W::Ending, PageText, p.text);
  g.ui.setPicture(W::Ending, PagePicture, Picture::ofStrip(p.strip, p.cell));
}

void enableButton(Game &g, int button, bool on) { g.ui.setEnabled(W::Ending, button, on); }

} // namespace

void install(Game &g) {
  g.ui.define(W::Ending, N_("¡¡¡ LO HAS CONSEGUIDO !!!"), kEnding, Count);
  g.ui.win(W::Ending).background = 0x404040; // dark grey
  auto e = std::make_shared<Ending>();

  // The game screen opens the ending, 10 ms after the witch's room was shown.
  g.timers.define(Timer::EndingOpens, 10, [&g] {
    g.ui.showWindow(W::Ending, true);
    g.ui.enableWindow(W::GameScreen, false);
    g.timers.arm(Timer::EndingFirstPage);
    g.timers.disarm(Timer::EndingOpens);
  });

  // The first page.
  g.timers.define(Timer::EndingFirstPage, 0, [&g, e] {
    enableButton(g, BackToMenu, false);
    enableButton(g, Again, false);
    enableButton(g, Quit, true);
    if (e->pagina == 0) {
      showPage(g, 1);
      e->pagina = 1;
    }
    g.timers.arm(Timer::EndingWait);
    g.timers.disarm(Timer::EndingFirstPage);
  });

  // The longer wait after the first page.
  g.timers.define(Timer::EndingWait, 7000, [&g] {
    g.timers.arm(Timer::EndingNextPage);
    g.timers.disarm(Timer::EndingWait);
  });

  // One page per tick, then "FIN".
  g.timers.define(Timer::EndingNextPage, 15000, [&g, e] {
    if (e->pagina >= 1 && e->pagina < kPageCount) {
      showPage(g, e->pagina + 1);
      e->pagina += 1;
    } else if (e->pagina == kPageCount) {
      g.ui.setText(W::Ending, PageText, N_("FIN")); // the last picture stays
      e->pagina = kPageCount + 1;
      g.timers.arm(Timer::EndingButtons);
      g.timers.disarm(Timer::EndingNextPage);
    } else if (e->pagina > kPageCount) {
      g.timers.disarm(Timer::EndingNextPage);
    }
  });

  // The buttons, once "FIN" is shown.
  g.timers.define(Timer::EndingButtons, 0, [&g, e] {
    if (e->pagina == kPageCount + 1) {
      g.timers.disarm(Timer::EndingNextPage);
      enableButton(g, BackToMenu, true);
      enableButton(g, Again, true);
      enableButton(g, Quit, true);
    }
    g.timers.disarm(Timer::EndingButtons);
  });

  // "Ver final de nuevo": the whole story again from page 1.
  g.onClick(W::Ending, BackToMenu, [&g, e] {
    g.timers.arm(Timer::EndingFirstPage);
    e->pagina = 0;
    enableButton(g, BackToMenu, false);
    enableButton(g, Again, false);
  });

  // "Volver a comenzar...": the main menu; the game screen waits behind it,
  // hidden, in its final state until a new or a loaded game replaces it.
  g.onClick(W::Ending, Again, [&g, e] {
    g.ui.showWindow(W::MainMenu, true);
    g.ui.showWindow(W::GameScreen, false);
    g.ui.enableWindow(W::GameScreen, true);
    g.ui.showWindow(W::Ending, false);
    e->pagina = 0;
  });

  // "SALIR".
  g.onClick(W::Ending, Quit, [&g] { g.quit(); });
}

} // namespace vk::app::ending
