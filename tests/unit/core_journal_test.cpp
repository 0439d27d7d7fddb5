// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's text, line by line, after a short walk and a command.
#include <gtest/gtest.h>

#include "support/script_fixture.h"

namespace {

using JournalTest = vk::test::ScriptFixture;

TEST_F(JournalTest, RoomsCommandsAndAnswersInOrder) {
  play("new\n"
       "go norte\n"
       "dice 1\n"
       "say hola\n"
       "set vidas 0\n");
  EXPECT_EQ(d.game->journal.text(),
            "--- Nueva partida ---\n"
            "La cueva va de norte a sur.Tú has venido desde el sur.Muy lejos,al norte,puede que "
            "esté la salida.El grupo debió de seguir por allí.\n"
            "¿Qué vas a hacer ahora? >>>>\n"
            "\n"
            "Aquí hay una salida.La compañía debió seguir por aquí.Hay un hombre muy raro ahí."
            "También hay un palo tirado en el suelo.\n"
            "> hola\n"
            "No puedes hacer eso.\n"
            "Has muerto.FIN.\n"
            "[ESTÁS MUERTO] FIN DE LA PARTIDA.En el suelo,tu cuerpo sin vida espera a ser "
            "devorado por alguna bestia...\n");
}

} // namespace
