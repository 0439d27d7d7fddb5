// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reaction-table machinery, played with tables of its own: how rows match,
// fire and end stages, and how the four stages and a restarted room display
// share the event loop.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "script/driver.h"
#include "support/script_fixture.h"
#include "world/stages.h"

namespace {

using vk::commands::Ctx;
using vk::commands::Row;
using vk::commands::Stage;
using vk::commands::Words;

// True while the room display has a stage left to run.
bool displayPending(const Ctx &c) {
  // Returns at the first of the four display-stage timers still armed. kStage4 hands it to its
  // "mudar" row, and the restarted-display test expects that row's "[4]" while the display still
  // has stages left.
  for (vk::Timer t : {vk::Timer::DisplayStage1, vk::Timer::DisplayStage2, vk::Timer::DisplayStage3,
                      vk::Timer::DisplayStage4})
    if (c.g.timers.isArmed(t)) return true;
  return false;
}

// clang-format off
const Row kTalk[] = {
  {"", "",             R"("hola" / "buenas")", "",               "Hola."},
  {"", "reserva2 = 0", R"("nombre")",          "reserva2 := 1",  "Me llamo Ogu."},
  {"", "",             "",                     "",               "No te entiendo."},
};

// These are keyword lists that rows name instead of quoted words. In `seller`, only "hombre"
// carries "(menu only)", so a typed "vendedor" matches, while "hombre" matches only through the
// menu, as EntryPointRowsAndKeywords checks.
const Words kWords1[] = {
  {"look", R"("ex" / "examinar")"},
  {"seller", R"("vendedor" / "hombre" (menu only))"},
};

// The tests read each row as rooms, condition, keywords, effects and answer. One command can fire
// several rows unless an effect ends the stage. An answer starting with "+" is appended, so
// "Quitado." plus "+Sin llaves." gives "Quitado.Sin llaves.". "else," joins a row to the chain
// above it, and "0, 3-5" lists rooms with a range.
const Row kStage1[] = {
  {"0", "",                   R"(look + "roca" / "piedra")",    "",                           "Es una roca."},
  {"0", "",                   R"("coger" + no "roca" / "piedra")", "reserva1 +1",             "Coges algo."},
  {"0", "button only",        R"("pulsar")",                    "",                           "Con el botón."},
  {"0", "menu only",          R"("pulsar")",                    "",                           "Con el menú."},
  {"0", "",                   R"("tocar" + seller)",            "",                           "Lo tocas."},
  {"0", "reserva1 = 0",       R"("saltar")",                    "reserva1 := 5",              "Saltas."},
  {"0", "else, reserva1 = 5", R"("saltar")",                    "reserva1 := 0",              "Vuelves."},
  {"0", "",                   R"("añadir")",                    R"(add "Llave roja"; add "Llave roja"; gold +7)", "Añadido."},
  {"0", "",                   R"("quitar")",                    R"(remove one "Llave roja"; if removed: reserva1 +1; if removed: stage ends)", "Quitado."},
  {"0", "",                   R"("quitar")",                    "",                           "+Sin llaves."},
  {"0", "",                   R"("mudar")",                     "sala := 1; display restarted", "Te mudas."},
  {"0", "",                   R"("mudar")",                     "",                           "+ Sigues en el bloque."},
  {"1", "",                   R"("mudar")",                     "",                           "+ Y en la sala nueva."},
  {"0", "",                   R"("hablar")",                    "reserva1 := 9",              nullptr, nullptr, nullptr, kTalk},
  {"0", "",                   R"("morir")",                     "life := 0; stage ends; not answered", "Mueres."},
  {"0", "",                   R"("borrar")",                    "command cleared; not answered", "Borrado."},
  {"0", "",                   R"("callar")",                    "not answered",               "Callado."},
  {"0, 3-5", "monedas ≥ 7",   R"("pagar")",                     "gold −7",                    nullptr, nullptr,
   [](Ctx &c) { c.answer(c.viaMenu() ? "Pagas por el menú." : "Pagas."); }},
};

// Later stages answer without looking at `entendido`, and see the command as typed.
const Row kStage2[] = {
  {"any but 5",  "",  R"("mudar")",  "",  "+[2]"},
  {"any",        "",  R"("hola")",   "",  "Segunda."},
};
// Room "1" is tested when this stage runs, after the stage-1 "mudar" row has set sala to 1, so it
// adds "[3]".
const Row kStage3[] = {
  {"1",          "",  R"("mudar")",  "",  "+[3]"},
};
// The "fin" row leaves only "Fin." as the answer, keeps entendido at 0 and brings no refusal for
// "abrir".
const Row kStage4[] = {
  {"any",        "",  R"("mudar")",  "",  "+[4]", displayPending},
  {"any",        "",  R"("fin")",    "jump to the end; not answered", "Fin."},
};
// clang-format on

class Rows : public vk::test::ScriptFixture {
protected:
  void SetUp() override {
    startProgram();
    // Only `stages` is replaced, so everything else in the world's tables stays the game's own.
    vk::commands::ReactionTables tables = vk::world::reactionTables();
    tables.stages = {
        Stage{kStage1, kWords1},
        Stage{kStage2      },
        Stage{kStage3},
        Stage{kStage4      }
    };
    vk::commands::install(*d.game, tables);
    // kStage1's "0" room tests hold only because `set sala 0` follows the new game.
    play("new\nset sala 0");
  }
};

TEST_F(Rows, KeywordGroupsAlternativesAndNoGroups) {
  struct Case {
    const char *command, *answer;
  };
  const Case cases[] = {
      {"EXAMINAR LA ROCA", "Es una roca."        },
      {"ex piedra",        "Es una roca."        },
      {"coger el palo",    "Coges algo."         },
      {"coger la piedra",  "No puedes coger eso."}, // the "no" group keeps the row quiet
  };
  for (const Case &c : cases) {
    play(std::string("say ") + c.command);
    EXPECT_EQ(d.game->answer(), c.answer) << c.command;
  }
  // Only "coger el palo" ran "reserva1 +1", so the counter ends at 1.
  play("expect value reserva1 1");
}

// `say` types the command and `say-menu` uses the menu. The two "pulsar" rows split on that.
// "pagar" needs monedas ≥ 7: 8 minus 7 leaves 1, and the answer uses the menu wording.
TEST_F(Rows, EntryPointRowsAndKeywords) {
  play("say pulsar\nexpect answer Con el botón.\n"
       "say-menu pulsar\nexpect answer Con el menú.\n"
       "dice 6\nsay tocar al hombre\nexpect answer No puedes.\n"
       "say-menu tocar al hombre\nexpect answer Lo tocas.\n"
       "say tocar al vendedor\nexpect answer Lo tocas.\n"
       "set monedas 8\nsay-menu pagar\nexpect answer Pagas por el menú.\nexpect value monedas 1");
}

// Worked: reserva1 is 0, so the first row fires and sets 5. The else row would now match, but its
// chain has already fired. Next time the first row fails and the else row sets 0.
TEST_F(Rows, ElseChainFiresOneRowOfItsChain) {
  play("say saltar\nexpect answer Saltas.\nexpect value reserva1 5\n"
       "say saltar\nexpect answer Vuelves.\nexpect value reserva1 0");
}

// Each of the first two "quitar" commands removes a key, adds 1 and ends the stage, so "+Sin
// llaves." stays out. The third finds no key, so neither guarded effect runs and the appending row
// fires.
TEST_F(Rows, EffectsGuardsAndStageEnds) {
  play("say añadir\nexpect inventory Carne | Llave roja | Llave roja | Pan | Ropa(p)\n"
       "expect value monedas 7\nexpect value oro 7\n"
       // One key goes, and the stage ends before the row that appends.
       "say quitar\nexpect answer Quitado.\nexpect value reserva1 1\n"
       "say quitar\nexpect answer Quitado.\nexpect value reserva1 2\n"
       "expect lacks Llave roja\n"
       // Nothing removed: the guarded effects do not run and the stage goes on.
       "say quitar\nexpect answer Quitado.Sin llaves.\nexpect value reserva1 2");
}

// After the move to room 1, the next "0" row still fires as part of its block. The "1" row then
// matches the new room.
TEST_F(Rows, RoomBlockKeepsItsRoomTestWhenTheRowMovesThePlayer) {
  play("say mudar\nexpect room 1\n"
       "expect answer Te mudas. Sigues en el bloque. Y en la sala nueva.[2][3][4]");
}

TEST_F(Rows, ARestartedDisplayRunsBesideTheLaterStages) {
  // The stage-1 row restarts the display: stages 2, 3 and 4 still read the
  // typed command, and stage 4 runs while the display is not finished yet.
  vk::Game &g = *d.game;
  g.typeText(vk::W::GameScreen, vk::el::CommandBox, "mudar");
  ASSERT_TRUE(g.click(vk::W::GameScreen, vk::el::ConfirmButton));
  std::vector<std::string> order;
  while (d.timers.hasDue()) {
    // A name armed before a run and gone after it is a stage that disarmed itself in that run, so
    // `order` lists the stages as they finish.
    const std::vector<std::string> before = d.timers.armedNames();
    d.timers.runOne();
    const std::vector<std::string> after = d.timers.armedNames();
    for (const std::string &t : before) {
      bool still = false;
      for (const std::string &a : after)
        still = still || a == t;
      if (!still) order.push_back(t);
    }
  }
  // This is the interleaving TwoChainsAdvanceOneStageEachPerTurn expects: display stage 1, command
  // stage 2, display 2, command 3, display 3, command 4 (Timer9), display 4.
  const std::vector<std::string> want = {"Timer1", "segundo", "Timer5", "tercero",
                                         "Timer6", "Timer9",  "Timer7"};
  EXPECT_EQ(order, want);
  EXPECT_EQ(g.answer(), "Te mudas. Sigues en el bloque. Y en la sala nueva.[2][3][4]");
  EXPECT_EQ(g.command(), "");
  EXPECT_EQ(g.text(vk::el::PreviousCommand), "mudar");
}

// Worked: stage 2's "hola" row answers "Segunda." while reserva1 := 9 stays. The first "nombre"
// finds reserva2 at 0 and sets it to 1. The second falls to the empty-keyword case, which still
// counts as understood.
TEST_F(Rows, ConversationCasesFirstMatchWins) {
  play("say hablar, hola, ¿cómo te llamas?\nexpect answer Segunda.\nexpect value reserva1 9\n"
       "say hablar: nombre\nexpect answer Me llamo Ogu.\nexpect value reserva2 1\n"
       "say hablar: nombre\nexpect answer No te entiendo.\nexpect value entendido 1");
}

// `callar` marks itself not answered, so entendido stays 0 and a default answer replaces
// "Callado.".
TEST_F(Rows, ClearedCommandAndUnansweredRows) {
  // Later stages see the emptied box: no refusal for "abrir", a default answer instead.
  play("dice 4\nsay borrar y abrir\nexpect answer Vamos,hombre.Tú no estás bien del coco.\n"
       "expect text repetidor2 \n"
       "dice 10\nsay callar\nexpect answer No parece que funcione.\nexpect value entendido 0");
}

TEST_F(Rows, JumpToTheEndSkipsRefusalsAndDefaultAnswer) {
  play("say fin de abrir\nexpect answer Fin.\nexpect value entendido 0\n"
       "expect text repetidor2 fin de abrir\nexpect text Text2 \nexpect focus Text2");
}

// life := 0 brings vidas to 0 and opens the death message. The row's own "Mueres." is not in the
// expected answer.
TEST_F(Rows, DeathInAStageStopsTheChainBeforeTheCommandIsKept) {
  play("dice 2\nsay morir\nexpect messages 1\nexpect message-title ESTÁS MUERTO\n"
       "expect window Form1\nexpect value vidas 0\n"
       "expect answer Tú estás loco.No puedes hacer eso.\n"
       "expect text repetidor2 morir\nexpect text Text2 ");
}

// Each bad row sits second, behind a good one, so the single error must name the table and "row
// 2".
TEST(RowTables, UnreadableRowsAreReported) {
  struct Case {
    Row row;
    const char *error;
  };
  // clang-format off
  const Case cases[] = {
    {{"0",     "tronk = 0",  R"("a")",       "",                 "x"}, "no variable 'tronk'"},
    {{"0",     "tronco ~ 1", R"("a")",       "",                 "x"}, "cannot read 'tronco ~ 1'"},
    {{"12-9",  "",           R"("a")",       "",                 "x"}, "rooms"},
    {{"0",     "",           R"(talk + "a")", "",                "x"}, "no keyword list 'talk'"},
    {{"0",     "",           R"("")",        "",                 "x"}, "empty keyword"},
    {{"0",     "",           R"("a")",       "add Pan",          "x"}, "cannot read 'add Pan'"},
    {{"0",     "",           R"("a")",       "gold := max",      "x"}, "only life"},
    {{"0",     "",           R"("a")",       "display restart",  "x"}, "cannot read 'display restart'"},
  };
  // clang-format on
  for (const Case &c : cases) {
    const Row rows[] = {
        {"0", "", R"("b")", "", "fine"},
        c.row
    };
    const auto compiled = vk::commands::compile(Stage{rows}, "test");
    ASSERT_EQ(compiled.errors.size(), 1u) << c.error;
    EXPECT_NE(compiled.errors[0].find("test, row 2"), std::string::npos) << compiled.errors[0];
    EXPECT_NE(compiled.errors[0].find(c.error), std::string::npos) << compiled.errors[0];
  }
}

// Each error is its own failure, so all of them show in one run.
TEST(RowTables, TheGamesTablesAreReadable) {
  const Stage stages[] = {vk::world::reactionStage(1), vk::world::reactionStage(2),
                          vk::world::reactionStage(3), vk::world::reactionStage(4)};
  for (const Stage &s : stages) {
    const auto compiled = vk::commands::compile(s, "stage");
    for (const std::string &e : compiled.errors)
      ADD_FAILURE() << e;
  }
}

} // namespace
