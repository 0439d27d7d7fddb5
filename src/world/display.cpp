#include "world/display.h"

#include <initializer_list>

#include "core/game.h"

namespace vk::world {

const int kExits[6] = {el::norte, el::sur, el::izquierda, el::derecha, el::subir, el::bajar};

namespace {
// Picture elements that belong to single rooms, and the rooms in which the
// first stage leaves them alone (anywhere else it hides them).
struct Bound {
  std::initializer_list<int> elements;
  std::initializer_list<int> rooms;
};
// clang-format off
const Bound kRoomBound[] = {
  {{el::lla},                                      {319}},
  {{el::trog1, el::trog2, el::trog3},              {318, 319}},
  {{el::osom, el::osod},                           {324}},
  {{el::gu},                                       {292, 314}},
  {{el::bruja},                                    {260}},
  {{el::cuerd},                                    {5}},
  {{el::boton1, el::boton2, el::boton3, el::boton4, el::boton5, el::boton6, el::boton7,
    el::boton8, el::boton9, el::boton10, el::boton11, el::boton12, el::ed}, {163}},
  {{el::her3},                                     {259}},
  {{el::her1, el::her2},                           {254}},
  {{el::setin},                                    {142}},
  {{el::cofa, el::cofc},                           {123, 186}},
  {{el::sabio},                                    {105}},
  {{el::adivino},                                  {92, 107}},
  {{el::elfa},                                     {62}},
  {{el::vendedor},                                 {44}},
  {{el::gnomo1, el::tronco1},                      {42}},
  {{el::can},                                      {41}},
  {{el::nene, el::papeles},                        {40}},
  {{el::maurkv, el::maurkm},                       {38}},
  {{el::puente, el::hogueras},                     {12}},
  {{el::palo, el::eru},                            {2}},
  {{el::piedra1, el::piedra2, el::piedra3, el::piedra4, el::entrada, el::daga}, {15}},
  {{el::esqueleto, el::pata, el::cabeza},          {15, 122}},
  {{el::guarda},                                   {14}},
  {{el::daga2},                                    {4}},
  {{el::v},                                        {326}},
};
// clang-format on

const Bound *boundOf(int element) {
  for (const Bound &b : kRoomBound)
    for (int e : b.elements)
      if (e == element) return &b;
  return nullptr;
}

// Monster kinds whose life every display refills (not the dragon, not the witch).
constexpr int kRefilled[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
} // namespace

bool isRoomBound(int element) { return boundOf(element) != nullptr; }

bool boundElementBelongs(int element, int room) {
  const Bound *b = boundOf(element);
  if (!b) return true;
  for (int r : b->rooms)
    if (r == room) return true;
  return false;
}

void stage1(Game &g) {
  GameState &s = g.st;
  // 1. Without an encounter the controls are in exploring mode.
  if (s.encuentro == 0) g.exploringMode();
  // 2. Every monster but the dragon and the witch is back at full life.
  for (int k : kRefilled)
    s.pvmonstruo[k] = kFullLife[k];
  // 3. The guard of the town gate forgets the password.
  s.pasoguarda = 0;
  // 4. Pictures bound to other rooms disappear.
  for (const Bound &b : kRoomBound) {
    bool here = false;
    for (int r : b.rooms)
      here = here || r == s.sala;
    if (!here)
      for (int e : b.elements)
        g.hide(e);
  }
  // 5. No exit is open until a room entry opens it.
  for (int e : kExits)
    g.disable(e);
  // 6. No monster has had its turn yet.
  s.enlucha = 0;
  // 7. The command box takes typing again.
  g.enable(el::Text2);
  // 8. The first part of the world.
  stage1Rooms(g);
  // 9.
  g.timers.arm("Timer5");
  g.timers.disarm("Timer1");
}

void stage2(Game &g) {
  stage2Rooms(g);
  g.timers.arm("Timer6");
  g.timers.disarm("Timer5");
}

void stage3(Game &g) {
  stage3Rooms(g);
  g.timers.arm("Timer7");
  g.timers.disarm("Timer6");
}

void stage4(Game &g) {
  stage4Rooms(g);
  if (g.st.encuentro == 1)
    g.encounterMode();
  else if (g.st.encuentro == 0)
    g.exploringMode();
  g.setCommand("");
  g.focusCommandBox();
  g.timers.disarm("Timer7");
}

void install(Game &g) {
  g.timers.define("Timer1", 0, [&g] { stage1(g); });
  g.timers.define("Timer5", 0, [&g] { stage2(g); });
  g.timers.define("Timer6", 0, [&g] { stage3(g); });
  g.timers.define("Timer7", 0, [&g] { stage4(g); });
  installMovement(g);
}

} // namespace vk::world
