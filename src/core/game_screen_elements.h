// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The elements of the game screen (Form2), one row each, grouped by panel.
//
//  id            the name the code uses (a C++ identifier)
//  name          the element's own name, as scripts and front ends know it
//  kind          see Kind
//  text          caption or text at start
//  en, vis       enabled and visible at start
//  parent        the panel, or for menu items the menu they hang from
//  key           menu shortcut
//  pic           design picture id (pictures/<pic>.png beside the program)
//  max           text boxes: most characters the box takes (0: no limit)
//
// X(id, name, kind, text, en, vis, parent, key, pic, max)
#pragma once

// clang-format off
#define VK_GAME_SCREEN_ELEMENTS(X)                                                                            \
  /* Picture panel: the room picture and everything that stands over it */                                    \
  X(RoomPicture,         "Image1",      RoomPicture, "", 1, 1, "pictures", "", "", 0)                         \
  /* monster images */                                                                                        \
  X(Wolf,                "lobo",        Picture, "", 1, 0, "pictures", "", "lobo", 0)                         \
  X(Spider,              "araña",       Picture, "", 1, 0, "pictures", "", "arana", 0)                        \
  X(Bat,                 "murcielagoa", Picture, "", 1, 0, "pictures", "", "murcielagoa", 0)                  \
  X(Orc,                 "orco",        Picture, "", 1, 0, "pictures", "", "orco", 0)                         \
  X(Dwarf,               "enemalo",     Picture, "", 1, 0, "pictures", "", "enemalo", 0)                      \
  X(BlueBat,             "murcazul",    Picture, "", 1, 0, "pictures", "", "murcazul", 0)                     \
  X(Troll,               "troll",       Picture, "", 1, 0, "pictures", "", "troll", 0)                        \
  X(Dragon,              "drago",       Picture, "", 1, 0, "pictures", "", "drago", 0)                        \
  X(Ghost,               "fantasma",    Picture, "", 1, 0, "pictures", "", "fantasma", 0)                     \
  X(Demon,               "demonio",     Picture, "", 1, 0, "pictures", "", "demonio", 0)                      \
  X(WarTroll,            "trollg",      Picture, "", 1, 0, "pictures", "", "trollg", 0)                       \
  X(HighPriest,          "sacerdote",   Picture, "", 1, 0, "pictures", "", "sacerdote", 0)                    \
  X(Vampire,             "vampiro",     Picture, "", 1, 0, "pictures", "", "vampiro", 0)                      \
  X(Werewolf,            "licantropo",  Picture, "", 1, 0, "pictures", "", "licantropo", 0)                   \
  X(AirElemental,        "elemental",   Picture, "", 1, 0, "pictures", "", "elemental", 0)                    \
  X(HellDemon,           "di",          Picture, "", 1, 0, "pictures", "", "di", 0)                           \
  X(Bear,                "oso",         Picture, "", 1, 0, "pictures", "", "oso", 0)                          \
  X(Witch,               "v",           Picture, "", 1, 0, "pictures", "", "v", 0)                            \
  X(CaveBat,             "Image2",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  /* figures */                                                                                               \
  X(StrangeMan,          "eru",         Picture, "", 1, 0, "pictures", "", "eru", 0)                          \
  X(Merchant,            "vendedor",    Picture, "", 1, 0, "pictures", "", "vendedor", 0)                     \
  X(Gnome,               "gnomo1",      Picture, "", 1, 0, "pictures", "", "gnomo1", 0)                       \
  X(Boy,                 "nene",        Picture, "", 1, 0, "pictures", "", "nene", 0)                         \
  X(Elf,                 "elfa",        Picture, "", 1, 0, "pictures", "", "elfa", 0)                         \
  X(FortuneTeller,       "adivino",     Picture, "", 1, 0, "pictures", "", "adivino", 0)                      \
  X(Sage,                "sabio",       Picture, "", 1, 0, "pictures", "", "sabio", 0)                        \
  X(Guard,               "guarda",      Picture, "", 1, 0, "pictures", "", "guarda", 0)                       \
  X(MaurkAlive,          "maurkv",      Picture, "", 1, 0, "pictures", "", "maurkv", 0)                       \
  X(MaurkDead,           "maurkm",      Picture, "", 1, 0, "pictures", "", "maurkm", 0)                       \
  X(Brother1,            "her1",        Picture, "", 1, 0, "pictures", "", "her1", 0)                         \
  X(Brother2,            "her2",        Picture, "", 1, 0, "pictures", "", "her2", 0)                         \
  X(Brother3,            "her3",        Picture, "", 1, 0, "pictures", "", "her3", 0)                         \
  X(WitchStanding,       "bruja",       Picture, "", 1, 0, "pictures", "", "bruja", 0)                        \
  X(Guide,               "gu",          Picture, "", 1, 0, "pictures", "", "gu", 0)                           \
  X(Troglodyte1,         "trog1",       Picture, "", 1, 0, "pictures", "", "trog1", 0)                        \
  X(Troglodyte2,         "trog2",       Picture, "", 1, 0, "pictures", "", "trog2", 0)                        \
  X(Troglodyte3,         "trog3",       Picture, "", 1, 0, "pictures", "", "trog3", 0)                        \
  X(DeadBear,            "osom",        Picture, "", 1, 0, "pictures", "", "osom", 0)                         \
  X(SkinnedBear,         "osod",        Picture, "", 1, 0, "pictures", "", "osod", 0)                         \
  /* objects */                                                                                               \
  X(Stick,               "palo",        Picture, "", 1, 0, "pictures", "", "palo", 0)                         \
  X(Dagger,              "daga",        Picture, "", 1, 0, "pictures", "", "daga", 0)                         \
  X(DaggerInRock,        "daga2",       Picture, "", 1, 0, "pictures", "", "daga2", 0)                        \
  X(Canteen,             "can",         Picture, "", 1, 0, "pictures", "", "can", 0)                          \
  X(LogSeat,             "tronco1",     Picture, "", 1, 0, "pictures", "", "tronco1", 0)                      \
  X(PaperScraps,         "papeles",     Picture, "", 1, 0, "pictures", "", "papeles", 0)                      \
  X(RopeOnWell,          "cuerd",       Picture, "", 1, 0, "pictures", "", "cuerd", 0)                        \
  X(Bridge,              "puente",      Picture, "", 1, 0, "pictures", "", "puente", 0)                       \
  X(Bonfires,            "hogueras",    Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(SecretEntrance,      "entrada",     Picture, "", 1, 0, "pictures", "", "entrada", 0)                      \
  X(SmallStone1,         "piedra1",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(SmallStone2,         "piedra2",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(SmallStone3,         "piedra3",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(SmallStone4,         "piedra4",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(Skeleton,            "esqueleto",   Picture, "", 1, 0, "pictures", "", "esqueleto", 0)                    \
  X(Skull,               "cabeza",      Picture, "", 1, 0, "pictures", "", "cabeza", 0)                       \
  X(LegBones,            "pata",        Picture, "", 1, 0, "pictures", "", "pata", 0)                         \
  X(WhiteMushroom,       "setin",       Picture, "", 1, 0, "pictures", "", "setin", 0)                        \
  X(ChestOpen,           "cofa",        Picture, "", 1, 0, "pictures", "", "cofa", 0)                         \
  X(ChestClosed,         "cofc",        Picture, "", 1, 0, "pictures", "", "cofc", 0)                         \
  X(SwordOnAltar,        "ed",          Picture, "", 1, 0, "pictures", "", "ed", 0)                           \
  X(Key,                 "lla",         Picture, "", 1, 0, "pictures", "", "lla", 0)                          \
  X(WallButton1,         "boton1",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton2,         "boton2",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton3,         "boton3",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton4,         "boton4",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton5,         "boton5",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton6,         "boton6",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton7,         "boton7",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton8,         "boton8",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton9,         "boton9",      Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton10,        "boton10",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton11,        "boton11",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  X(WallButton12,        "boton12",     Picture, "", 1, 0, "pictures", "", "", 0)                             \
  /* picture holders, never shown: sources that the display copies */                                         \
  X(BatHolder,           "murcielago",  Picture, "", 1, 0, "holders", "", "murcielago", 0)                    \
  X(StoneOutHolder,      "Image3",      Picture, "", 1, 0, "holders", "", "piedra_fuera", 0)                  \
  X(StoneInHolder,       "Image4",      Picture, "", 1, 0, "holders", "", "piedra_dentro", 0)                 \
  X(FireLitHolder,       "Image5",      Picture, "", 1, 0, "holders", "", "hoguera_viva", 0)                  \
  X(FireOutHolder,       "Image6",      Picture, "", 1, 0, "holders", "", "hoguera_apagada", 0)               \
  X(ButtonOutHolder,     "Image7",      Picture, "", 1, 0, "holders", "", "boton_fuera", 0)                   \
  X(ButtonInHolder,      "Image8",      Picture, "", 1, 0, "holders", "", "boton_dentro", 0)                  \
  /* Description panel */                                                                                     \
  X(Description,         "Label21",     Label,   "", 1, 1, "description", "", "", 0)                          \
  /* Dice panel */                                                                                            \
  X(RollCaption,         "Label22",     Label,   "Tirada:", 1, 1, "dice", "", "", 0)                          \
  X(RollKind,            "Label11",     Label,   "", 1, 1, "dice", "", "", 0)                                 \
  X(LastDie,             "marcador",    Label,   "0", 1, 1, "dice", "", "", 0)                                \
  X(DiceLog,             "Text3",       TextBox, "", 1, 1, "dice", "", "", 0)                                 \
  X(DiceTotal,           "Label12",     Label,   "Total=--", 1, 1, "dice", "", "", 0)                         \
  X(RollButton,          "tirada",      Button,  "&Tirar", 0, 1, "dice", "", "", 0)                           \
  /* Action buttons */                                                                                        \
  X(ConfirmButton,       "Command11",   Button,  "&Vale", 1, 1, "actions", "", "", 0)                         \
  X(ClearButton,         "Command12",   Button,  "&Borrar", 1, 1, "actions", "", "", 0)                       \
  X(ContinueButton,      "Command10",   Button,  "&Seguir", 0, 1, "actions", "", "", 0)                       \
  /* Exits */                                                                                                 \
  X(ExitNorth,           "norte",       Button,  "/\\", 0, 1, "exits", "", "", 0)                             \
  X(ExitSouth,           "sur",         Button,  "\\/", 0, 1, "exits", "", "", 0)                             \
  X(ExitLeft,            "izquierda",   Button,  "<", 0, 1, "exits", "", "", 0)                               \
  X(ExitRight,           "derecha",     Button,  ">", 0, 1, "exits", "", "", 0)                               \
  X(ExitUp,              "subir",       Button,  "S", 0, 1, "exits", "", "", 0)                               \
  X(ExitDown,            "bajar",       Button,  "B", 0, 1, "exits", "", "", 0)                               \
  /* Messages */                                                                                              \
  X(AnswerBox,           "Text1",       TextBox, "¿Qué vas a hacer ahora? >>>>", 1, 1, "messages", "", "", 0) \
  X(RepeatAnswerButton,  "Command13",   Button,  "", 1, 1, "messages", "", "repetir_respuesta", 0)            \
  X(CommandBox,          "Text2",       TextBox, "", 1, 1, "messages", "", "", 134)                           \
  X(RepeatCommandButton, "Command14",   Button,  "", 1, 1, "messages", "", "repetir_orden", 0)                \
  X(PreviousAnswer,      "repetidor",   Label,   "", 1, 0, "messages", "", "", 0)                             \
  X(PreviousCommand,     "repetidor2",  Label,   "", 1, 0, "messages", "", "", 0)                             \
  /* Inventory */                                                                                             \
  X(InventoryCaption,    "Label10",     Label,   "Inventario:", 1, 1, "inventory", "", "", 0)                 \
  X(InventoryList,       "List1",       List,    "", 1, 1, "inventory", "", "", 0)                            \
  /* Character panel: caption, value, "+" button per row */                                                   \
  X(StrengthCaption,     "Label9",      Label,   "Fortaleza :", 1, 1, "character", "", "", 0)                 \
  X(Strength,            "fortaleza",   Label,   "1", 1, 1, "character", "", "", 0)                           \
  X(RaiseStrength,       "Command5",    Button,  "+ (3P)", 0, 1, "character", "", "", 0)                      \
  X(DexterityCaption,    "Label8",      Label,   "Destreza :", 1, 1, "character", "", "", 0)                  \
  X(Dexterity,           "destreza",    Label,   "1", 1, 1, "character", "", "", 0)                           \
  X(RaiseDexterity,      "Command4",    Button,  "+ (1P)", 0, 1, "character", "", "", 0)                      \
  X(PerceptionCaption,   "Label7",      Label,   "Percepción :", 1, 1, "character", "", "", 0)                \
  X(Perception,          "percepcion",  Label,   "1", 1, 1, "character", "", "", 0)                           \
  X(RaisePerception,     "Command3",    Button,  "+ (1P)", 0, 1, "character", "", "", 0)                      \
  X(IntelligenceCaption, "Label6",      Label,   "Inteligencia :", 1, 1, "character", "", "", 0)              \
  X(Intelligence,        "inteligencia",Label,   "1", 1, 1, "character", "", "", 0)                           \
  X(RaiseIntelligence,   "Command2",    Button,  "+ (2P)", 0, 1, "character", "", "", 0)                      \
  X(LifeCaption,         "Label3",      Label,   "P.V :", 1, 1, "character", "", "", 0)                       \
  X(Life,                "vidas",       Label,   "5", 1, 1, "character", "", "", 0)                           \
  X(LifeSeparator,       "Label18",     Label,   "/", 1, 1, "character", "", "", 0)                           \
  X(MaxLife,             "Label17",     Label,   "5", 1, 1, "character", "", "", 0)                           \
  X(RaiseMaxLife,        "av",          Button,  "+ (1P)", 0, 1, "character", "", "", 0)                      \
  X(ExperienceCaption,   "Label16",     Label,   "Experiencia :", 1, 1, "character", "", "", 0)               \
  X(Experience,          "Label20",     Label,   "0", 1, 1, "character", "", "", 0)                           \
  X(NextLevelCaption,    "Label15",     Label,   "Exp. prox. nivel :", 1, 1, "character", "", "", 0)          \
  X(NextLevel,           "Label19",     Label,   "100", 1, 1, "character", "", "", 0)                         \
  X(GoldCaption,         "Label13",     Label,   "M.oro", 1, 1, "character", "", "", 0)                       \
  X(Gold,                "monedas",     Label,   "0", 1, 1, "character", "", "", 0)                           \
  X(SkillPointsCaption,  "Label5",      Label,   "Ptos. habilidad :", 1, 1, "character", "", "", 0)           \
  X(SkillPoints,         "Label4",      Label,   "0", 1, 1, "character", "", "", 0)                           \
  X(LevelCaption,        "Label1",      Label,   "Nivel", 1, 1, "character", "", "", 0)                       \
  X(Level,               "Label2",      Label,   "0", 1, 1, "character", "", "", 0)                           \
  /* File buttons: 3-D picture buttons without captions */                                                    \
  X(SaveButton,          "command1",    Button,  "", 1, 1, "files", "", "guardar", 0)                         \
  X(LoadButton,          "command6",    Button,  "", 1, 1, "files", "", "cargar", 0)                          \
  X(InstructionsButton,  "command9",    Button,  "", 1, 1, "files", "", "instrucciones", 0)                   \
  X(QuitButton,          "SSCommand4",  Button,  "SALIR", 1, 1, "files", "", "salir", 0)                      \
  /* Menus */                                                                                                 \
  X(FileMenu,            "archivo",     Menu,      "&Archivo", 1, 1, "", "", "", 0)                           \
  X(BackToMenuItem,      "menu",        MenuItem,  "&Volver a menú", 1, 1, "archivo", "", "", 0)              \
  X(FileSeparator1,      "bu2",         Separator, "-", 1, 1, "archivo", "", "", 0)                           \
  X(LoadItem,            "cargar",      MenuItem,  "&Cargar juego", 1, 1, "archivo", "", "", 0)               \
  X(SaveItem,            "salvar",      MenuItem,  "&Salvar juego", 1, 1, "archivo", "", "", 0)               \
  X(FileSeparator2,      "l(0)",        Separator, "-", 1, 1, "archivo", "", "", 0)                           \
  X(QuitItem,            "sali",        MenuItem,  "S&alir", 1, 1, "archivo", "Ctrl+S", "", 0)                \
  X(ActionsMenu,         "acvtion",     Menu,      "A&cciones", 1, 1, "", "", "", 0)                          \
  X(ConfirmItem,         "va",          MenuItem,  "Vale", 1, 1, "acvtion", "F3", "", 0)                      \
  X(ClearItem,           "bo",          MenuItem,  "Borrar", 1, 1, "acvtion", "F4", "", 0)                    \
  X(ActionsSeparator,    "lio",         Separator, "-", 1, 1, "acvtion", "", "", 0)                           \
  X(ContinueItem,        "mi",          MenuItem,  "Seguir", 0, 1, "acvtion", "F5", "", 0)                    \
  X(RollItem,            "ti",          MenuItem,  "Tirar", 0, 1, "acvtion", "F6", "", 0)                     \
  X(OptionsMenu,         "op",          Menu,      "&Opciones", 1, 1, "", "", "", 0)                          \
  X(BackgroundItem,      "cambiofondo", MenuItem,  "&Cambiar color de fondo", 1, 1, "op", "Ctrl+C", "", 0)    \
  X(PointerItem,         "verp",        MenuItem,  "&Cambiar puntero de ratón", 1, 1, "op", "Ctrl+I", "", 0)  \
  X(OptionsSeparator,    "bu20",        Separator, "-", 1, 1, "op", "", "", 0)                                \
  X(SpeedMenu,           "velo",        Menu,      "&Velocidad de la lucha", 1, 1, "op", "", "", 0)           \
  X(SlowItem,            "lent",        MenuItem,  "Lenta", 1, 1, "velo", "", "", 0)                          \
  X(NormalItem,          "nor",         MenuItem,  "Normal", 1, 1, "velo", "", "", 0)                         \
  X(FastItem,            "rap",         MenuItem,  "Rápida", 1, 1, "velo", "", "", 0)                         \
  X(HelpMenu,            "ayuda",       Menu,      "Ay&uda", 1, 1, "", "", "", 0)                             \
  X(InstructionsItem,    "instruc",     MenuItem,  "&Instrucciones", 1, 1, "ayuda", "", "", 0)                \
  X(HelpSeparator,       "h",           Separator, "-", 1, 1, "ayuda", "", "", 0)                             \
  X(AboutItem,           "acerca",      MenuItem,  "&Acerca de \"El Velmarok V1.5\"", 1, 1, "ayuda", "", "", 0) \
  /* Added later: rows go at the end, so the numbers above never move */                                     \
  X(MapItem,             "mapa",        MenuItem,  "&Mapa", 1, 1, "ayuda", "F7", "", 0)                       \
  X(FullScreenItem,      "pantallacompleta", MenuItem, "Pantalla completa", 1, 1, "op", "F11", "", 0)                       \
  X(SpeechItem,          "vozalta",     MenuItem,  "Leer en voz alta", 1, 1, "op", "", "", 0)                 \
  X(VoiceItem,           "ajustesvoz",  MenuItem,  "Ajustes de voz...", 1, 1, "op", "", "", 0)                \
  X(JournalItem,         "diario",      MenuItem,  "Diario", 1, 1, "ayuda", "F2", "", 0)                     \
  X(LanguageItem,        "idioma",      MenuItem,  "Idioma / Language", 1, 1, "op", "", "", 0)
// clang-format on

namespace vk::el {

// Element indices of the game screen.
enum E : int {
// Keeps only the first column of a row, the C++ identifier, followed by a comma. The other nine
// columns are taken as parameters and dropped, so the same table can feed other expansions that
// need the names, kinds or captions instead.
#define VK_X(id, name, kind, text, en, vis, parent, key, pic, max) id,
  // Expands the table into one enumerator per row, in row order, counting from 0: RoomPicture is
  // 0, Wolf 1, Spider 2, and so on down to LanguageItem. Because the enumerators take their values
  // from their place in the table, inserting a row anywhere but the end would shift the value of
  // every row after it. E_COUNT follows the last row, so it equals the number of rows. The enum is
  // unscoped with an int base, so a value like el::Description passes straight into the int
  // element parameters of the screen and game calls. VK_X is undefined right after, which leaves
  // the name free for the next expansion of the table.
  VK_GAME_SCREEN_ELEMENTS(VK_X)
#undef VK_X
      E_COUNT
};

} // namespace vk::el
