// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/accessible_texts.h"

#include "core/catalog.h"
#include "core/game_screen_elements.h"
#include "core/game_screen_panels.h"

namespace vk {

namespace {

// The picture buttons of the game screen are named where their panel is
// described (core/game_screen_panels.h).
constexpr const char *named(int pictureButton) { return panels::pictureButton(pictureButton).name; }

// clang-format off
constexpr AccessibleText kTexts[] = {
  // window   element         name                              description
  // ---- the loading window ----
  {"Formpre", "ProgressBar1", "Carga del juego",                "Cuánto se ha cargado de las imágenes del juego."},
  // ---- the main menu ----
  {"Form1", "RichTextBox1",   "Introducción",                   "La historia con la que empieza la aventura."},
  {"Form1", "Command1",       "Comenzar nueva partida",         "Empieza una partida nueva desde el principio."},
  {"Form1", "Command2",       "Cargar partida",                 "Abre una partida guardada."},
  {"Form1", "Command5",       "Ayuda",                          "Muestra las instrucciones del juego."},
  {"Form1", "Command4",       "Acerca de",                      "Muestra quién ha hecho el juego."},
  {"Form1", "Command3",       "Salir",                          "Cierra el juego."},
  // ---- the game screen ----
  {"Form2", "Image1",         "Imagen de la sala",              "El dibujo del lugar donde estás."},
  {"Form2", "Label21",        "Descripción de la sala",         "Lo que ves en el lugar donde estás."},
  {"Form2", "Label11",        "Tirada pendiente",               "Qué tirada de dados toca ahora en la lucha."},
  {"Form2", "marcador",       "Dado",                           "El valor del último dado tirado."},
  {"Form2", "Text3",          "Tiradas de la lucha",            "Los dados tirados en la lucha, uno por línea."},
  {"Form2", "Label12",        "Total de la tirada",             "La suma de los dados de la tirada."},
  {"Form2", "tirada",         "Tirar",                          "Tira los dados de la lucha."},
  {"Form2", "Command11",      "Vale",                           "Da la orden escrita en la caja de órdenes."},
  {"Form2", "Command12",      "Borrar",                         "Vacía la caja de órdenes."},
  {"Form2", "Command10",      "Seguir",                         "Elige lo que has escrito ante un monstruo: luchar o huir."},
  {"Form2", "norte",          "Norte",                          "Camina hacia el norte."},
  {"Form2", "sur",            "Sur",                            "Camina hacia el sur."},
  {"Form2", "izquierda",      "Izquierda",                      "Camina hacia la izquierda, al oeste."},
  {"Form2", "derecha",        "Derecha",                        "Camina hacia la derecha, al este."},
  {"Form2", "subir",          "Subir",                          "Sube al nivel de arriba."},
  {"Form2", "bajar",          "Bajar",                          "Baja al nivel de abajo."},
  {"Form2", "Text1",          "Respuesta",                      "Lo que el juego contesta a tus órdenes y lo que te pasa."},
  {"Form2", "Command13",      named(el::RepeatAnswerButton),    "Vuelve a mostrar la respuesta anterior."},
  {"Form2", "Text2",          "Orden",                          "Escribe aquí lo que quieres hacer y pulsa Vale."},
  {"Form2", "Command14",      named(el::RepeatCommandButton),   "Vuelve a poner en la caja la última orden dada."},
  {"Form2", "List1",          "Inventario",                     "Lo que llevas. Doble clic en un objeto para usarlo."},
  {"Form2", "fortaleza",      "Fortaleza",                      "Tu fortaleza."},
  {"Form2", "Command5",       "Subir fortaleza por 3 puntos",   "Sube la fortaleza en uno a cambio de 3 puntos de habilidad."},
  {"Form2", "destreza",       "Destreza",                       "Tu destreza."},
  {"Form2", "Command4",       "Subir destreza por 1 punto",     "Sube la destreza en uno a cambio de 1 punto de habilidad."},
  {"Form2", "percepcion",     "Percepción",                     "Tu percepción."},
  {"Form2", "Command3",       "Subir percepción por 1 punto",   "Sube la percepción en uno a cambio de 1 punto de habilidad."},
  {"Form2", "inteligencia",   "Inteligencia",                   "Tu inteligencia."},
  {"Form2", "Command2",       "Subir inteligencia por 2 puntos","Sube la inteligencia en uno a cambio de 2 puntos de habilidad."},
  {"Form2", "vidas",          "Puntos de vida",                 "Los puntos de vida que te quedan."},
  {"Form2", "Label17",        "Puntos de vida máximos",         "Los puntos de vida que tienes cuando estás sano."},
  {"Form2", "av",             "Subir vida máxima por 1 punto",  "Sube los puntos de vida máximos en uno a cambio de 1 punto de habilidad."},
  {"Form2", "Label20",        "Experiencia",                    "Tu experiencia."},
  {"Form2", "Label19",        "Experiencia para el próximo nivel", "La experiencia que necesitas para subir de nivel."},
  {"Form2", "monedas",        "Monedas de oro",                 "El oro que llevas."},
  {"Form2", "Label4",         "Puntos de habilidad",            "Los puntos que puedes gastar en subir tus cualidades."},
  {"Form2", "Label2",         "Nivel",                          "Tu nivel."},
  {"Form2", "command1",       named(el::SaveButton),            "Guarda la partida en un archivo."},
  {"Form2", "command6",       named(el::LoadButton),            "Abre una partida guardada."},
  {"Form2", "command9",       named(el::InstructionsButton),    "Muestra las instrucciones del juego."},
  {"Form2", "SSCommand4",     named(el::QuitButton),            "Cierra el juego."},
  {"Form2", "menu",           "Volver a menú",                  "Vuelve al menú principal."},
  {"Form2", "cargar",         "Cargar juego",                   "Abre una partida guardada."},
  {"Form2", "salvar",         "Salvar juego",                   "Guarda la partida en un archivo."},
  {"Form2", "sali",           "Salir",                          "Cierra el juego."},
  {"Form2", "va",             "Vale",                           "Da la orden escrita en la caja de órdenes."},
  {"Form2", "bo",             "Borrar",                         "Vacía la caja de órdenes."},
  {"Form2", "mi",             "Seguir",                         "Elige lo que has escrito ante un monstruo."},
  {"Form2", "ti",             "Tirar",                          "Tira los dados de la lucha."},
  {"Form2", "cambiofondo",    "Cambiar color de fondo",         "Pasa al siguiente color de fondo de la pantalla."},
  {"Form2", "verp",           "Cambiar puntero de ratón",       "Pasa al siguiente puntero del ratón."},
  {"Form2", "lent",           "Lucha lenta",                    "El monstruo tarda más en atacar."},
  {"Form2", "nor",            "Lucha normal",                   "El monstruo ataca a la velocidad normal."},
  {"Form2", "rap",            "Lucha rápida",                   "El monstruo ataca enseguida."},
  {"Form2", "instruc",        "Instrucciones",                  "Muestra las instrucciones del juego."},
  {"Form2", "acerca",         "Acerca de",                      "Muestra quién ha hecho el juego."},
  {"Form2", "mapa",           "Mapa",                           "Abre el mapa de las salas que has visitado."},
  // ---- the ending ----
  {"Form3", "Image1",         "Imagen del final",               "El dibujo de esta página del final."},
  {"Form3", "Label1",         "Texto del final",                "Lo que ocurre al final de la aventura."},
  {"Form3", "Command1",       "Volver a comenzar",              "Vuelve al menú principal para jugar otra vez."},
  {"Form3", "Command4",       "Ver final de nuevo",             "Vuelve a mostrar el final desde el principio."},
  {"Form3", "Command6",       "Salir",                          "Cierra el juego."},
  // ---- the about boxes ----
  {"Form4", "Command1",       "Volver",                         "Cierra esta ventana y vuelve al juego."},
  {"Form9", "Command1",       "Volver",                         "Cierra esta ventana y vuelve al menú."},
  // ---- the save dialog ----
  {"Form5", "Drive1",         "Unidad",                         "El disco o la carpeta principal donde guardar."},
  {"Form5", "Dir1",           "Carpetas",                       "Doble clic en una carpeta para entrar en ella."},
  {"Form5", "File1",          "Partidas guardadas",             "Doble clic en una partida para guardar encima de ella."},
  {"Form5", "Text1",          "Nombre del archivo",             "El nombre con el que se guardará la partida."},
  {"Form5", "Command1",       "Aceptar",                        "Guarda la partida con el nombre escrito."},
  {"Form5", "Command2",       "Cancelar",                       "Cierra la ventana sin guardar."},
  {"Form5", "Text2",          "Carpeta del programa",           "La carpeta donde está el juego (oculta)."},
  {"Form5", "Command3",       "Exportar",                       "Descarga a tu equipo la partida del nombre escrito."},
  {"Form5", "Command4",       "Importar",                       "Trae una partida guardada desde tu equipo."},
  // ---- the load dialog ----
  {"Form6", "Drive1",         "Unidad",                         "El disco o la carpeta principal donde buscar."},
  {"Form6", "Dir1",           "Carpetas",                       "Doble clic en una carpeta para entrar en ella."},
  {"Form6", "File1",          "Partidas guardadas",             "Doble clic en una partida para cargarla."},
  {"Form6", "Text1",          "Nombre del archivo",             "El nombre de la partida que se cargará."},
  {"Form6", "Command1",       "Aceptar",                        "Carga la partida del nombre escrito."},
  {"Form6", "Command2",       "Cancelar",                       "Cierra la ventana sin cargar."},
  {"Form6", "Text2",          "Carpeta del programa",           "La carpeta donde está el juego (oculta)."},
  {"Form6", "Command3",       "Exportar",                       "Descarga a tu equipo la partida del nombre escrito."},
  {"Form6", "Command4",       "Importar",                       "Trae una partida guardada desde tu equipo y la carga."},
  // ---- the instructions ----
  {"Form7", "RichTextBox1",   "Instrucciones",                  "Cómo se juega."},
  {"Form7", "Command1",       "Volver",                         "Cierra las instrucciones y vuelve al menú."},
  {"Form8", "RichTextBox1",   "Instrucciones",                  "Cómo se juega."},
  {"Form8", "Command1",       "Volver",                         "Cierra las instrucciones y vuelve al juego."},
  // ---- the map window ----
  {"Mapa",  "nivel",          "Nivel del mapa",                 "Elige qué nivel del mapa se ve: los de arriba se alcanzan subiendo, los de abajo bajando."},
  {"Mapa",  "dibujo",         "Mapa de las salas visitadas",    "Las salas que has visitado y sus caminos; el norte está arriba."},
  {"Mapa",  "acercar",        "Acercar",                        "Dibuja el mapa más grande."},
  {"Mapa",  "alejar",         "Alejar",                         "Dibuja el mapa más pequeño."},
  {"Mapa",  "cerrar",         "Cerrar",                         "Cierra el mapa."},
};
// clang-format on

} // namespace

// The span covers kTexts whole, in its written order: loading window, main menu, game screen,
// ending, about boxes, save and load dialogs, instructions, then the map window. Rows built with
// named() take the name the picture button has in core/game_screen_panels.h, so renaming it there
// renames it here. Because kTexts is constexpr, panels::pictureButton must be usable in constant
// evaluation. Every name and description is the Spanish text, which nameIn and descriptionIn turn
// into the requested language.
std::span<const AccessibleText> accessibleTexts() { return kTexts; }

// Finds a row by exact, case-sensitive match on both names. The window matters because element
// names repeat: "Command1" appears in Form1 and in every window from Form3 to Form9. Form2's save
// button is "command1" in lower case, so accessibleText("Form2", "Command1") returns nullptr. A
// returned pointer points into the static table and stays valid for the whole run.
const AccessibleText *accessibleText(const std::string &window, const std::string &element) {
  // Linear scan in table order; comparing a std::string with a const char * compares characters,
  // not pointers. If a window and element pair were listed twice, the first row would always win.
  for (const AccessibleText &t : kTexts)
    if (window == t.window && element == t.element) return &t;
  // Reached for an unknown window, an element the table omits, or a name that differs only in
  // case.
  return nullptr;
}

// In Spanish, or when the English table has no entry for the name, the Spanish name comes back
// unchanged. For example, "Norte" yields its English entry if one exists, else "Norte". The result
// is copied into a new std::string.
std::string nameIn(const AccessibleText &t, Language language) {
  // t.name is a const char *, which matches the const char * overload exactly and so beats the
  // std::string_view one. No context is passed here, so the lookup uses whatever context catalog.h
  // declares as the default.
  return catalog::inLanguage(language, t.name);
}

// Same lookup as nameIn, but keyed by the full Spanish description. A description edited in kTexts
// therefore loses its English until po/en.po carries an entry for the new sentence.
std::string descriptionIn(const AccessibleText &t, Language language) {
  // Descriptions that are identical, such as "Cierra el juego." used by several rows, share one
  // catalog entry and always translate alike.
  return catalog::inLanguage(language, t.description);
}

} // namespace vk
